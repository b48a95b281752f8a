#pragma once
// Straight sprite blits: the srcW x srcH source drawn with its top-left corner at (x, y) of a
// destination with row width dstW. Pixels outside the clip rectangle are skipped, never wrapped.
#include <cstdint>

class PixelArray;

// d = s inside dstW x dstH.
void blitClipped(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH);
// d = s where s is not 0, inside 512 x 384 (and dstW x dstH when that is smaller).
void blitKeyed(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH);
// a = alpha of s; per channel (s * a + d * (255 - a)) >> 8, alpha 0; clipped as blitKeyed.
void blitAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH);
// L = min(level, 255); f = min(255, 510 - a - L); per channel (s * (255 - f) + d * f) >> 8,
// alpha 0; inside dstW x dstH.
void blitAlphaLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
                    int level);
// L clamped to 0..255; adds the channels trunc((s / 255.0) * L), alpha 0; inside dstW x dstH.
void blitAddLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH, int level);
// L clamped to 0..255; subtracts the channels (s * L) >> 8, alpha 0; inside dstW x dstH.
void blitSubLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH, int level);
// With v = blue byte of s: d = the colour's channels times v / 255, truncated, alpha 0;
// inside dstW x dstH.
void blitTinted(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
                uint32_t colour);
// blitTinted from a buffer's pixels; nothing when it is missing or holds fewer than srcW x srcH.
void blitTintedArray(uint32_t* dst, int dstW, int dstH, int x, int y, const PixelArray* src, int srcW, int srcH,
                     uint32_t colour);
