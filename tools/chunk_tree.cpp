/*
 * Builds chunk trees and writes them as 3DS-style bytes. The put functions append little-endian
 * fields to a chunk's data, and addChild nests chunks. Writing emits each chunk depth first as a
 * 2-byte id, a 4-byte length covering the header, the data and all descendants, then the data,
 * then the children in order.
 */
#include "tools/chunk_tree.h"

#include <bit>
#include <cstdio>

namespace tools {

void putU8(Chunk& c, uint8_t v) { c.data.push_back(v); }

void putU16(Chunk& c, uint16_t v)
{
    c.data.push_back(static_cast<uint8_t>(v));
    c.data.push_back(static_cast<uint8_t>(v >> 8));
}

void putI16(Chunk& c, int16_t v) { putU16(c, static_cast<uint16_t>(v)); }

void putU32(Chunk& c, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8) c.data.push_back(static_cast<uint8_t>(v >> shift));
}

// The float's raw IEEE bit pattern is written as a little-endian u32.
void putF32(Chunk& c, float v) { putU32(c, std::bit_cast<uint32_t>(v)); }

void putVec3(Chunk& c, Vec3 v)
{
    putF32(c, v.x);
    putF32(c, v.y);
    putF32(c, v.z);
}

void putString(Chunk& c, const std::string& s)
{
    c.data.insert(c.data.end(), s.begin(), s.end());
    c.data.push_back(0);
}

Chunk& addChild(Chunk& parent, Chunk child)
{
    parent.children.push_back(std::move(child));
    // The returned reference points into the parent's vector; adding another child to the same
    // parent can invalidate it.
    return parent.children.back();
}

uint32_t chunkLength(const Chunk& c)
{
    // The 6 is the header. A chunk with 12 data bytes and one empty child has length 6 + 12 + 6 =
    // 24.
    uint32_t length = 6 + static_cast<uint32_t>(c.data.size());
    for (const Chunk& child : c.children) length += chunkLength(child);
    return length;
}

static void appendChunk(std::vector<uint8_t>& out, const Chunk& c)
{
    Chunk header;
    putU16(header, c.id);
    putU32(header, chunkLength(c));
    out.insert(out.end(), header.data.begin(), header.data.end());
    out.insert(out.end(), c.data.begin(), c.data.end());
    for (const Chunk& child : c.children) appendChunk(out, child);
}

std::vector<uint8_t> serializeChunk(const Chunk& c)
{
    std::vector<uint8_t> out;
    out.reserve(chunkLength(c));
    appendChunk(out, c);
    return out;
}

bool writeChunkFile(const std::string& path, const Chunk& root)
{
    std::vector<uint8_t> bytes = serializeChunk(root);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A failed close also counts as a failed write, since buffered bytes may not have reached the
    // file.
    return std::fclose(f) == 0 && ok;
}

} // namespace tools
