#pragma once
// Loop shapes shared by the pixel operations; the per-pixel operation is a template parameter,
// chosen once by the caller, so each operation gets its own loop with nothing checked inside.
#include <cstdint>

// d = op(d) for n pixels; n <= 0 does nothing.
template <class Op>
inline void transformPixels(uint32_t* d, int n, Op op)
{
    for (; n > 0; --n, ++d) *d = op(*d);
}

// d = op(d, s) for n pixel pairs; n <= 0 does nothing.
template <class Op>
inline void combinePixels(uint32_t* d, const uint32_t* s, int n, Op op)
{
    for (; n > 0; --n, ++d, ++s) *d = op(*d, *s);
}

// Packed w x h destination combined with the window of a srcW x srcH source whose origin is
// clamped into the source. Skips a source smaller than the window, which would be read past.
template <class Op>
inline void combineWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH, Op op)
{
    if (w <= 0 || h <= 0 || srcW < w || srcH < h) return;
    if (x >= srcW - w) x = srcW - w;
    if (x < 0) x = 0;
    if (y >= srcH - h) y = srcH - h;
    if (y < 0) y = 0;
    const uint32_t* srcRow = src + static_cast<intptr_t>(y) * srcW + x;
    for (int rows = h; rows > 0; --rows) {
        combinePixels(dst, srcRow, w, op);
        dst += w;
        srcRow += srcW;
    }
}
