#pragma once
// The whole stand-in data set: every file the production reads from its working folder.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

constexpr const char* kSineTableFile = "sintab.dat";
constexpr const char* kMusicFile = "vesk_test2.mp3";
constexpr double kMusicSeconds = 125.0;

// Every file of the set, relative to its folder.
std::vector<std::string> standinPaths();
// Writes the set under dir (made if missing); the same seed gives the same bytes. On failure
// returns false with the paths that could not be written in error.
bool makeStandinData(const std::string& dir, uint64_t seed, std::string& error);

} // namespace tools
