#pragma once
// Loop shapes shared by the pixel operations; the per-pixel operation is a template parameter,
// chosen once by the caller, so each operation gets its own loop with nothing checked inside.
// An operation that also takes four pixels at once (Pixels4) runs four a step on the wide path,
// with the last n % 4 pixels through its one-pixel form. One that also takes eight (Pixels8) runs
// eight a step on the wider path, then at most one four-pixel step, then the one-pixel form.
#include "core/pixel_ops_wide.h"
#include "core/pixel_ops_wider.h"
#include "core/pixel_path.h"

#include <cstdint>

#ifdef __SSE2__
template <class Op>
concept WideTransform = requires(Op op, Pixels4 v, uint32_t* d)
{
    storePixels4(d, op(v));
};

template <class Op>
concept WideCombine = requires(Op op, Pixels4 v, uint32_t* d)
{
    storePixels4(d, op(v, v));
};
#endif

#ifdef MORVANE_AVX2_PATH
template <class Op>
concept WiderTransform = WideTransform<Op> && requires(Op op, Pixels8 v, uint32_t* d)
{
    storePixels8(d, op(v));
};

template <class Op>
concept WiderCombine = WideCombine<Op> && requires(Op op, Pixels8 v, uint32_t* d)
{
    storePixels8(d, op(v, v));
};

// The wider loops are AVX2 functions as a whole, so the operation's forms inline into them.
template <class Op>
MORVANE_AVX2 void transformPixelsWider(uint32_t* d, int n, Op op)
{
    for (; n >= 8; n -= 8, d += 8) storePixels8(d, op(loadPixels8(d)));
    if (n >= 4) {
        storePixels4(d, op(loadPixels4(d)));
        n -= 4;
        d += 4;
    }
    for (; n > 0; --n, ++d) *d = op(*d);
}

template <class Op>
MORVANE_AVX2 void combinePixelsWider(uint32_t* d, const uint32_t* s, int n, Op op)
{
    for (; n >= 8; n -= 8, d += 8, s += 8) storePixels8(d, op(loadPixels8(d), loadPixels8(s)));
    if (n >= 4) {
        storePixels4(d, op(loadPixels4(d), loadPixels4(s)));
        n -= 4;
        d += 4;
        s += 4;
    }
    for (; n > 0; --n, ++d, ++s) *d = op(*d, *s);
}
#endif

// One operation from a one-pixel and a four-pixel form.
template <class... Forms>
struct Overload : Forms... {
    using Forms::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisers (clang 14).
template <class... Forms>
Overload(Forms...) -> Overload<Forms...>;

// d = op(d) for n pixels; n <= 0 does nothing.
template <class Op>
inline void transformPixels(uint32_t* d, int n, Op op)
{
#ifdef MORVANE_AVX2_PATH
    if constexpr (WiderTransform<Op>) {
        if (widerPixelPath()) return transformPixelsWider(d, n, op);
    }
#endif
#ifdef __SSE2__
    if constexpr (WideTransform<Op>) {
        if (widePixelPath())
            for (; n >= 4; n -= 4, d += 4) storePixels4(d, op(loadPixels4(d)));
    }
#endif
    for (; n > 0; --n, ++d) *d = op(*d);
}

// d = op(d, s) for n pixel pairs; n <= 0 does nothing. s is read before d is written, four or
// eight at a time on the wide paths, so s may equal d but not overlap it otherwise.
template <class Op>
inline void combinePixels(uint32_t* d, const uint32_t* s, int n, Op op)
{
#ifdef MORVANE_AVX2_PATH
    if constexpr (WiderCombine<Op>) {
        if (widerPixelPath()) return combinePixelsWider(d, s, n, op);
    }
#endif
#ifdef __SSE2__
    if constexpr (WideCombine<Op>) {
        if (widePixelPath())
            for (; n >= 4; n -= 4, d += 4, s += 4) storePixels4(d, op(loadPixels4(d), loadPixels4(s)));
    }
#endif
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
