#pragma once
// Fill one 8 x 8 block at (x, y) of a destination with rows pitch pixels apart from a 256 x 256
// wrapping texture, u and v interpolated in 16.16 between the corner coordinates TL (at the
// block's top-left pixel), TR (8 to its right), BL (8 below) and BR (8 right and 8 below).
// No clipping: the caller keeps the block inside the destination.
#include <cstdint>

// Each pixel = its texel, alpha included.
void mapBlock(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
              float vBL, float uBR, float vBR, const uint32_t* texture);
// Each pixel = per byte min(pixel + texel, 255), alpha included.
void mapBlockAdd(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
                 float vBL, float uBR, float vBR, const uint32_t* texture);
// Each pixel = per byte max(pixel - texel, 0), alpha included.
void mapBlockSub(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
                 float vBL, float uBR, float vBR, const uint32_t* texture);
