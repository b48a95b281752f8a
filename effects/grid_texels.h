#pragma once
// What the grid expander's block mappers and shaded triangles share: 16.16 arithmetic that
// wraps at 32 bits instead of overflowing, the wrapping 256 x 256 texel lookup and the
// three ways a pixel is written.
#include "core/pixel_ops.h"
#include "core/pixel_ops_wide.h"
#include "core/pixel_ops_wider.h"
#include "core/pixel_path.h"

#include <cstdint>
#ifdef __SSE2__
#include <immintrin.h>
#endif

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

#ifdef __SSE2__
// Four texels at (u, v), each colour byte less its pixel's darkening (dark >> 16, 0..255),
// floored at 0; alpha 0.
inline Pixels4 shadedTexels4(__m128i u, __m128i v, __m128i dark, const uint32_t* texture)
{
    const __m128i index = _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 8), _mm_set1_epi32(0xFF00)),
                                       _mm_and_si128(_mm_srli_epi32(u, 16), _mm_set1_epi32(0xFF)));
    alignas(16) uint32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    const __m128i texels = _mm_setr_epi32(static_cast<int>(texture[at[0]]), static_cast<int>(texture[at[1]]),
                                          static_cast<int>(texture[at[2]]), static_cast<int>(texture[at[3]]));
    const __m128i k = _mm_srai_epi32(dark, 16);
    const __m128i k3 = _mm_or_si128(_mm_or_si128(k, _mm_slli_epi32(k, 8)), _mm_slli_epi32(k, 16));
    return _mm_subs_epu8(clearAlpha(texels), k3);
}

// The same for eight pixels, for the AVX2 loops. Bytes are moved rather than shifted and
// masked: the index is byte 2 of u and byte 2 of v side by side, and since the darkening is
// 0..255 its byte is byte 2 of dark, copied into the three colour bytes.
MORVANE_AVX2 inline __m256i shadedTexels8(__m256i u, __m256i v, __m256i dark, const uint32_t* texture)
{
    const __m256i pickIndex = _mm256_setr_epi8(0, 2, -1, -1, 4, 6, -1, -1, 8, 10, -1, -1, 12, 14, -1, -1, 0, 2, -1, -1,
                                               4, 6, -1, -1, 8, 10, -1, -1, 12, 14, -1, -1);
    const __m256i pickDark = _mm256_setr_epi8(2, 2, 2, -1, 6, 6, 6, -1, 10, 10, 10, -1, 14, 14, 14, -1, 2, 2, 2, -1, 6,
                                              6, 6, -1, 10, 10, 10, -1, 14, 14, 14, -1);
    // Per lane: u's bytes 2 and 3, then v's bytes 2 and 3.
    const __m256i uvHigh = _mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xAA);
    const __m256i index = _mm256_shuffle_epi8(uvHigh, pickIndex);
    alignas(32) uint32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    const __m256i texels = _mm256_setr_epi32(static_cast<int>(texture[at[0]]), static_cast<int>(texture[at[1]]),
                                             static_cast<int>(texture[at[2]]), static_cast<int>(texture[at[3]]),
                                             static_cast<int>(texture[at[4]]), static_cast<int>(texture[at[5]]),
                                             static_cast<int>(texture[at[6]]), static_cast<int>(texture[at[7]]));
    return subSaturated(clearAlpha(texels), _mm256_shuffle_epi8(dark, pickDark));
}
#endif

// d = s.
struct WriteCopy {
    static uint32_t apply(uint32_t, uint32_t s) { return s; }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4, Pixels4 s) { return s; }
    MORVANE_AVX2 static Pixels8 apply(Pixels8, Pixels8 s) { return s; }
#endif
};
// d = per byte min(d + s, 255).
struct WriteAdd {
    static uint32_t apply(uint32_t d, uint32_t s) { return addSaturated(d, s); }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4 d, Pixels4 s) { return addSaturated(d, s); }
    MORVANE_AVX2 static Pixels8 apply(Pixels8 d, Pixels8 s) { return addSaturated(d, s); }
#endif
};
// d = per byte max(d - s, 0).
struct WriteSub {
    static uint32_t apply(uint32_t d, uint32_t s) { return subSaturated(d, s); }
#ifdef __SSE2__
    static Pixels4 apply(Pixels4 d, Pixels4 s) { return subSaturated(d, s); }
    MORVANE_AVX2 static Pixels8 apply(Pixels8 d, Pixels8 s) { return subSaturated(d, s); }
#endif
};
