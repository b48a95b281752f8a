/*
 * Thin wrappers binding a pixel operation to the generic loops, which select scalar, four- or
 * eight-pixel code; copies go straight to memcpy.
 */
#include "core/pixel_fill_blend.h"

#include "core/pixel_loops.h"
#include "core/pixel_op_forms.h"

#include <algorithm>
#include <cstring>

void fillPixels(uint32_t* p, int n, uint32_t colour) { transformPixels(p, n, FillColour {colour}); }

void addFillPixels(uint32_t* p, int n, uint32_t colour) { transformPixels(p, n, AddColour {colour}); }

void subFillPixels(uint32_t* p, int n, uint32_t colour) { transformPixels(p, n, SubColour {colour}); }

void copyPixels(uint32_t* dst, const uint32_t* src, int n)
{
    // Testing n first keeps a negative count from becoming a huge size_t; memcpy requires dst and
    // src not to overlap.
    if (n > 0) std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
}

void addPixels(uint32_t* dst, const uint32_t* src, int n) { combinePixels(dst, src, n, AddPixel {}); }

void subPixels(uint32_t* dst, const uint32_t* src, int n) { combinePixels(dst, src, n, SubPixel {}); }

void blendPixelsBySourceAlpha(uint32_t* dst, const uint32_t* src, int n)
{
    // Cover 255 gives f = 255 - alpha.
    combinePixels(dst, src, n, BlendByAlpha {255});
}

void blendPixelsLevel(uint32_t* dst, const uint32_t* src, int n, int level)
{
    // No lower clamp on f: it is at least 512 - 255 - 255 = 2, so the source never fully covers.
    const int cover = 512 - std::clamp(level, 0, 255);
    // Level 255 with source alpha 255 gives f = 2, so each channel is (s * 253 + d * 2) >> 8.
    combinePixels(dst, src, n, BlendByAlpha {cover});
}
