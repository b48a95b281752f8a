#include <cmath>

#include "tools/mesh_shapes.h"
#include "tools/standin_scenes.h"
#include "tools/three_ds_ids.h"

namespace tools {

namespace {

constexpr float kPi = 3.14159265f;
// A hall 600 wide, 3200 long and 400 high with two rows of sixteen pillars and white beams
// across the top.
constexpr float kHalfWidth = 300, length = 3200, height = 400;
constexpr float kPillarX = 130, pillarRadius = 30;
// 30 s of keys: the effect plays the scene at double speed for 14.8 s.
constexpr uint32_t endFrame = 900;

MeshDesc pillarsMesh()
{
    MeshDesc pillars {.name = "pillars", .material = "PILLAR"};
    for (int i = 0; i < 16; ++i) {
        float y = 100 + 200 * i;
        addPrism(pillars, {-kPillarX, y, 0}, pillarRadius, height, 8, 100);
        addPrism(pillars, {kPillarX, y, 0}, pillarRadius, height, 8, 100);
    }
    return pillars;
}

MeshDesc wallsMesh()
{
    MeshDesc walls {.name = "walls", .material = "WALL"};
    addQuadGrid(walls, {-kHalfWidth, 0, 0}, {0, length, 0}, {0, 0, height}, 32, 4, 100);
    addQuadGrid(walls, {kHalfWidth, 0, 0}, {0, length, 0}, {0, 0, height}, 32, 4, 100);
    addQuadGrid(walls, {-kHalfWidth, 0, 0}, {2 * kHalfWidth, 0, 0}, {0, 0, height}, 6, 4, 100);
    addQuadGrid(walls, {-kHalfWidth, length, 0}, {2 * kHalfWidth, 0, 0}, {0, 0, height}, 6, 4, 100);
    return walls;
}

MeshDesc beamsMesh()
{
    MeshDesc beams {.name = "beams", .material = "LIGHT"};
    for (int i = 1; i < 8; ++i) {
        float y = 400.0f * i;
        addBox(beams, {-kHalfWidth, y - 10, height - 30}, {kHalfWidth, y + 10, height}, 100, 100);
    }
    return beams;
}

// The eye swoops up and down the middle aisle, never nearer than 30 units to a pillar, while
// the target swings from one row of pillars to the other.
float eyeY(float f) { return 100 + 2950 * f / endFrame; }
Vec3 eyePath(float f) { return {70 * std::sin(2 * kPi * f / 300), eyeY(f), 180 + 100 * std::sin(2 * kPi * f / 450)}; }
Vec3 targetPath(float f)
{
    return {200 * std::sin(2 * kPi * f / 600), eyeY(f) + 300, 150 + 60 * std::sin(2 * kPi * f / 350)};
}

KeyframerDesc hallKeyframer(const std::vector<MeshDesc>& meshes)
{
    KeyframerDesc k;
    k.endFrame = endFrame;
    NodeDesc camera {.kind = CHUNK_NODE_CAMERA, .name = "Camera01", .hierarchy = 0};
    camera.position = sampledPath(endFrame, 30, 0x1F, eyePath);
    camera.roll = {rollKey(0, 0), rollKey(450, -10), rollKey(endFrame, 0)};
    camera.roll[1].splineFlags = 0x18;
    const int16_t h = addFlightNodes(k, camera, targetPath, meshes);
    NodeDesc omni {.kind = CHUNK_NODE_OMNI, .name = "sun", .hierarchy = h};
    omni.position = {positionKey(0, {0, 0, 1000}), positionKey(endFrame, {0, length, 1000})};
    k.nodes.push_back(omni);
    return k;
}

} // namespace

// A keyframer with camera and target tracks: a flight between the pillars.
SceneDesc pillarHallScene()
{
    SceneDesc s;
    s.materials = {{"MARBLE", 3, "marble.png"}, {"PILLAR", 3, "pillar.png"}, {"WALL", 1, ""}, {"LIGHT", 2, ""}};
    MeshDesc floor {.name = "floor", .material = "MARBLE"};
    addQuadGrid(floor, {-kHalfWidth, 0, 0}, {2 * kHalfWidth, 0, 0}, {0, length, 0}, 6, 32, 100);
    s.meshes = {floor, pillarsMesh(), wallsMesh(), beamsMesh()};
    s.lights = {{"sun", {0, 0, 1000}}};
    s.cameras = {{"Camera01", eyePath(0), targetPath(0), 0, 35}};
    s.hasKeyframer = true;
    s.keyframer = hallKeyframer(s.meshes);
    return s;
}

} // namespace tools
