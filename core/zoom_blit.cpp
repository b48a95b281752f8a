#include "core/zoom_blit.h"

#include "core/float_to_int.h"
#include "core/pixel_ops.h"

#include <algorithm>
#include <cmath>

namespace {

// How many i = 0, 1, 2, ... satisfy i < limit.
int64_t countBelow(float limit)
{
    if (!(limit > 0.0f)) return 0;
    if (limit >= 2147483648.0f) return INT32_MAX;
    return static_cast<int64_t>(std::ceil(static_cast<double>(limit)));
}

// The accumulated row step can round up to srcH on the last row; stay inside the source.
int sourceRow(float sy, int srcH) { return sy < static_cast<float>(srcH) ? static_cast<int>(sy) : srcH - 1; }

// How many of n columns, from sx on, have sx < srcW; sx only grows, so the rest lie past it.
int columnsInside(float sx, float stepX, float srcW, int n)
{
    int inside = 0;
    for (; inside < n && sx < srcW; ++inside) sx += stepX;
    return inside;
}

// 0 plus count single-precision steps, summed one at a time as the walk does. Once a step no
// longer changes the sum, none will: stopping there keeps huge zooms from looping for long.
float stepOver(float step, int64_t count)
{
    float sum = 0.0f;
    for (; count > 0; --count) {
        const float next = sum + step;
        if (next == sum) break;
        sum = next;
    }
    return sum;
}

template <class Op>
void walkZoomed(uint32_t* dst, int dstW, int dstH, int x, int y, float zoom, const uint32_t* src, int srcW, int srcH,
                Op op)
{
    if (srcW <= 0 || srcH <= 0) return;
    // 0.1 is the double constant: the product is rounded to single precision once.
    const float z = static_cast<float>(zoom * 0.1);
    const float w = static_cast<float>(srcW);
    const float h = static_cast<float>(srcH);
    const float hz = h + z;
    if (!(hz > 0.0f)) return;
    const float wz = w + w * z / h;
    const float stepY = h / hz;
    const float stepX = w / wz;
    const int64_t x0 = int64_t {truncateToInt(static_cast<float>(x) - w / 2.0f)} + truncateToInt(-(w * z) / (2.0f * h));
    const int64_t y0 = int64_t {truncateToInt(static_cast<float>(y) - h / 2.0f)} + truncateToInt(-z / 2.0f);

    const int64_t iBegin = std::max<int64_t>(0, -y0);
    const int64_t iEnd = std::min<int64_t>(countBelow(hz), dstH - y0);
    const int64_t jBegin = std::max<int64_t>(0, -x0);
    const int64_t jEnd = std::min<int64_t>(countBelow(wz), dstW - x0);
    if (iBegin >= iEnd || jBegin >= jEnd) return;

    // Rows above and columns left of the destination still add their steps to the sums.
    float sy = stepOver(stepY, iBegin);
    const float sxFirst = stepOver(stepX, jBegin);

    uint32_t* dRow = dst + (y0 + iBegin) * dstW + (x0 + jBegin);
    const int columns = static_cast<int>(jEnd - jBegin);
    // Columns whose sum rounds up to srcW repeat the last source column instead of reading past.
    const int inside = columnsInside(sxFirst, stepX, w, columns);
    for (int64_t rows = iEnd - iBegin; rows > 0; --rows) {
        const uint32_t* sRow = src + int64_t {sourceRow(sy, srcH)} * srcW;
        uint32_t* d = dRow;
        float sx = sxFirst;
        for (int n = inside; n > 0; --n, ++d) {
            *d = op(*d, sRow[static_cast<int>(sx)]);
            sx += stepX;
        }
        const uint32_t last = sRow[srcW - 1];
        for (int n = columns - inside; n > 0; --n, ++d) *d = op(*d, last);
        sy += stepY;
        dRow += dstW;
    }
}

} // namespace

void blitZoomAdd(uint32_t* dst, int dstW, int dstH, int x, int y, float zoom, const uint32_t* src, int srcW, int srcH,
                 int level)
{
    // Any level <= 0 already darkens every channel to 0.
    const uint32_t darken = static_cast<uint32_t>(255 - std::clamp(level, 0, 255)) * 0x010101u;
    walkZoomed(dst, dstW, dstH, x, y, zoom, src, srcW, srcH,
               [darken](uint32_t d, uint32_t s) { return addSaturated(d, subSaturated(s & 0x00FFFFFFu, darken)); });
}

void blitZoomAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, float zoom, const uint32_t* src, int srcW, int srcH,
                   int level)
{
    level = std::clamp(level, 0, 255);
    walkZoomed(dst, dstW, dstH, x, y, zoom, src, srcW, srcH, [level](uint32_t d, uint32_t s) {
        return blendWeighted(s, d, static_cast<uint32_t>(std::min(255, 510 - alphaOf(s) - level)));
    });
}
