// morvane-make-data DIR [SEED]: writes the stand-in data set into DIR.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/standin_data.h"

namespace {

void printUsage(std::FILE* to)
{
    std::fputs("usage: morvane-make-data DIR [SEED]\n"
               "Writes the stand-in data set (images, 3DS scenes, music, sintab.dat) into DIR, made if missing;\n"
               "run a player from DIR. A folder whose name starts with a dash is given as ./-x.\n"
               "SEED is 0 to 18446744073709551615 in decimal digits, 1 if left out; the same seed gives\n"
               "the same bytes.\n",
               to);
}

// Digits only: strtoull would take a sign (wrapping "-3" to 2^64 - 3) and clamp what is too large.
bool parseSeed(const char* text, uint64_t& seed)
{
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seed);
    return error == std::errc() && stop == end;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        printUsage(stdout);
        return 0;
    }
    // An option is never taken for a folder: "./-x" names a folder that starts with a dash.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        printUsage(stderr);
        return 2;
    }
    uint64_t seed = 1;
    if (argc == 3 && !parseSeed(argv[2], seed)) {
        std::fprintf(stderr, "morvane-make-data: the seed must be 0 to 18446744073709551615 in decimal digits: %s\n",
                     argv[2]);
        printUsage(stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    if (!tools::makeStandinData(argv[1], seed, error)) {
        std::fprintf(stderr, "morvane-make-data: %s\n", error.c_str());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("morvane-make-data: %zu files in %s (seed %llu, %.2f s)\n", tools::standinPaths().size(), argv[1],
                static_cast<unsigned long long>(seed), took.count());
    return 0;
}
