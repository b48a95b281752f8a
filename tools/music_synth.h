#pragma once
// The stand-in music: a steady four-to-the-floor beat at 125 beats per minute with a bass
// line, hi-hats, claps and a chord pad, as 16-bit stereo samples.
#include <cstdint>
#include <vector>

namespace tools {

constexpr int kMusicRate = 44100;

// Interleaved left, right samples for the given number of seconds.
std::vector<int16_t> synthesizeMusic(double seconds);

} // namespace tools
