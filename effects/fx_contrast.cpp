#include "effects/fx_contrast.h"

#include "core/float_to_int.h"
#include "core/pixel_loops.h"
#include "core/pixel_ops.h"
#include "core/trig.h"
#include "effects/frame_target.h"

#include <algorithm>
#include <cmath>

namespace {

// Channel values from upper up become 255, up to lower 0; k = tan(parameter).
struct CurveEnds {
    int upper;
    int lower;
};

CurveEnds curveEnds(float k) { return {truncateToInt(128 * k + 128), truncateToInt(128 - 128 * k)}; }

// The curve with its stretch in fixed point instead of a float quotient: channel c gives
// v = ((c - 128) * multiplier + 128 << shift) >> shift, held to 16 bits, with its low byte set from
// upper up, then clamped to 0..255. Below lower the line itself falls to 0 or under for the usual
// curves. Rounding can differ from the division, so the line only stands in for the curve where it
// gives all 256 of its values.
class CurveLine {
public:
    CurveLine(float k, CurveEnds ends) : ends(ends)
    {
        // The widest shift whose multiplier still fits 16 bits; 128 << shift must too, over 128.
        const double slope = 1.0 / k;
        if (!std::isfinite(slope)) return;
        for (shift = kMaxShift; shift >= 0; --shift) {
            const double m = std::nearbyint(std::ldexp(slope, shift));
            if (std::fabs(m) <= kMaxMultiplier) {
                multiplier = static_cast<int>(m);
                return;
            }
        }
        shift = 0;
    }

    bool matches(const std::array<uint8_t, 256>& table) const
    {
        for (int c = 0; c < 256; ++c)
            if (at(c) != table[c]) return false;
        return true;
    }

#ifdef __SSE2__
    // at() for every channel of four pixels, alpha 0.
    Pixels4 operator()(Pixels4 p) const
    {
        const __m128i zero = _mm_setzero_si128();
        return clearAlpha(_mm_packus_epi16(eight(_mm_unpacklo_epi8(p, zero)), eight(_mm_unpackhi_epi8(p, zero))));
    }
#endif

private:
    static constexpr int kMaxShift = 14;
    static constexpr int kMaxMultiplier = 32767;

    CurveEnds ends;
    int multiplier = 0;
    int shift = 0;

    int at(int c) const
    {
        int v = std::clamp(((c - 128) * multiplier + (128 << shift)) >> shift, -32768, 32767);
        if (c >= ends.upper) v |= 0xFF;
        return std::clamp(v, 0, 255);
    }

#ifdef __SSE2__
    // Eight 16-bit channels. Each pairs with 128 for one multiply-add giving the 32-bit line, and
    // the saturating packs clamp. The upper end is compared with a limit held to 0..256, where it
    // still splits 0..255 the same way.
    __m128i eight(__m128i c) const
    {
        const __m128i centred = _mm_sub_epi16(c, _mm_set1_epi16(128));
        const __m128i pairs = _mm_set1_epi32(static_cast<int>((1u << shift) << 16 | static_cast<uint16_t>(multiplier)));
        const __m128i with128 = _mm_set1_epi16(128);
        const __m128i shiftBy = _mm_cvtsi32_si128(shift);
        const __m128i lo = _mm_sra_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(centred, with128), pairs), shiftBy);
        const __m128i hi = _mm_sra_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(centred, with128), pairs), shiftBy);
        const __m128i full = _mm_cmpgt_epi16(c, _mm_set1_epi16(static_cast<short>(std::clamp(ends.upper, 0, 256) - 1)));
        return _mm_or_si128(_mm_packs_epi32(lo, hi), _mm_srli_epi16(full, 8));
    }
#endif
};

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
        transformPixels(target->pixels, count, Overload {plain, line});
        return;
    }
#endif
    transformPixels(target->pixels, count, plain);
}
