#pragma once
// "sintab.dat": 256 sines, then 256 cosines, of the angles i x 360/256 degrees, scaled by 1024
// and truncated toward zero (C++'s conversion), as little-endian 32-bit integers.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

std::vector<int32_t> sineTableValues(); // 512 values: sines, then cosines
bool writeSineTable(const std::string& path);

} // namespace tools
