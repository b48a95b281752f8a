#pragma once
// MP3 files through libmp3lame: constant 128 kbit/s, LAME's fast quality setting, no tags,
// so the same samples always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// samples: interleaved stereo 16-bit frames at rate.
bool writeMp3(const std::string& path, const std::vector<int16_t>& samples, int rate);

} // namespace tools
