#pragma once
// Seeded value noise: smooth random hills for clouds, grime and plasma. With a period the
// noise repeats every period units, so a texture made from it tiles without a seam.
#include <cstdint>

namespace tools {

class ValueNoise {
public:
    explicit ValueNoise(uint64_t seed) : seed(static_cast<uint32_t>(seed ^ (seed >> 32))) {}

    // 0..1 at (x, y) in lattice units; period 0 never repeats.
    float at(float x, float y, int period = 0) const;
    // Octaves of noise, each twice the frequency and half the weight of the one before; 0..1.
    float fbm(float x, float y, int octaves, int period = 0) const;

private:
    float lattice(int x, int y) const;

    uint32_t seed;
};

} // namespace tools
