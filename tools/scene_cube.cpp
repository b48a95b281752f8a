#include "tools/mesh_shapes.h"
#include "tools/standin_scenes.h"

namespace tools {

// A keyframer without a camera: the scene effect's own keys turn and place the cube. Exactly
// one track, because the object placement is applied once per track of the keyframer.
SceneDesc cubeScene()
{
    SceneDesc s;
    s.materials = {{"CUBE", 3, "cube2.png"}};
    MeshDesc cube {.name = "cube", .material = "CUBE"};
    addBox(cube, {-48, -48, -48}, {48, 48, 48}, 48, 96);
    s.meshes = {cube};
    s.hasKeyframer = true;
    s.keyframer.endFrame = 100;
    s.keyframer.nodes = {stillMeshNode("cube", 0)};
    return s;
}

} // namespace tools
