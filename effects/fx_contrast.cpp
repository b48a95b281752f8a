#include "effects/fx_contrast.h"

#include "core/float_to_int.h"
#include "core/pixel_loops.h"
#include "core/pixel_ops.h"
#include "core/trig.h"
#include "effects/frame_target.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

// Channel values from upper up become 255, up to lower 0; k = tan(parameter).
struct CurveEnds {
    int upper;
    int lower;
};

CurveEnds curveEnds(float k) { return {truncateToInt(128 * k + 128), truncateToInt(128 - 128 * k)}; }

// The line's numbers as the vector loops take them.
struct LineSteps {
    int16_t multiplier;
    int preShift;     // (c - 128) << 8 shifted right by this gives (c - 128) << (16 - shift)
    int8_t fullAbove; // c - 128 above this gives 255
};

// The curve with its stretch in fixed point instead of a float quotient: channel c gives 255 from
// upper up (upper held to 1..256), else ((c - 128) * multiplier >> shift) + 128 clamped to 0..255.
// Below lower the line itself falls to 0 or under for the usual curves. Rounding can differ from
// the division, so the line only stands in for the curve where it gives all 256 of its values. A
// shift of 8 or more lets 16-bit lanes take the product's high half: (c - 128) << (16 - shift)
// still fits them.
class CurveLine {
public:
    CurveLine(float k, CurveEnds ends) : fullFrom(std::clamp(ends.upper, 1, 256))
    {
        // The widest shift whose multiplier still fits 16 bits.
        const double slope = 1.0 / k;
        if (!std::isfinite(slope)) return;
        for (shift = kMaxShift; shift >= kMinShift; --shift) {
            const double m = std::nearbyint(std::ldexp(slope, shift));
            if (std::fabs(m) <= kMaxMultiplier) {
                multiplier = static_cast<int>(m);
                return;
            }
        }
    }

    bool matches(const std::array<uint8_t, 256>& table) const
    {
        if (shift < kMinShift) return false;
        for (int c = 0; c < 256; ++c)
            if (at(c) != table[c]) return false;
        return true;
    }

    LineSteps steps() const
    {
        return {static_cast<int16_t>(multiplier), shift - kMinShift, static_cast<int8_t>(fullFrom - 129)};
    }

private:
    static constexpr int kMaxShift = 14;
    static constexpr int kMinShift = 8;
    static constexpr int kMaxMultiplier = 32767;

    int fullFrom;
    int multiplier = 0;
    int shift = -1;

    int at(int c) const
    {
        if (c >= fullFrom) return 255;
        return std::clamp(((c - 128) * multiplier >> shift) + 128, 0, 255);
    }
};

#ifdef __SSE2__
// CurveLine's value for every channel of four pixels, alpha 0. Channels go as c - 128 in signed
// bytes: the signed pack clamps the line to -128..127 and flipping the top bit adds 128 back.
class WideLine {
public:
    explicit WideLine(LineSteps s)
        : multiplier(_mm_set1_epi16(s.multiplier)), preShift(_mm_cvtsi32_si128(s.preShift)),
          fullAbove(_mm_set1_epi8(s.fullAbove))
    {}

    Pixels4 operator()(Pixels4 p) const
    {
        const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
        const __m128i centred = _mm_xor_si128(p, flip);
        const __m128i zero = _mm_setzero_si128();
        const __m128i lo = eight(_mm_unpacklo_epi8(zero, centred));
        const __m128i hi = eight(_mm_unpackhi_epi8(zero, centred));
        const __m128i line = _mm_xor_si128(_mm_packs_epi16(lo, hi), flip);
        return clearAlpha(_mm_or_si128(line, _mm_cmpgt_epi8(centred, fullAbove)));
    }

private:
    __m128i multiplier;
    __m128i preShift;
    __m128i fullAbove;

    // The line less 128 for eight channels given as (c - 128) << 8.
    __m128i eight(__m128i x) const { return _mm_mulhi_epi16(_mm_sra_epi16(x, preShift), multiplier); }
};

// WideLine eight pixels a step over the first n - n % 8 pixels; gives how many it did.
MORVANE_AVX2 int widerLine(uint32_t* p, int n, LineSteps s)
{
    const __m256i multiplier = _mm256_set1_epi16(s.multiplier);
    const __m128i preShift = _mm_cvtsi32_si128(s.preShift);
    const __m256i fullAbove = _mm256_set1_epi8(s.fullAbove);
    const __m256i flip = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* at = reinterpret_cast<__m256i*>(p + i);
        const __m256i centred = _mm256_xor_si256(_mm256_loadu_si256(at), flip);
        // Unpacking and packing both stay within each 128-bit half, so pixel order holds.
        const __m256i lo =
            _mm256_mulhi_epi16(_mm256_sra_epi16(_mm256_unpacklo_epi8(zero, centred), preShift), multiplier);
        const __m256i hi =
            _mm256_mulhi_epi16(_mm256_sra_epi16(_mm256_unpackhi_epi8(zero, centred), preShift), multiplier);
        const __m256i line = _mm256_xor_si256(_mm256_packs_epi16(lo, hi), flip);
        const __m256i full = _mm256_cmpgt_epi8(centred, fullAbove);
        _mm256_storeu_si256(at, _mm256_and_si256(_mm256_or_si256(line, full), rgb));
    }
    return i;
}
#endif

} // namespace

std::array<uint8_t, 256> FX_Contrast::curve() const
{
    const float k = tanSingle(parameter);
    const CurveEnds ends = curveEnds(k);
    std::array<uint8_t, 256> table;
    // The clamps are tested first, so k = 0 (upper = lower = 128) never reaches the division.
    for (int i = 0; i < 256; ++i) {
        if (i >= ends.upper)
            table[i] = 255;
        else if (i <= ends.lower)
            table[i] = 0;
        else
            table[i] = static_cast<uint8_t>(truncateToInt((i - 128) / k + 128));
    }
    return table;
}

void FX_Contrast::render()
{
    if (!targetHoldsFrame(*this)) return;
    const std::array<uint8_t, 256> t = curve();
    const auto plain = [&t](uint32_t p) {
        return static_cast<uint32_t>(t[redOf(p)]) << 16 | static_cast<uint32_t>(t[greenOf(p)]) << 8 | t[blueOf(p)];
    };
#ifdef __SSE2__
    const float k = tanSingle(parameter);
    const CurveLine line(k, curveEnds(k));
    if (widePixelPath() && line.matches(t)) {
        const int done = widerPixelPath() ? widerLine(target->pixels, count, line.steps()) : 0;
        transformPixels(target->pixels + done, count - done, Overload {plain, WideLine(line.steps())});
        return;
    }
#endif
    transformPixels(target->pixels, count, plain);
}
