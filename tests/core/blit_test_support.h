#pragma once
// Seeded random pictures and per-channel helpers for the blit tests.
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<uint32_t> randomPixels(std::mt19937& rng, int n)
{
    std::vector<uint32_t> p(static_cast<size_t>(n));
    for (uint32_t& v : p) v = static_cast<uint32_t>(rng());
    return p;
}

inline int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// 0xAARRGGBB from four byte values.
inline uint32_t argb(int a, int r, int g, int b)
{
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

// The same per-channel function applied to red, green and blue; alpha given.
template <class F>
uint32_t perChannel(int alpha, F f)
{
    return argb(alpha, f(16), f(8), f(0));
}

// Sprite positions that hang off every edge of a 37 x 23 destination for a 9 x 7 sprite, plus
// inside, outside and far-off ones.
struct Position {
    int x, y;
};
inline const Position kPositions[] = {{3, 4},   {-4, -3}, {33, 19},         {-4, 19},
                                      {33, -3}, {0, 0},   {28, 16},         {37, 0},
                                      {0, 23},  {-9, 0},  {-2000000000, 5}, {2000000000, 2000000000}};
