#pragma once
// Rotated sprite blits through the rotation tables (initRotationTables first). The output is the
// srcW x srcH box at (x, y), clipped to dstW x dstH; only the low 8 bits of angle count.
#include <cstdint>

// Source coordinates past the right or bottom edge draw nothing; left of or above the source
// they repeat column 0 or row 0.
void blitRotated(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW, int srcH);
// Draws only source columns 1..srcW - 1 and rows 1..srcH - 1, and skips 0xFF000000.
void blitRotatedKeyed(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                      int srcH);
// As keyed; L = min(level, 255), f = min(255, 510 - a - L); per channel
// (s * (255 - f) + d * f) >> 8, alpha 0.
void blitRotatedAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                      int srcH, int level);
// As blitRotatedAlpha, with the blended colour added to d saturating.
void blitRotatedAlphaAdd(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                         int srcH, int level);
