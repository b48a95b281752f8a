#pragma once
// Zoomed sprite blits: the srcW x srcH source centred on (x, y), grown by zoom / 10 rows and by
// the matching number of columns, sampled nearest-lower; clipped to dstW x dstH.
#include <cstdint>

// L = min(level, 255); adds the source's channels max(0, c + L - 255), alpha 0.
void blitZoomAdd(uint32_t* dst, int dstW, int dstH, int x, int y, float zoom, const uint32_t* src, int srcW, int srcH,
                 int level);
// L = min(level, 255); f = min(255, 510 - a - L); per channel (s * (255 - f) + d * f) >> 8, alpha 0.
void blitZoomAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, float zoom, const uint32_t* src, int srcW, int srcH,
                   int level);
