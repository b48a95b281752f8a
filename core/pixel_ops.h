#pragma once
// Per-pixel functions. Pixels are 0xAARRGGBB words; "per byte" means all four bytes, alpha
// included, with no carry or borrow between them.
#include "core/frame_size.h"

#include <cstdint>

// Bits 16-23.
constexpr int redOf(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
// Bits 8-15.
constexpr int greenOf(uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
// Bits 0-7.
constexpr int blueOf(uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }
// Bits 24-31.
constexpr int alphaOf(uint32_t pixel) { return static_cast<int>(pixel >> 24); }

// Per byte: min(a + b, 255).
constexpr uint32_t addSaturated(uint32_t a, uint32_t b)
{
    // Add the low seven bits of every byte apart, so no carry crosses into the next byte.
    const uint32_t sum = ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
    const uint32_t carry = ((a & b) | ((a | b) & ~sum)) & 0x80808080u;
    return sum | ((carry >> 7) * 0xFFu);
}

// Per byte: max(a - b, 0).
constexpr uint32_t subSaturated(uint32_t a, uint32_t b)
{
    // Borrow the top bit of every byte in advance, so no borrow crosses into the next byte.
    const uint32_t diff = ((a | 0x80808080u) - (b & 0x7F7F7F7Fu)) ^ ((a ^ ~b) & 0x80808080u);
    const uint32_t borrow = ((~a & b) | (~(a ^ b) & diff)) & 0x80808080u;
    return diff & ~((borrow >> 7) * 0xFFu);
}

// Per channel (red, green, blue): (s * (255 - f) + d * f) >> 8, f in 0..255; alpha 0.
constexpr uint32_t blendWeighted(uint32_t s, uint32_t d, uint32_t f)
{
    // Red and blue share one product: each 16-bit field stays below 255 * 255 + 1.
    const uint32_t sf = 255 - f;
    const uint32_t rb = (((s & 0x00FF00FFu) * sf + (d & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t g = (((s & 0x0000FF00u) * sf + (d & 0x0000FF00u) * f) >> 8) & 0x0000FF00u;
    return rb | g;
}

// f = min(cover - alpha of s, 255); per channel (s * (255 - f) + d * f) >> 8; alpha 0. cover in
// 255..512 keeps f in 0..255.
constexpr uint32_t blendByAlpha(uint32_t d, uint32_t s, int cover)
{
    const int f = cover - alphaOf(s);
    return blendWeighted(s, d, static_cast<uint32_t>(f < 255 ? f : 255));
}

// Per channel (red, green, blue): (a + b) >> 1; alpha 0.
constexpr uint32_t averageChannels(uint32_t a, uint32_t b)
{
    return ((a & 0x00FEFEFEu) >> 1) + ((b & 0x00FEFEFEu) >> 1) + (a & b & 0x00010101u);
}

// Per channel (red, green, blue): (s * level) >> 8, level in 0..255; alpha 0.
constexpr uint32_t scaleChannels(uint32_t s, uint32_t level)
{
    return ((((s & 0x00FF00FFu) * level) >> 8) & 0x00FF00FFu) | ((((s & 0x0000FF00u) * level) >> 8) & 0x0000FF00u);
}

// In place: pixels[index] = addSaturated(pixels[index], colour).
inline void addSaturate(uint32_t* pixels, int index, uint32_t colour)
{
    pixels[index] = addSaturated(pixels[index], colour);
}

// In place: pixels[index] = subSaturated(pixels[index], colour).
inline void subSaturate(uint32_t* pixels, int index, uint32_t colour)
{
    pixels[index] = subSaturated(pixels[index], colour);
}

// 0 <= x < w and 0 <= y < h.
constexpr bool inBounds(int x, int y, int w, int h) { return x >= 0 && x < w && y >= 0 && y < h; }
// x0 <= x < x1 and y0 <= y < y1.
constexpr bool inRect(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }
// A valid index into a whole frame: 0 <= index < kFramePixels.
constexpr bool inScreen(int index) { return index >= 0 && index < kFramePixels; }
// 0 <= i < n.
constexpr bool inRange(int i, int n) { return i >= 0 && i < n; }

// Exchanges *a and *b.
inline void swapInt(int* a, int* b)
{
    const int t = *a;
    *a = *b;
    *b = t;
}

// Exchanges *a and *b.
inline void swapFloat(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}
