#pragma once
// The five 3DS scenes of the production and the texture maps beside them. Between them they
// take every way a scene is animated: keyframer with camera and target tracks (the rooms and
// the pillar hall), keyframer without a camera (the cube), no keyframer with a camera (the
// temple) and with none (the spiky ball); and materials of render types 1, 2 and 3.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/three_ds_scene.h"

namespace tools {

struct StandinScene {
    std::string path; // relative to the data folder
    SceneDesc scene;
};

enum class TextureStyle { Spikes, Panel, Tiles, Bricks, Marble, Flutes };

struct TextureMapFile {
    std::string path; // relative to the data folder
    int width = 256;  // powers of two: the textured fill wraps by masking
    int height = 256;
    TextureStyle style = TextureStyle::Tiles;
};

SceneDesc spikyScene();
SceneDesc cubeScene();
SceneDesc roomsScene();
SceneDesc pillarHallScene();
SceneDesc templeScene();

std::vector<StandinScene> standinScenes();
std::vector<TextureMapFile> sceneTextures();
bool writeSceneTexture(const std::string& dir, const TextureMapFile& entry, uint64_t seed);

// Keys every step frames from 0 to endFrame, at the points path gives for each frame; each
// key carries splineFlags with tension, continuity and bias 0 (a Catmull-Rom curve).
std::vector<TrackKey> sampledPath(uint32_t endFrame, uint32_t step, uint16_t splineFlags,
                                  const std::function<Vec3(float)>& path);
// A mesh node that holds its object in place: one position, rotation and scale key.
NodeDesc stillMeshNode(const std::string& name, int16_t hierarchy);
// A flight: the camera node given, a target node "Camera01" along targetPath (sampled every 30
// frames), then a still node per mesh. Returns the next free hierarchy number.
int16_t addFlightNodes(KeyframerDesc& k, const NodeDesc& camera, const std::function<Vec3(float)>& targetPath,
                       const std::vector<MeshDesc>& meshes);

} // namespace tools
