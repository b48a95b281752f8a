#pragma once
// The 3DS chunk ids the reader knows, with the names the chunk dump prints.
#include <cstdint>

struct ChunkName {
    uint16_t id;
    const char* name;
};

constexpr int kChunkNameCount = 85;
extern const ChunkName chunkNames[kChunkNameCount];

// The table's name for id, or "Unknown".
const char* chunkName(uint16_t id);
