#include "effects/fx_zoom.h"

#include "core/pixel_ops.h"
#include "effects/frame_target.h"

namespace {

// Output i of n samples at i * (n - 1) / n, its fraction taken in single precision.
ZoomTap tapFor(int i, int n, double scale, int32_t pitch)
{
    const float f = static_cast<float>(i * scale);
    const int lo = static_cast<int>(f);
    const int hi = static_cast<int>(f + 1);
    ZoomTap t;
    t.nearWeight = 1 - (f - static_cast<float>(lo));
    t.farWeight = 1 - t.nearWeight;
    t.near = (lo % n) * pitch;
    t.far = (hi % n) * pitch;
    return t;
}

// The products keep their order, channel x column weight x row weight, as the sum is not exact.
int blendChannel(int c00, int c10, int c01, int c11, const ZoomTap& x, const ZoomTap& y)
{
    return static_cast<int>(c00 * x.nearWeight * y.nearWeight + c10 * x.farWeight * y.nearWeight +
                            c01 * x.nearWeight * y.farWeight + c11 * x.farWeight * y.farWeight);
}

} // namespace

FX_Zoom::FX_Zoom(int width, int height, int spare) : Effect(width, height), spare(spare)
{
    setBlendMode(kBlendNone);
    if (width <= 0 || height <= 0) return;
    const double sx = static_cast<double>(width - 1) / width;
    const double sy = static_cast<double>(height - 1) / height;
    columnTaps.reserve(width);
    rowTaps.reserve(height);
    for (int i = 0; i < width; ++i) columnTaps.push_back(tapFor(i, width, sx, 1));
    for (int j = 0; j < height; ++j) rowTaps.push_back(tapFor(j, height, sy, width));
}

void FX_Zoom::render()
{
    if (!targetHoldsFrame(*this) || columnTaps.empty()) return;
    // Every sample lies at or above and left of its pixel, and a sample to the right or below
    // carries weight 0, so rows in turn read the same rewritten pixels as columns in turn would.
    uint32_t* p = target->pixels;
    uint32_t* d = p;
    for (const ZoomTap& y : rowTaps) {
        const uint32_t* row0 = p + y.near;
        const uint32_t* row1 = p + y.far;
        for (const ZoomTap& x : columnTaps) {
            const uint32_t p00 = row0[x.near];
            const uint32_t p10 = row0[x.far];
            const uint32_t p01 = row1[x.near];
            const uint32_t p11 = row1[x.far];
            const int r = blendChannel(redOf(p00), redOf(p10), redOf(p01), redOf(p11), x, y);
            const int g = blendChannel(greenOf(p00), greenOf(p10), greenOf(p01), greenOf(p11), x, y);
            const int b = blendChannel(blueOf(p00), blueOf(p10), blueOf(p01), blueOf(p11), x, y);
            *d++ = static_cast<uint32_t>(r << 16 | g << 8 | b);
        }
    }
}
