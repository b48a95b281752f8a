#pragma once
// Whole-array fills, copies, saturating adds and subtracts, and blends over n pixels from index
// 0 up; n <= 0 does nothing. The caller guarantees every array holds n pixels.
#include <cstdint>

void fillPixels(uint32_t* p, int n, uint32_t colour);
void addFillPixels(uint32_t* p, int n, uint32_t colour);
void subFillPixels(uint32_t* p, int n, uint32_t colour);
void copyPixels(uint32_t* dst, const uint32_t* src, int n);
void addPixels(uint32_t* dst, const uint32_t* src, int n);
void subPixels(uint32_t* dst, const uint32_t* src, int n);
// Per channel (s * a + d * (255 - a)) >> 8 with a = alpha of s; alpha 0.
void blendPixelsBySourceAlpha(uint32_t* dst, const uint32_t* src, int n);
// Level clamped to 0..255; f = min(255, 512 - alpha of s - level); per channel
// (s * (255 - f) + d * f) >> 8; alpha 0.
void blendPixelsLevel(uint32_t* dst, const uint32_t* src, int n, int level);
