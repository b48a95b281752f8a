/*
 * Holds the parts the scene builders share: key tracks sampled from a path function, still mesh
 * nodes, the camera-target-meshes node list, and the tables that pair output paths with scenes and
 * texture maps.
 */
#include "tools/standin_scenes.h"

#include "tools/three_ds_ids.h"

namespace tools {

// Keys fall at 0, step, 2·step and so on up to endFrame; step must not be 0. An endFrame of 900
// with step 30 gives 31 keys, the last exactly at 900.
std::vector<TrackKey> sampledPath(uint32_t endFrame, uint32_t step, uint16_t splineFlags,
                                  const std::function<Vec3(float)>& path)
{
    std::vector<TrackKey> keys;
    for (uint32_t f = 0; f <= endFrame; f += step) {
        TrackKey k = positionKey(f, path(static_cast<float>(f)));
        k.splineFlags = splineFlags;
        keys.push_back(k);
    }
    return keys;
}

NodeDesc stillMeshNode(const std::string& name, int16_t hierarchy)
{
    NodeDesc n;
    n.kind = CHUNK_NODE_MESH;
    n.name = name;
    n.hierarchy = hierarchy;
    n.position = {positionKey(0, {0, 0, 0})};
    n.rotation = {rotationKey(0, 0, {0, 0, 1})};
    n.scale = {scaleKey(0, {1, 1, 1})};
    return n;
}

// Replaces k.nodes with the camera, then its target at hierarchy 1 under the same name, then the
// meshes from 2 up. It returns the next free index for the caller's extra nodes, e.g. 7 for five
// meshes.
int16_t addFlightNodes(KeyframerDesc& k, const NodeDesc& camera, const std::function<Vec3(float)>& targetPath,
                       const std::vector<MeshDesc>& meshes)
{
    NodeDesc target {.kind = CHUNK_NODE_TARGET, .name = "Camera01", .hierarchy = 1};
    target.position = sampledPath(k.endFrame, 30, 0x07, targetPath);
    k.nodes = {camera, target};
    int16_t h = 2;
    for (const MeshDesc& m : meshes) k.nodes.push_back(stillMeshNode(m.name, h++));
    return h;
}

std::vector<StandinScene> standinScenes()
{
    return {
        {"data/scene/spiky/spiky.3ds", spikyScene()},  {"data/dromvik/demo013.3ds", roomsScene()},
        {"data/dromvik/acti2.3ds", pillarHallScene()}, {"data/scene/cube2/cube2.3ds", cubeScene()},
        {"data/dromvik/templom2.3ds", templeScene()},
    };
}

std::vector<TextureMapFile> sceneTextures()
{
    return {
        {"data/scene/spiky/spiky.png", 256, 256, TextureStyle::Spikes},
        {"data/scene/cube2/cube2.png", 256, 256, TextureStyle::Panel},
        {"data/dromvik/tiles.png", 256, 256, TextureStyle::Tiles},
        {"data/dromvik/bricks.png", 256, 256, TextureStyle::Bricks},
        {"data/dromvik/marble.png", 256, 256, TextureStyle::Marble},
        {"data/dromvik/pillar.png", 128, 256, TextureStyle::Flutes},
    };
}

} // namespace tools
