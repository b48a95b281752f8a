#pragma once
// Per-pixel operations as function objects for the loops of pixel_loops.h, taking one, four or
// eight pixels. The one- and four-pixel forms share a template; the eight-pixel form is spelled
// apart because only a function built for AVX2 may take and return AVX2 vectors: a template form
// instantiated for them would be baseline code, passing them in a way the AVX2 code does not.
#include "core/pixel_ops.h"
#include "core/pixel_ops_wide.h"
#include "core/pixel_ops_wider.h"

#include <cstdint>

// d = min(d + s, 255) per byte.
struct AddPixel {
    template <class P>
    P operator()(P d, P s) const
    {
        return addSaturated(d, s);
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return addSaturated(d, s); }
#endif
};

// d = max(d - s, 0) per byte.
struct SubPixel {
    template <class P>
    P operator()(P d, P s) const
    {
        return subSaturated(d, s);
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return subSaturated(d, s); }
#endif
};

// d = min(d + colour, 255) per byte.
struct AddColour {
    uint32_t colour;
    template <class P>
    P operator()(P d) const
    {
        return addSaturated(d, colour);
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d) const { return addSaturated(d, colour); }
#endif
};

// d = max(d - colour, 0) per byte.
struct SubColour {
    uint32_t colour;
    template <class P>
    P operator()(P d) const
    {
        return subSaturated(d, colour);
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d) const { return subSaturated(d, colour); }
#endif
};

// d = blendByAlpha(d, s, cover).
struct BlendByAlpha {
    int cover;
    template <class P>
    P operator()(P d, P s) const
    {
        return blendByAlpha(d, s, cover);
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return blendByAlpha(d, s, cover); }
#endif
};

// d = min(d + scaleChannels(s, level), 255) per byte; level in 0..255.
struct AddScaled {
    uint32_t level;
    template <class P>
    P operator()(P d, P s) const
    {
        return addSaturated(d, scaleChannels(s, level));
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return addSaturated(d, scaleChannels(s, level)); }
#endif
};

// d = max(d - scaleChannels(s, level), 0) per byte; level in 0..255.
struct SubScaled {
    uint32_t level;
    template <class P>
    P operator()(P d, P s) const
    {
        return subSaturated(d, scaleChannels(s, level));
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return subSaturated(d, scaleChannels(s, level)); }
#endif
};

// d = colour.
struct FillColour {
    uint32_t colour;
    uint32_t operator()(uint32_t) const { return colour; }
#ifdef __SSE2__
    Pixels4 operator()(Pixels4) const { return _mm_set1_epi32(static_cast<int>(colour)); }
#endif
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8) const { return _mm256_set1_epi32(static_cast<int>(colour)); }
#endif
};
