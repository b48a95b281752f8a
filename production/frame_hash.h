#pragma once
// One number for a whole frame, so that two builds or two runs can be compared frame by frame.
#include "core/pixel_array.h"

#include <cstdint>

// FNV-1a over the pixel words.
inline uint64_t frameHash(const PixelArray& screen)
{
    uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < screen.count; ++i) {
        hash ^= screen.pixels[i];
        hash *= 1099511628211ull;
    }
    return hash;
}
