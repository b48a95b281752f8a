#include "effects/fx_radial_blur.h"

#include "core/float_to_int.h"
#include "effects/frame_target.h"

namespace {

// Per channel (red, green, blue): (a + b) >> 1; alpha 0.
constexpr uint32_t averageChannels(uint32_t a, uint32_t b)
{
    return ((a & 0x00FEFEFEu) >> 1) + ((b & 0x00FEFEFEu) >> 1) + (a & b & 0x00010101u);
}

} // namespace

FX_RadialBlur::FX_RadialBlur(int width, int height, int spare, float strength) :
    Effect(width, height), spare(spare), strength(strength)
{
    setBlendMode(kBlendNone);
}

void FX_RadialBlur::render()
{
    const int cx = width / 2;
    const int cy = height / 2;
    if (cy - 1 <= 0 || !targetHoldsFrame(*this)) return;
    // Within 0..1 every source lies between the pixel and the centre, so none is outside.
    float s = strength;
    if (!(s >= 0.0f)) s = 0.0f;
    if (s > 1.0f) s = 1.0f;
    uint32_t* p = target->pixels;
    const int w = width;
    const int h = height;
    for (int j = cy - 1; j >= 1; --j) {
        const int dy = truncateToInt(s * (j - cy)); // <= 0
        uint32_t* top = p + j * w;
        const uint32_t* topSrc = p + (j - dy) * w;
        uint32_t* bottom = p + (h - 1 - j) * w;
        const uint32_t* bottomSrc = p + (h - 1 - j + dy) * w;
        for (int i = cx; i <= w - 2; ++i) {
            const int dx = truncateToInt(s * (i - cx + 1)); // >= 0
            const int mirror = w - 1 - i;
            top[i] = averageChannels(top[i], topSrc[i - dx]);
            top[mirror] = averageChannels(top[mirror], topSrc[mirror + dx]);
            bottom[mirror] = averageChannels(bottom[mirror], bottomSrc[mirror + dx]);
            bottom[i] = averageChannels(bottom[i], bottomSrc[i - dx]);
        }
    }
}
