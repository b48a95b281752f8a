#pragma once
// Mosaic of 16 x 16 cells over a 512 x 384 picture, each drawn as one of four tiles tinted by the
// cell's centre colour.
#include <cstdint>

class PixelArray;

// For cells at x = 0, 16, ... < 496 and y = 0, 16, ... < 368 (the last 16 columns and rows stay):
// s = src at (cx + 8, cy + 8), Y = trunc(0.3 R + 0.59 G + 0.11 B); tiles[Y / 64] (tileW x tileH)
// is drawn tinted by s with blitTintedArray. Cells whose centre lies outside width x height and
// missing tiles are skipped; src has the layout of dst.
void luminanceMosaic(uint32_t* dst, int width, int height, PixelArray** tiles, int tileW, int tileH,
                     const uint32_t* src);
