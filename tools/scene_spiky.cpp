#include "tools/mesh_shapes.h"
#include "tools/standin_scenes.h"

namespace tools {

// No keyframer and no camera: the scene effect spins the ball in front of the eye and moves it
// 144 units away, so the spikes end at 85 units, within the view even at their nearest.
SceneDesc spikyScene()
{
    SceneDesc s;
    s.materials = {{"SPIKES", 3, "spiky.png"}};
    MeshDesc ball {.name = "spiky", .material = "SPIKES"};
    addSpikyBall(ball, 42, 85);
    s.meshes = {ball};
    s.lights = {{"omni01", {200, -200, 300}}};
    return s;
}

} // namespace tools
