#include "tools/sine_table.h"

#include <cmath>
#include <cstdio>

namespace tools {

std::vector<int32_t> sineTableValues()
{
    std::vector<int32_t> values(512);
    for (int i = 0; i < 256; ++i) {
        const double angle = i * 6.283185307179586 / 256.0;
        values[i] = static_cast<int32_t>(std::sin(angle) * 1024.0);
        values[256 + i] = static_cast<int32_t>(std::cos(angle) * 1024.0);
    }
    return values;
}

bool writeSineTable(const std::string& path)
{
    std::vector<uint8_t> bytes;
    for (int32_t v : sineTableValues()) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace tools
