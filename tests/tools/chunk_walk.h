#pragma once
// A reading of 3DS bytes as a chunk tree, written apart from the writer: it knows which chunks
// carry fields before their nested chunks and checks that nested chunks fill their parent.
#include <cstdint>
#include <string>
#include <vector>

struct WalkedChunk {
    uint16_t id = 0;
    uint32_t length = 0;
    std::vector<uint8_t> fields; // the bytes before the nested chunks
    std::vector<WalkedChunk> children;
};

inline uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Bytes of fields before the nested chunks; -1 for a chunk without nested chunks.
inline long fieldBytes(uint16_t id, const uint8_t* data, size_t size)
{
    switch (id) {
    case 0x4D4D:
    case 0x3D3D:
    case 0x4100:
    case 0xAFFF:
    case 0xA020:
    case 0xA200:
    case 0xB000:
    case 0xB002:
    case 0xB003:
    case 0xB004:
    case 0xB005: return 0;
    case 0x4000: {
        size_t n = 0;
        while (n < size && data[n] != 0) ++n;
        return static_cast<long>(n + 1);
    }
    case 0x4120: return size < 2 ? -2 : 2 + 8L * readU16(data);
    case 0x4600: return 12;
    default: return -1;
    }
}

// Walks the chunk at p; false with a reason when a length does not fit.
inline bool walkChunk(const uint8_t* p, size_t avail, WalkedChunk& out, std::string& why)
{
    if (avail < 6) {
        why = "header past the end";
        return false;
    }
    out.id = readU16(p);
    out.length = readU32(p + 2);
    if (out.length < 6 || out.length > avail) {
        why = "chunk " + std::to_string(out.id) + " has length " + std::to_string(out.length);
        return false;
    }
    const uint8_t* data = p + 6;
    const size_t size = out.length - 6;
    long lead = fieldBytes(out.id, data, size);
    if (lead < 0 && lead != -1) {
        why = "fields past the end";
        return false;
    }
    size_t fields = lead == -1 ? size : static_cast<size_t>(lead);
    if (fields > size) {
        why = "fields of chunk " + std::to_string(out.id) + " run past its end";
        return false;
    }
    out.fields.assign(data, data + fields);
    for (size_t at = fields; at < size;) {
        WalkedChunk child;
        if (!walkChunk(data + at, size - at, child, why)) return false;
        at += child.length;
        out.children.push_back(std::move(child));
    }
    return true;
}

inline void collectIds(const WalkedChunk& c, std::vector<const WalkedChunk*>& out)
{
    out.push_back(&c);
    for (const WalkedChunk& child : c.children) collectIds(child, out);
}
