#pragma once
// A small seeded generator (splitmix64), so the data set is the same on every platform.
#include <cstdint>

namespace tools {

struct Rng {
    uint64_t state = 0;

    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1; n > 0.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
    // -1 .. 1.
    float signedUnit() { return static_cast<float>(next() >> 40) / 8388608.0f - 1.0f; }
};

} // namespace tools
