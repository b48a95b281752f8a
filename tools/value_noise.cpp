/*
 * Turns a seeded hash of integer lattice points into smooth 0..1 noise: at blends the four corners
 * around a point, and fbm sums at over doubling frequencies.
 */
#include "tools/value_noise.h"

#include <cmath>

namespace tools {

float ValueNoise::lattice(int x, int y) const
{
    // Mixes both coordinates and the seed into 32 bits, then scales the top 24 bits so the result
    // spans 0..1 inclusive.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777215.0f;
}

float ValueNoise::at(float x, float y, int period) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = x0 + 1, y1 = y0 + 1;
    if (period > 0) {
        // Keeps negative cells in range: with period 4, cell -1 maps to 3 and cell 4 to 0, so
        // opposite edges meet.
        auto wrap = [period](int v) { return ((v % period) + period) % period; };
        x0 = wrap(x0), x1 = wrap(x1), y0 = wrap(y0), y1 = wrap(y1);
    }
    const float tx = x - fx, ty = y - fy;
    // Smoothstep weights have zero slope at cell edges, which hides the grid.
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    const float top = lattice(x0, y0) + (lattice(x1, y0) - lattice(x0, y0)) * sx;
    const float bottom = lattice(x0, y1) + (lattice(x1, y1) - lattice(x0, y1)) * sx;
    return top + (bottom - top) * sy;
}

float ValueNoise::fbm(float x, float y, int octaves, int period) const
{
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave shifted by whole cells, so they do not all meet at the origin.
        sum += at(x + static_cast<float>(o * 31), y + static_cast<float>(o * 17), period) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        // The period doubles with the frequency, so every octave still tiles over the same span.
        period *= 2;
        weight *= 0.5f;
    }
    // Scales the sum back to 0..1; with three octaves the total weight is 0.875.
    return sum / total;
}

} // namespace tools
