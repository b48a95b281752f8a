/*
 * Builds the sine and cosine values with the engine's computeSineTable and writes them to disk as
 * little-endian 32-bit integers.
 */
#include "tools/sine_table.h"

#include "core/rotation_tables.h"

#include <cstdio>

namespace tools {

std::vector<int32_t> sineTableValues()
{
    // The engine's own rule, so the file and the engine's fallback cannot differ.
    std::vector<int32_t> values(2 * kRotationSteps);
    computeSineTable(values.data(), values.data() + kRotationSteps);
    return values;
}

bool writeSineTable(const std::string& path)
{
    std::vector<uint8_t> bytes;
    for (int32_t v : sineTableValues()) {
        const uint32_t u = static_cast<uint32_t>(v);
        // Lowest byte first: 1024 becomes 00 04 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A failed close also yields false.
    return std::fclose(f) == 0 && ok;
}

} // namespace tools
