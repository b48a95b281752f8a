#pragma once
// A whole 3DS scene as plain data, and the Main chunk that holds it. Materials are written
// before the objects, so a face material list always names a material already read.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/three_ds_chunks.h"

namespace tools {

struct MaterialDesc {
    std::string name {};
    int16_t renderType = 1;
    std::string textureFile {}; // beside the 3DS file; none when empty
};

struct MeshDesc {
    std::string name {};
    std::vector<Vec3> vertices {};
    std::vector<FaceRecord> faces {};
    std::vector<Vec2> uvs {}; // one per vertex, or none
    std::string material {};  // every face uses it; none when empty
};

struct CameraDesc {
    std::string name {};
    Vec3 position {};
    Vec3 target {};
    float bank = 0;
    float lens = 35;
};

struct LightDesc {
    std::string name {};
    Vec3 position {};
};

// A keyframer node: kind is CHUNK_NODE_MESH, CHUNK_NODE_CAMERA, CHUNK_NODE_TARGET or
// CHUNK_NODE_OMNI. Empty key lists write no track.
struct NodeDesc {
    uint16_t kind = 0;
    std::string name {};
    int16_t hierarchy = 0;
    int16_t father = -1;
    std::vector<TrackKey> position {};
    std::vector<TrackKey> rotation {};
    std::vector<TrackKey> scale {};
    std::vector<TrackKey> roll {};
};

struct KeyframerDesc {
    uint32_t startFrame = 0;
    uint32_t endFrame = 100;
    std::vector<NodeDesc> nodes {};
};

struct SceneDesc {
    std::vector<MaterialDesc> materials {};
    std::vector<MeshDesc> meshes {};
    std::vector<LightDesc> lights {};
    std::vector<CameraDesc> cameras {};
    bool hasKeyframer = false;
    KeyframerDesc keyframer {};
};

Chunk materialBlock(const MaterialDesc& m);
// Object block with its Triangular mesh.
Chunk meshObject(const MeshDesc& m);
Chunk keyframerChunk(const KeyframerDesc& k);
// The Main chunk of a complete file.
Chunk sceneChunk(const SceneDesc& scene);
bool writeScene(const std::string& path, const SceneDesc& scene);

} // namespace tools
