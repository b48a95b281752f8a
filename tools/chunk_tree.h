#pragma once
// A 3DS chunk tree: each chunk holds its leading fields as bytes and its nested chunks.
// The 6-byte header (id, length) is derived when the tree is written, so lengths are always
// consistent; tests that need a broken length patch the written bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/vec.h"

namespace tools {

struct Chunk {
    uint16_t id = 0;
    std::vector<uint8_t> data {};
    std::vector<Chunk> children {};
};

// Little-endian field appenders.
void putU8(Chunk& c, uint8_t v);
void putU16(Chunk& c, uint16_t v);
void putI16(Chunk& c, int16_t v);
void putU32(Chunk& c, uint32_t v);
void putF32(Chunk& c, float v);
void putVec3(Chunk& c, Vec3 v);
// The bytes of s and a terminating zero.
void putString(Chunk& c, const std::string& s);

// Appends child and returns the stored copy.
Chunk& addChild(Chunk& parent, Chunk child);

// Header, data and nested chunks, in bytes.
uint32_t chunkLength(const Chunk& c);
std::vector<uint8_t> serializeChunk(const Chunk& c);
// Writes the serialized tree; false when the file cannot be written.
bool writeChunkFile(const std::string& path, const Chunk& root);

} // namespace tools
