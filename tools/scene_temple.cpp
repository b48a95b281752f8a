#include "tools/mesh_shapes.h"
#include "tools/standin_scenes.h"

namespace tools {

namespace {

// A temple 800 wide and 1400 deep: two rows of six columns under white beams, stepped
// platform and back wall at the far end.
MeshDesc columnsMesh()
{
    MeshDesc columns {.name = "columns", .material = "COLUMN"};
    for (int i = 0; i < 6; ++i) {
        float y = 150.0f + 200.0f * i;
        addPrism(columns, {-250, y, 0}, 35, 450, 10, 90);
        addPrism(columns, {250, y, 0}, 35, 450, 10, 90);
    }
    return columns;
}

MeshDesc stonesMesh()
{
    MeshDesc stones {.name = "stones", .material = "STONE"};
    addBox(stones, {-400, 1150, 0}, {400, 1400, 40}, 100, 100);
    addBox(stones, {-300, 1200, 40}, {300, 1400, 80}, 100, 100);
    addBox(stones, {-200, 1250, 80}, {200, 1400, 120}, 100, 100);
    addQuadGrid(stones, {-400, 1400, 0}, {800, 0, 0}, {0, 0, 600}, 8, 6, 100);
    return stones;
}

MeshDesc beamsMesh()
{
    MeshDesc beams {.name = "beams", .material = "LIGHT"};
    addBox(beams, {-295, 100, 450}, {-205, 1250, 500}, 100, 100);
    addBox(beams, {205, 100, 450}, {295, 1250, 500}, 100, 100);
    addBox(beams, {-60, 1290, 120}, {60, 1350, 200}, 60, 60);
    return beams;
}

} // namespace

// No keyframer, one camera: the view from the entrance, fixed by the camera's own position
// and target.
SceneDesc templeScene()
{
    SceneDesc s;
    s.materials = {{"MARBLE", 3, "marble.png"}, {"COLUMN", 3, "pillar.png"}, {"STONE", 1, ""}, {"LIGHT", 2, ""}};
    MeshDesc floor {.name = "floor", .material = "MARBLE"};
    addQuadGrid(floor, {-400, 0, 0}, {800, 0, 0}, {0, 1400, 0}, 8, 14, 100);
    s.meshes = {floor, columnsMesh(), stonesMesh(), beamsMesh()};
    s.lights = {{"torch1", {-150, 1200, 300}}, {"torch2", {150, 1200, 300}}};
    s.cameras = {{"Camera01", {0, -250, 200}, {0, 900, 170}, 0, 35}};
    return s;
}

} // namespace tools
