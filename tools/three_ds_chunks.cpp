/*
 * Builds single 3DS chunks. Each function opens a Chunk with its id and appends its fields through
 * the put helpers, and the key functions fill a TrackKey's frame and value slots for trackChunk. A
 * track is written as its flags, eight zero bytes and the key count. Each key then follows as its
 * frame, its spline flags, the optional floats those flags select, and one, three or four values
 * by track id.
 */
#include "tools/three_ds_chunks.h"

#include "tools/three_ds_ids.h"

namespace tools {

TrackKey positionKey(uint32_t frame, Vec3 position)
{
    TrackKey k;
    k.frame = frame;
    k.value[0] = position.x;
    k.value[1] = position.y;
    k.value[2] = position.z;
    return k;
}

// A scale holds three values, laid out like a position.
TrackKey scaleKey(uint32_t frame, Vec3 size) { return positionKey(frame, size); }

TrackKey rotationKey(uint32_t frame, float angle, Vec3 axis)
{
    TrackKey k;
    k.frame = frame;
    // The angle goes in value[0] and the axis after it, the four values a Rotation Track writes.
    k.value[0] = angle;
    k.value[1] = axis.x;
    k.value[2] = axis.y;
    k.value[3] = axis.z;
    return k;
}

TrackKey rollKey(uint32_t frame, float angle)
{
    TrackKey k;
    k.frame = frame;
    k.value[0] = angle;
    return k;
}

// Shared by the two one-number chunks below.
static Chunk u32Chunk(uint16_t id, uint32_t v)
{
    Chunk c {id};
    putU32(c, v);
    return c;
}

Chunk versionChunk(uint32_t version) { return u32Chunk(CHUNK_VERSION, version); }
Chunk meshVersionChunk(uint32_t version) { return u32Chunk(CHUNK_MESH_VERSION, version); }

Chunk oneUnitChunk(float unit)
{
    Chunk c {CHUNK_ONE_UNIT};
    putF32(c, unit);
    return c;
}

Chunk rgbByteChunk(uint8_t r, uint8_t g, uint8_t b)
{
    Chunk c {CHUNK_RGB_BYTE};
    putU8(c, r);
    putU8(c, g);
    putU8(c, b);
    return c;
}

Chunk objectChunk(const std::string& name)
{
    Chunk c {CHUNK_OBJECT};
    putString(c, name);
    return c;
}

Chunk vertexListChunk(const std::vector<Vec3>& vertices)
{
    Chunk c {CHUNK_VERTICES};
    // The count goes first as 16 bits, then the vertices.
    putU16(c, static_cast<uint16_t>(vertices.size()));
    for (Vec3 v : vertices) putVec3(c, v);
    return c;
}

Chunk faceListChunk(const std::vector<FaceRecord>& faces)
{
    Chunk c {CHUNK_FACES};
    putU16(c, static_cast<uint16_t>(faces.size()));
    // Four 16-bit fields per face: corners a, b, c and the edge flags.
    for (const FaceRecord& f : faces) {
        putU16(c, f.a);
        putU16(c, f.b);
        putU16(c, f.c);
        putU16(c, f.flags);
    }
    return c;
}

Chunk faceMaterialChunk(const std::string& material, const std::vector<uint16_t>& faces)
{
    Chunk c {CHUNK_FACE_MATERIALS};
    // Material name, face count, then the face indices.
    putString(c, material);
    putU16(c, static_cast<uint16_t>(faces.size()));
    for (uint16_t f : faces) putU16(c, f);
    return c;
}

Chunk mappingChunk(const std::vector<Vec2>& uvs)
{
    Chunk c {CHUNK_MAPPING};
    putU16(c, static_cast<uint16_t>(uvs.size()));
    for (Vec2 uv : uvs) {
        putF32(c, uv.x);
        putF32(c, uv.y);
    }
    return c;
}

Chunk localAxesChunk(Vec3 x1, Vec3 x2, Vec3 x3, Vec3 origin)
{
    Chunk c {CHUNK_LOCAL_AXES};
    putVec3(c, x1);
    putVec3(c, x2);
    putVec3(c, x3);
    putVec3(c, origin);
    return c;
}

Chunk lightChunk(Vec3 position)
{
    Chunk c {CHUNK_LIGHT};
    putVec3(c, position);
    return c;
}

Chunk cameraChunk(Vec3 position, Vec3 target, float bank, float lens)
{
    Chunk c {CHUNK_CAMERA};
    putVec3(c, position);
    putVec3(c, target);
    putF32(c, bank);
    putF32(c, lens);
    return c;
}

Chunk materialNameChunk(const std::string& name)
{
    Chunk c {CHUNK_MATERIAL_NAME};
    putString(c, name);
    return c;
}

Chunk renderTypeChunk(int16_t type)
{
    Chunk c {CHUNK_RENDER_TYPE};
    putI16(c, type);
    return c;
}

Chunk textureMapChunk(const std::string& fileName)
{
    Chunk map {CHUNK_TEXTURE_MAP};
    // Two children: a strength of 100 percent, then the file name.
    Chunk strength {CHUNK_PERCENT_INT};
    putI16(strength, 100);
    addChild(map, strength);
    Chunk name {CHUNK_MAPPING_FILENAME};
    putString(name, fileName);
    addChild(map, name);
    return map;
}

Chunk framesChunk(uint32_t start, uint32_t end)
{
    Chunk c {CHUNK_FRAMES};
    putU32(c, start);
    putU32(c, end);
    return c;
}

Chunk hierarchyChunk(int16_t position)
{
    Chunk c {CHUNK_HIERARCHY};
    putI16(c, position);
    return c;
}

Chunk objectInfoChunk(const std::string& name, uint16_t flags1, uint16_t flags2, int16_t father)
{
    Chunk c {CHUNK_OBJECT_INFO};
    putString(c, name);
    putU16(c, flags1);
    putU16(c, flags2);
    putI16(c, father);
    return c;
}

Chunk pivotChunk(Vec3 pivot)
{
    Chunk c {CHUNK_PIVOT};
    putVec3(c, pivot);
    return c;
}

// Rotation keys hold 4 values, Roll keys 1, and Position, Scale or any other id 3.
static int trackValueCount(uint16_t id)
{
    switch (id) {
    case CHUNK_ROTATION_TRACK: return 4;
    case CHUNK_ROLL_TRACK: return 1;
    default: return 3;
    }
}

static void putKeyHeader(Chunk& c, const TrackKey& k)
{
    putU32(c, k.frame);
    putU16(c, k.splineFlags);
    // Bit i of splineFlags writes optional[i], so flags 0x5 write tension then bias; only the low
    // five bits count.
    const float optional[5] = {k.tension, k.continuity, k.bias, k.easeTo, k.easeFrom};
    for (int bit = 0; bit < 5; ++bit)
        if (k.splineFlags & (1u << bit)) putF32(c, optional[bit]);
}

Chunk trackChunk(uint16_t id, const std::vector<TrackKey>& keys, uint16_t trackFlags)
{
    Chunk c {id};
    putU16(c, trackFlags);
    // Eight zero bytes between the track flags and the key count.
    for (int i = 0; i < 8; ++i) putU8(c, 0);
    putU32(c, static_cast<uint32_t>(keys.size()));
    const int values = trackValueCount(id);
    for (const TrackKey& k : keys) {
        putKeyHeader(c, k);
        // Only the first values slots are written; the rest of value is ignored.
        for (int i = 0; i < values; ++i) putF32(c, k.value[i]);
    }
    return c;
}

} // namespace tools
