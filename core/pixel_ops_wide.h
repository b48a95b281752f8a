#pragma once
// Four-pixel forms of the per-pixel functions of pixel_ops.h, for the SSE2 loops. Each gives, for
// every pixel of the four, the bytes its one-pixel form gives.
#ifdef __SSE2__
#include <emmintrin.h>

#include <cstdint>

using Pixels4 = __m128i;

inline Pixels4 loadPixels4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void storePixels4(uint32_t* p, Pixels4 v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Per byte: min(a + b, 255).
inline Pixels4 addSaturated(Pixels4 a, Pixels4 b) { return _mm_adds_epu8(a, b); }
inline Pixels4 addSaturated(Pixels4 a, uint32_t b) { return _mm_adds_epu8(a, _mm_set1_epi32(static_cast<int>(b))); }
// Per byte: max(a - b, 0).
inline Pixels4 subSaturated(Pixels4 a, Pixels4 b) { return _mm_subs_epu8(a, b); }
inline Pixels4 subSaturated(Pixels4 a, uint32_t b) { return _mm_subs_epu8(a, _mm_set1_epi32(static_cast<int>(b))); }

// Alpha bytes cleared.
inline Pixels4 clearAlpha(Pixels4 v) { return _mm_and_si128(v, _mm_set1_epi32(0x00FFFFFF)); }

// Per channel (red, green, blue): (s * level) >> 8, level in 0..255; alpha 0.
inline Pixels4 scaleChannels(Pixels4 s, uint32_t level)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i l = _mm_set1_epi16(static_cast<short>(level));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), l), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), l), 8);
    return clearAlpha(_mm_packus_epi16(lo, hi));
}

// blendByAlpha of four pixels. Each pixel's 32 bits hold two 16-bit lanes: blue and red as they
// lie, green shifted down (alpha beside it, masked off at the end). Every sum stays below
// 255 * 255 + 1, so unsigned 16 bits hold it; no byte is unpacked or packed.
inline Pixels4 blendByAlpha(Pixels4 d, Pixels4 s, int cover)
{
    const __m128i blueRed = _mm_set1_epi32(0x00FF00FF);
    const __m128i sGreen = _mm_srli_epi16(s, 8);
    // Each pixel's alpha (its high lane of sGreen) into both of its lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sGreen, 0xF5), 0xF5);
    // 255 - f = max(alpha - (cover - 255), 0), cover - 255 being at least 0.
    const __m128i sf = _mm_subs_epu16(alpha, _mm_set1_epi16(static_cast<short>(cover - 255)));
    const __m128i f = _mm_sub_epi16(blueRed, sf);
    const __m128i rb =
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(s, blueRed), sf), _mm_mullo_epi16(_mm_and_si128(d, blueRed), f));
    const __m128i g = _mm_add_epi16(_mm_mullo_epi16(sGreen, sf), _mm_mullo_epi16(_mm_srli_epi16(d, 8), f));
    return _mm_or_si128(_mm_srli_epi16(rb, 8), _mm_and_si128(g, _mm_set1_epi32(0x0000FF00)));
}

// Per channel (red, green, blue): (a + b) >> 1; alpha 0. The rounding-up average less the bit
// it rounded in.
inline Pixels4 averageChannels(Pixels4 a, Pixels4 b)
{
    const __m128i odd = _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1));
    return clearAlpha(_mm_sub_epi8(_mm_avg_epu8(a, b), odd));
}
#endif
