#pragma once
// Builders for single 3DS chunks with their leading fields. Nested chunks are added by the
// caller with addChild, so odd trees (missing, repeated or misplaced chunks) are easy to build.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/chunk_tree.h"

namespace tools {

// Corner indices and edge flags: 0x4 edge ab, 0x2 edge bc, 0x1 edge ca visible.
struct FaceRecord {
    uint16_t a = 0;
    uint16_t b = 0;
    uint16_t c = 0;
    uint16_t flags = 0x7;
};

// One key of a keyframer track. splineFlags says which optional floats follow the key's
// header in the file, in this order: 0x1 tension, 0x2 continuity, 0x4 bias, 0x8 ease to,
// 0x10 ease from. value holds the track's values: x, y, z of a position or scale; the angle
// of a roll; the angle and then the axis of a rotation.
struct TrackKey {
    uint32_t frame = 0;
    uint16_t splineFlags = 0;
    float tension = 0;
    float continuity = 0;
    float bias = 0;
    float easeTo = 0;
    float easeFrom = 0;
    float value[4] = {};
};

TrackKey positionKey(uint32_t frame, Vec3 position);
TrackKey scaleKey(uint32_t frame, Vec3 size);
TrackKey rotationKey(uint32_t frame, float angle, Vec3 axis);
TrackKey rollKey(uint32_t frame, float angle);

Chunk versionChunk(uint32_t version);
Chunk meshVersionChunk(uint32_t version);
Chunk oneUnitChunk(float unit);
Chunk rgbByteChunk(uint8_t r, uint8_t g, uint8_t b);

Chunk objectChunk(const std::string& name);
Chunk vertexListChunk(const std::vector<Vec3>& vertices);
Chunk faceListChunk(const std::vector<FaceRecord>& faces);
Chunk faceMaterialChunk(const std::string& material, const std::vector<uint16_t>& faces);
Chunk mappingChunk(const std::vector<Vec2>& uvs);
Chunk localAxesChunk(Vec3 x1, Vec3 x2, Vec3 x3, Vec3 origin);
Chunk lightChunk(Vec3 position);
Chunk cameraChunk(Vec3 position, Vec3 target, float bank, float lens);

Chunk materialNameChunk(const std::string& name);
Chunk renderTypeChunk(int16_t type);
// Texture map 1 holding a Mapping filename.
Chunk textureMapChunk(const std::string& fileName);

Chunk framesChunk(uint32_t start, uint32_t end);
Chunk hierarchyChunk(int16_t position);
Chunk objectInfoChunk(const std::string& name, uint16_t flags1, uint16_t flags2, int16_t father);
Chunk pivotChunk(Vec3 pivot);
// A Position, Rotation, Scale or Roll Track; the id decides how many values each key holds.
Chunk trackChunk(uint16_t id, const std::vector<TrackKey>& keys, uint16_t trackFlags = 0);

} // namespace tools
