/*
 * Builds the four-room scene: brick walls with three doorway walls, a tiled floor, a ceiling, a
 * lamp panel and two plinths per room, and one light per room. Its keyframer moves the camera in a
 * weave down the rooms with its target ahead. All sizes come from the constants below, so the
 * paths and meshes stay in line.
 */
#include <cmath>

#include "tools/mesh_shapes.h"
#include "tools/standin_scenes.h"
#include "tools/three_ds_ids.h"

namespace tools {

namespace {

constexpr float kPi = 3.14159265f;
// Four kRooms in a row along y, each 400 wide, 500 long and 260 high, joined by doorways
// 120 wide and 180 high in the middle of the walls between them.
constexpr float kHalfWidth = 200, roomLength = 500, height = 260;
constexpr int kRooms = 4;
constexpr float kDoorHalf = 60, doorHeight = 180;
constexpr uint32_t endFrame = 540; // 18 s: the scene is shown for 17.1 s from its start

// Two solid 140-wide panels run from the side walls to the door edges at ±60, and a lintel covers
// the 120-wide gap from 180 up to the ceiling.
void addDividingWall(MeshDesc& walls, float y)
{
    const float side = kHalfWidth - kDoorHalf;
    addQuadGrid(walls, {-kHalfWidth, y, 0}, {side, 0, 0}, {0, 0, height}, 2, 3, 100);
    addQuadGrid(walls, {kDoorHalf, y, 0}, {side, 0, 0}, {0, 0, height}, 2, 3, 100);
    addQuadGrid(walls, {-kDoorHalf, y, doorHeight}, {2 * kDoorHalf, 0, 0}, {0, 0, height - doorHeight}, 2, 1, 100);
}

MeshDesc wallsMesh()
{
    MeshDesc walls {.name = "walls", .material = "BRICK"};
    // The rooms are 2000 long in all, so each of the 20 columns in the side walls is 100 long.
    const float length = roomLength * kRooms;
    addQuadGrid(walls, {-kHalfWidth, 0, 0}, {0, length, 0}, {0, 0, height}, 20, 3, 100);
    addQuadGrid(walls, {kHalfWidth, 0, 0}, {0, length, 0}, {0, 0, height}, 20, 3, 100);
    addQuadGrid(walls, {-kHalfWidth, 0, 0}, {2 * kHalfWidth, 0, 0}, {0, 0, height}, 4, 3, 100);
    addQuadGrid(walls, {-kHalfWidth, length, 0}, {2 * kHalfWidth, 0, 0}, {0, 0, height}, 4, 3, 100);
    for (int k = 1; k < kRooms; ++k) addDividingWall(walls, roomLength * k);
    return walls;
}

MeshDesc slabMesh(const char* name, const char* material, float z)
{
    MeshDesc slab {.name = name, .material = material};
    addQuadGrid(slab, {-kHalfWidth, 0, z}, {2 * kHalfWidth, 0, 0}, {0, roomLength * kRooms, 0}, 4, 20, 100);
    return slab;
}

MeshDesc lampsMesh()
{
    MeshDesc lamps {.name = "lamps", .material = "LIGHT"};
    for (int k = 0; k < kRooms; ++k) {
        // Room centres fall at y = 250, 750, 1250 and 1750.
        float cy = roomLength * (k + 0.5f);
        addQuadGrid(lamps, {-50, cy - 50, height - 8}, {100, 0, 0}, {0, 100, 0}, 1, 1, 100);
    }
    return lamps;
}

MeshDesc plinthsMesh()
{
    MeshDesc plinths {.name = "plinths", .material = "STONE"};
    for (int k = 0; k < kRooms; ++k) {
        float cy = roomLength * (k + 0.5f);
        // Each plinth is 60 x 60 x 90, so cell 60 gives one cell across and two up.
        addBox(plinths, {-170, cy - 30, 0}, {-110, cy + 30, 90}, 60, 60);
        addBox(plinths, {110, cy - 30, 0}, {170, cy + 30, 90}, 60, 60);
    }
    return plinths;
}

// The eye weaves across each room and is back on the middle line at every doorway.
float eyeY(float f) { return 60 + 1840 * f / endFrame; }
Vec3 eyePath(float f)
{
    float y = eyeY(f);
    // The sine uses y, not f, so x is 0 at every y = 500k and the eye passes each doorway on the
    // middle line. z stays between 95 and 145, below the doorway height of 180.
    return {90 * std::sin(2 * kPi * y / roomLength), y, 120 + 25 * std::sin(2 * kPi * f / 270)};
}
Vec3 targetPath(float f)
{
    // 250 ahead is half a room, so the target's sine has the opposite sign and the target sits on
    // the other side of the middle line.
    float y = eyeY(f) + 250;
    return {70 * std::sin(2 * kPi * y / roomLength), y, 110};
}

KeyframerDesc roomsKeyframer(const std::vector<MeshDesc>& meshes)
{
    KeyframerDesc k;
    k.endFrame = endFrame;
    NodeDesc camera {.kind = CHUNK_NODE_CAMERA, .name = "Camera01", .hierarchy = 0};
    camera.position = sampledPath(endFrame, 30, 0x07, eyePath);
    camera.roll = {rollKey(0, 0), rollKey(270, 4), rollKey(endFrame, 0)};
    const int16_t h = addFlightNodes(k, camera, targetPath, meshes);
    // Only lamp1 gets a node, placed after the meshes at index h, with one key at the lamp1
    // light's position.
    NodeDesc omni {.kind = CHUNK_NODE_OMNI, .name = "lamp1", .hierarchy = h};
    omni.position = {positionKey(0, {0, roomLength * 0.5f, height - 20})};
    k.nodes.push_back(omni);
    return k;
}

} // namespace

// A keyframer with camera and target tracks: a flight through the kRooms.
SceneDesc roomsScene()
{
    SceneDesc s;
    s.materials = {
        {"FLOOR", 3, "tiles.png"}, {"BRICK", 3, "bricks.png"}, {"CEILING", 1, ""}, {"LIGHT", 2, ""}, {"STONE", 1, ""}};
    s.meshes = {slabMesh("floor", "FLOOR", 0), wallsMesh(), slabMesh("ceiling", "CEILING", height), lampsMesh(),
                plinthsMesh()};
    for (int k = 0; k < kRooms; ++k)
        s.lights.push_back({"lamp" + std::to_string(k + 1), {0, roomLength * (k + 0.5f), height - 20}});
    s.cameras = {{"Camera01", eyePath(0), targetPath(0), 0, 28}};
    s.hasKeyframer = true;
    s.keyframer = roomsKeyframer(s.meshes);
    return s;
}

} // namespace tools
