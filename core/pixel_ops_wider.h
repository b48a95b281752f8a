#pragma once
// Eight-pixel forms of the per-pixel functions of pixel_ops.h, for the AVX2 loops. Each gives, for
// every pixel of the eight, the bytes its one-pixel form gives. They are built into every x86-64
// binary, marked for AVX2 alone, and only run once widerPixelPath() has said the processor has it.
// The AVX2 byte unpacks and packs work within each 128-bit half, so unpacking low and high and
// packing back returns every pixel to its place, as in the four-pixel forms.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define PIXEL_OPS_WIDER 1
// A function built for AVX2; callers must be too, or check widerPixelPath() first.
#define PIXELS_AVX2 __attribute__((target("avx2")))

#include <immintrin.h>

#include <cstdint>

using Pixels8 = __m256i;

PIXELS_AVX2 inline Pixels8 loadPixels8(const uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
PIXELS_AVX2 inline void storePixels8(uint32_t* p, Pixels8 v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Per byte: min(a + b, 255).
PIXELS_AVX2 inline Pixels8 addSaturated(Pixels8 a, Pixels8 b) { return _mm256_adds_epu8(a, b); }
PIXELS_AVX2 inline Pixels8 addSaturated(Pixels8 a, uint32_t b)
{
    return _mm256_adds_epu8(a, _mm256_set1_epi32(static_cast<int>(b)));
}
// Per byte: max(a - b, 0).
PIXELS_AVX2 inline Pixels8 subSaturated(Pixels8 a, Pixels8 b) { return _mm256_subs_epu8(a, b); }
PIXELS_AVX2 inline Pixels8 subSaturated(Pixels8 a, uint32_t b)
{
    return _mm256_subs_epu8(a, _mm256_set1_epi32(static_cast<int>(b)));
}

// Alpha bytes cleared.
PIXELS_AVX2 inline Pixels8 clearAlpha(Pixels8 v) { return _mm256_and_si256(v, _mm256_set1_epi32(0x00FFFFFF)); }

// Per channel (red, green, blue): (s * level) >> 8, level in 0..255; alpha 0.
PIXELS_AVX2 inline Pixels8 scaleChannels(Pixels8 s, uint32_t level)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i l = _mm256_set1_epi16(static_cast<short>(level));
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), l), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), l), 8);
    return clearAlpha(_mm256_packus_epi16(lo, hi));
}

// Four pixels as sixteen 16-bit lanes: (s * (255 - f) + d * f) >> 8 per lane, f taken per pixel
// as min(cover - alpha of s, 255). Every sum stays below 255 * 255 + 1, so unsigned 16 bits hold it.
PIXELS_AVX2 inline __m256i blendHalf(__m256i s, __m256i d, __m256i cover)
{
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i f = _mm256_min_epi16(_mm256_sub_epi16(cover, alpha), _mm256_set1_epi16(255));
    const __m256i sf = _mm256_sub_epi16(_mm256_set1_epi16(255), f);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, sf), _mm256_mullo_epi16(d, f)), 8);
}

// blendByAlpha of eight pixels.
PIXELS_AVX2 inline Pixels8 blendByAlpha(Pixels8 d, Pixels8 s, int cover)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c = _mm256_set1_epi16(static_cast<short>(cover));
    const __m256i lo = blendHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), c);
    const __m256i hi = blendHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), c);
    return clearAlpha(_mm256_packus_epi16(lo, hi));
}
#endif
