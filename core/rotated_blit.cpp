#include "core/rotated_blit.h"

#include "core/blit_clip.h"
#include "core/pixel_ops.h"
#include "core/rotation_tables.h"

#include <algorithm>

namespace {

// Calls plot(d, sx, sy) for each visible box pixel with its 10-bit fixed-point source position
// shifted down. Box pixel (k, r) samples u = Ua + j Ca - m Sa, v = Va + j Sa + m Ca with
// j = srcW - 1 - k and m = srcH - 1 - r; 64-bit, so any table contents stay exact.
template <class Plot>
void walkRotated(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, int srcW, int srcH, Plot plot)
{
    const BlitClip c = clipBlit(x, y, srcW, srcH, dstW, dstH);
    if (c.columns == 0) return;
    const int a = angle & 255;
    const int64_t sa = sineTable[a];
    const int64_t ca = cosineTable[a];
    const int64_t j = int64_t {srcW} - 1 - c.firstColumn;
    const int64_t m = int64_t {srcH} - 1 - c.firstRow;
    int64_t uRow = rotationStartU[a] + j * ca - m * sa;
    int64_t vRow = rotationStartV[a] + j * sa + m * ca;
    uint32_t* dRow = blitTarget(dst, dstW, x, y, c.firstColumn, c.firstRow);
    for (int rows = c.rows; rows > 0; --rows) {
        uint32_t* d = dRow;
        int64_t u = uRow;
        int64_t v = vRow;
        for (int n = c.columns; n > 0; --n, ++d) {
            plot(*d, u >> 10, v >> 10);
            u -= ca;
            v -= sa;
        }
        uRow += sa;
        vRow -= ca;
        dRow += dstW;
    }
}

// The keyed range: source column 0 and row 0 never show, nor opaque black.
template <class Op>
void walkRotatedKeyed(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                      int srcH, Op op)
{
    walkRotated(dst, dstW, dstH, x, y, angle, srcW, srcH, [=](uint32_t& d, int64_t sx, int64_t sy) {
        if (sx < 1 || sx >= srcW || sy < 1 || sy >= srcH) return;
        const uint32_t s = src[sy * srcW + sx];
        if (s != 0xFF000000u) d = op(d, s);
    });
}

} // namespace

void blitRotated(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW, int srcH)
{
    walkRotated(dst, dstW, dstH, x, y, angle, srcW, srcH, [=](uint32_t& d, int64_t sx, int64_t sy) {
        if (sx >= srcW || sy >= srcH) return;
        d = src[std::max<int64_t>(sy, 0) * srcW + std::max<int64_t>(sx, 0)];
    });
}

void blitRotatedKeyed(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                      int srcH)
{
    walkRotatedKeyed(dst, dstW, dstH, x, y, angle, src, srcW, srcH, [](uint32_t, uint32_t s) { return s; });
}

void blitRotatedAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                      int srcH, int level)
{
    // Any level <= 0 already gives f = 255; raising it to 0 keeps 510 - a - level from overflowing.
    level = std::clamp(level, 0, 255);
    walkRotatedKeyed(dst, dstW, dstH, x, y, angle, src, srcW, srcH, [level](uint32_t d, uint32_t s) {
        return blendWeighted(s, d, static_cast<uint32_t>(std::min(255, 510 - alphaOf(s) - level)));
    });
}

void blitRotatedAlphaAdd(uint32_t* dst, int dstW, int dstH, int x, int y, int angle, const uint32_t* src, int srcW,
                         int srcH, int level)
{
    level = std::clamp(level, 0, 255);
    walkRotatedKeyed(dst, dstW, dstH, x, y, angle, src, srcW, srcH, [level](uint32_t d, uint32_t s) {
        const uint32_t f = static_cast<uint32_t>(std::min(255, 510 - alphaOf(s) - level));
        return addSaturated(d, blendWeighted(s, d, f));
    });
}
