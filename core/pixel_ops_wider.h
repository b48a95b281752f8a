#pragma once
// Eight-pixel forms of the per-pixel functions of pixel_ops.h, for the AVX2 loops. Each gives, for
// every pixel of the eight, the bytes its one-pixel form gives. They are built into every x86-64
// binary, marked for AVX2 alone, and only run once widerPixelPath() has said the processor has it.
// The AVX2 byte unpacks and packs work within each 128-bit half, so unpacking low and high and
// packing back returns every pixel to its place, as in the four-pixel forms.
#include "core/pixel_path.h"
#ifdef MORVANE_AVX2_PATH

#include <immintrin.h>

#include <cstdint>

using Pixels8 = __m256i;

MORVANE_AVX2 inline Pixels8 loadPixels8(const uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
MORVANE_AVX2 inline void storePixels8(uint32_t* p, Pixels8 v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Per byte: min(a + b, 255).
MORVANE_AVX2 inline Pixels8 addSaturated(Pixels8 a, Pixels8 b) { return _mm256_adds_epu8(a, b); }
MORVANE_AVX2 inline Pixels8 addSaturated(Pixels8 a, uint32_t b)
{
    return _mm256_adds_epu8(a, _mm256_set1_epi32(static_cast<int>(b)));
}
// Per byte: max(a - b, 0).
MORVANE_AVX2 inline Pixels8 subSaturated(Pixels8 a, Pixels8 b) { return _mm256_subs_epu8(a, b); }
MORVANE_AVX2 inline Pixels8 subSaturated(Pixels8 a, uint32_t b)
{
    return _mm256_subs_epu8(a, _mm256_set1_epi32(static_cast<int>(b)));
}

// Alpha bytes cleared.
MORVANE_AVX2 inline Pixels8 clearAlpha(Pixels8 v) { return _mm256_and_si256(v, _mm256_set1_epi32(0x00FFFFFF)); }

// Per channel (red, green, blue): (s * level) >> 8, level in 0..255; alpha 0.
MORVANE_AVX2 inline Pixels8 scaleChannels(Pixels8 s, uint32_t level)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i l = _mm256_set1_epi16(static_cast<short>(level));
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), l), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), l), 8);
    return clearAlpha(_mm256_packus_epi16(lo, hi));
}

// averageChannels of eight pixels: the rounding-up average less the bit it rounded in.
MORVANE_AVX2 inline Pixels8 averageChannels(Pixels8 a, Pixels8 b)
{
    const __m256i odd = _mm256_and_si256(_mm256_xor_si256(a, b), _mm256_set1_epi8(1));
    return clearAlpha(_mm256_sub_epi8(_mm256_avg_epu8(a, b), odd));
}

// blendByAlpha of eight pixels. Each pixel's 32 bits hold two 16-bit lanes: blue and red as they
// lie, green shifted down (alpha beside it, masked off at the end). Every sum stays below
// 255 * 255 + 1, so unsigned 16 bits hold it; no byte is unpacked or packed.
MORVANE_AVX2 inline Pixels8 blendByAlpha(Pixels8 d, Pixels8 s, int cover)
{
    const __m256i blueRed = _mm256_set1_epi32(0x00FF00FF);
    // Each pixel's alpha byte into both of its lanes, the high bytes zero.
    const __m256i alphaTwice = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3,
                                                -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i alpha = _mm256_shuffle_epi8(s, alphaTwice);
    // 255 - f = max(alpha - (cover - 255), 0), cover - 255 being at least 0.
    const __m256i sf = _mm256_subs_epu16(alpha, _mm256_set1_epi16(static_cast<short>(cover - 255)));
    const __m256i f = _mm256_sub_epi16(blueRed, sf);
    const __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(s, blueRed), sf),
                                        _mm256_mullo_epi16(_mm256_and_si256(d, blueRed), f));
    const __m256i g = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), sf),
                                       _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), f));
    return _mm256_or_si256(_mm256_srli_epi16(rb, 8), _mm256_and_si256(g, _mm256_set1_epi32(0x0000FF00)));
}
#endif
