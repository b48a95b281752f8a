#include "effects/fx_parallax.h"

#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/pixel_fill_blend.h"
#include "effects/frame_target.h"

#include <algorithm>
#include <cstdlib>

namespace {

// v mod m in 0..m-1; a negative time then scrolls the other way instead of reading before the copy.
int wrap(int64_t v, int m)
{
    const int64_t r = v % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

} // namespace

FX_Parallax::FX_Parallax(int width, int height, int flags) : Effect(width, height), flags(flags)
{
    if (count > 0) savedPixels = new uint32_t[count];
}

FX_Parallax::~FX_Parallax() { delete[] savedPixels; }

int FX_Parallax::speedFactor() const { return (flags & kParallaxRandomSpeed) ? std::rand() % 6 + 1 : 1; }

void FX_Parallax::render()
{
    if (width != kFrameWidth || height != kFrameHeight || !targetHoldsFrame(*this)) return;
    uint32_t* p = target->pixels;
    if (!(flags & kParallaxColumns)) {
        if (flags & kParallaxRows) swapRows(p, truncateToInt(speedFactor() * 500 * currentTime));
        return;
    }
    copyPixels(savedPixels, p, count);
    // Both passes read the copy, so with both flags the column pass replaces the row pass; the
    // row pass still draws its speed.
    if (flags & kParallaxRows) speedFactor();
    scrollColumns(p, truncateToInt(speedFactor() * 500 * currentTime));
}

void FX_Parallax::swapRows(uint32_t* p, int offset) const
{
    // Row r takes row (offset + 384 - r) mod 384, which takes row r back: a mirror, done by
    // swapping each pair once in place.
    for (int r = 0; r < kFrameHeight; ++r) {
        const int src = wrap(int64_t {offset} + kFrameHeight - r, kFrameHeight);
        if (src > r) std::swap_ranges(p + r * kFrameWidth, p + (r + 1) * kFrameWidth, p + src * kFrameWidth);
    }
}

void FX_Parallax::scrollColumns(uint32_t* p, int offset) const
{
    // Column i takes column (offset + 511 - i) mod 512: each row read backward from c, wrapping once.
    const int c = wrap(int64_t {offset} + kFrameWidth - 1, kFrameWidth);
    uint32_t* dst = p;
    const uint32_t* row = savedPixels;
    for (int y = 0; y < kFrameHeight; ++y, row += kFrameWidth) {
        for (int i = c; i >= 0; --i) *dst++ = row[i];
        for (int i = kFrameWidth - 1; i > c; --i) *dst++ = row[i];
    }
}
