#pragma once
// What the grid expander's block mappers and shaded triangles share: 16.16 arithmetic that
// wraps at 32 bits instead of overflowing, the wrapping 256 x 256 texel lookup and the
// three ways a pixel is written.
#include "core/pixel_ops.h"
#include "core/pixel_ops_wide.h"

#include <cstdint>

// 16.16 fixed point: integer part in the upper 16 bits, fraction in the lower 16.
using fixed16 = int32_t;

// Coordinates outside the 16.16 range wrap instead of being undefined; the texel mask keeps
// every wrapped value inside the texture, so bad input gives a wrong texel, never a stray read.
inline fixed16 wrapAdd(fixed16 a, fixed16 b)
{
    return static_cast<fixed16>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline fixed16 wrapSub(fixed16 a, fixed16 b)
{
    return static_cast<fixed16>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// a << 16, keeping the low 32 bits.
inline fixed16 toFixed16(int a) { return static_cast<fixed16>(static_cast<uint32_t>(a) << 16); }

// texture[((v >> 16) & 255) * 256 + ((u >> 16) & 255)]: 256 texels per row whatever the
// texture's own width, both coordinates repeating every 256 texels.
inline uint32_t texelAt(const uint32_t* texture, fixed16 u, fixed16 v)
{
    return texture[((v >> 8) & 0xFF00) | ((u >> 16) & 0xFF)];
}

// d = s.
struct WriteCopy {
    static uint32_t apply(uint32_t, uint32_t s) { return s; }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4, Pixels4 s) { return s; }
#endif
};
// d = per byte min(d + s, 255).
struct WriteAdd {
    static uint32_t apply(uint32_t d, uint32_t s) { return addSaturated(d, s); }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4 d, Pixels4 s) { return addSaturated(d, s); }
#endif
};
// d = per byte max(d - s, 0).
struct WriteSub {
    static uint32_t apply(uint32_t d, uint32_t s) { return subSaturated(d, s); }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4 d, Pixels4 s) { return subSaturated(d, s); }
#endif
};
