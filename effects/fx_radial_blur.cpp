#include "effects/fx_radial_blur.h"

#include "core/float_to_int.h"
#include "core/pixel_ops.h"
#include "core/pixel_ops_wide.h"
#include "core/pixel_ops_wider.h"
#include "core/pixel_path.h"
#include "effects/frame_target.h"

#include <algorithm>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

// Half a row walked outward from column start, Step +1 to the right, -1 to the left: the pixel
// k columns out is averaged with the pixel steps[k] columns back toward the centre in srcRow.
// When srcRow is the row itself, a source may already have been averaged in this walk.
template <int Step>
void streakPlain(uint32_t* row, const uint32_t* srcRow, int start, const int* steps, int k, int end)
{
    for (; k < end; ++k) {
        const int pos = start + Step * k;
        row[pos] = averageChannels(row[pos], srcRow[pos - Step * steps[k]]);
    }
}

#ifdef __SSE2__
// streakPlain four columns a step over k..end, for a source row other than the row itself: no
// source is averaged in this walk.
template <int Step>
void streakWide(uint32_t* row, const uint32_t* srcRow, int start, const int* steps, int k, int end)
{
    for (; k + 4 <= end; k += 4) {
        const int first = steps[k];
        const int last = steps[k + 3];
        // Pixels and sources in memory order: to the left, k + 3 is the lowest address.
        const int low = Step > 0 ? start + k : start - k - 3;
        Pixels4 source;
        if (first == last) {
            source = loadPixels4(srcRow + low - Step * first);
        } else {
            const auto at = [&](int lane) {
                const int kk = Step > 0 ? k + lane : k + 3 - lane;
                return static_cast<int>(srcRow[low + lane - Step * steps[kk]]);
            };
            source = _mm_setr_epi32(at(0), at(1), at(2), at(3));
        }
        storePixels4(row + low, averageChannels(loadPixels4(row + low), source));
    }
    streakPlain<Step>(row, srcRow, start, steps, k, end);
}

// streakWide eight columns a step.
template <int Step>
MORVANE_AVX2 void streakWider(uint32_t* row, const uint32_t* srcRow, int start, const int* steps, int n)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const int first = steps[k];
        const int last = steps[k + 7];
        const int low = Step > 0 ? start + k : start - k - 7;
        const uint32_t* src = srcRow + low;
        __m256i source;
        if (first == last) {
            source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - Step * first));
        } else {
            // Lane i holds column k + i to the right, k + 7 - i to the left, and reads src[i -/+ step].
            __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(steps + k));
            if (Step < 0) s = _mm256_permutevar8x32_epi32(s, reversed);
            if (last - first == 1) {
                // Two steps, as along a gentle slope: two loads, each lane taking its own.
                const __m256i near = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - Step * first));
                const __m256i far = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - Step * last));
                source = _mm256_blendv_epi8(near, far, _mm256_cmpeq_epi32(s, _mm256_set1_epi32(last)));
            } else {
                const __m256i index = Step > 0 ? _mm256_sub_epi32(lanes, s) : _mm256_add_epi32(lanes, s);
                source = _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), index, 4);
            }
        }
        storePixels8(row + low, averageChannels(loadPixels8(row + low), source));
    }
    // The tail is SSE code: clear the upper halves first, which the compiler leaves dirty on a
    // tail call, or every SSE step after it pays for them.
    _mm256_zeroupper();
    streakWide<Step>(row, srcRow, start, steps, k, n);
}

// A 4 x 4 block of pixels turned over: lane i of vector j goes to lane j of vector i.
void transpose4(Pixels4& a, Pixels4& b, Pixels4& c, Pixels4& d)
{
    const __m128i ab0 = _mm_unpacklo_epi32(a, b);
    const __m128i ab1 = _mm_unpackhi_epi32(a, b);
    const __m128i cd0 = _mm_unpacklo_epi32(c, d);
    const __m128i cd1 = _mm_unpackhi_epi32(c, d);
    a = _mm_unpacklo_epi64(ab0, cd0);
    b = _mm_unpackhi_epi64(ab0, cd0);
    c = _mm_unpacklo_epi64(ab1, cd1);
    d = _mm_unpackhi_epi64(ab1, cd1);
}

constexpr int kReverse4 = 0x1B; // lanes 3, 2, 1, 0

// The four half rows of a pass whose rows read themselves, side by side: lane 0 top right, 1 top
// left, 2 bottom left, 3 bottom right. Each reads only itself and all share the column steps, so
// column k of all four goes at once in column order, its source the result kept for column
// k - steps[k] in results (n vectors). Nothing waits on a source written in part by a wider store.
void streakLanes(uint32_t* top, uint32_t* bottom, int cx, const int* steps, int n, Pixels4* results)
{
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        // Columns k..k+3 of each half row in column order: the left halves run down in memory.
        Pixels4 v[4] = {loadPixels4(top + cx + k), _mm_shuffle_epi32(loadPixels4(top + cx - 4 - k), kReverse4),
                        _mm_shuffle_epi32(loadPixels4(bottom + cx - 4 - k), kReverse4), loadPixels4(bottom + cx + k)};
        transpose4(v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i) {
            // Kept first, so a step of 0 reads the pixel itself.
            results[k + i] = v[i];
            v[i] = averageChannels(v[i], results[k + i - steps[k + i]]);
            results[k + i] = v[i];
        }
        transpose4(v[0], v[1], v[2], v[3]);
        storePixels4(top + cx + k, v[0]);
        storePixels4(top + cx - 4 - k, _mm_shuffle_epi32(v[1], kReverse4));
        storePixels4(bottom + cx - 4 - k, _mm_shuffle_epi32(v[2], kReverse4));
        storePixels4(bottom + cx + k, v[3]);
    }
    // The last columns one half row after another; their sources are in the rows by now.
    streakPlain<1>(top, top, cx, steps, k, n);
    streakPlain<-1>(top, top, cx - 1, steps, k, n);
    streakPlain<-1>(bottom, bottom, cx - 1, steps, k, n);
    streakPlain<1>(bottom, bottom, cx, steps, k, n);
}

// One half row read from another row, on the widest path there is.
template <int Step>
void streak(uint32_t* row, const uint32_t* srcRow, int start, const int* steps, int n)
{
    if (widerPixelPath())
        streakWider<Step>(row, srcRow, start, steps, n);
    else
        streakWide<Step>(row, srcRow, start, steps, 0, n);
}
#endif

// Whether all n pixels equal v; stops at the first that does not.
bool allPixelsEqual(const uint32_t* p, int n, uint32_t v)
{
    int i = 0;
#ifdef __SSE2__
    constexpr int kBlock = 16;
    const __m128i want = _mm_set1_epi32(static_cast<int>(v));
    for (; i + kBlock <= n; i += kBlock) {
        const __m128i a =
            _mm_or_si128(_mm_xor_si128(loadPixels4(p + i), want), _mm_xor_si128(loadPixels4(p + i + 4), want));
        const __m128i b =
            _mm_or_si128(_mm_xor_si128(loadPixels4(p + i + 8), want), _mm_xor_si128(loadPixels4(p + i + 12), want));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), _mm_setzero_si128())) != 0xFFFF) return false;
    }
#endif
    for (; i < n; ++i)
        if (p[i] != v) return false;
    return true;
}

} // namespace

FX_RadialBlur::FX_RadialBlur(int width, int height, int spare, float strength)
    : Effect(width, height), spare(spare), strength(strength), columnSteps(static_cast<size_t>(std::max(width, 0))),
      laneResults(static_cast<size_t>(std::max(width, 0)))
{
    setBlendMode(kBlendNone);
}

// Rows j and h - 1 - j: each pixel right of the centre and its mirror on the left, top then bottom.
void FX_RadialBlur::blurRowPair(int j, float s)
{
    const int cx = width / 2;
    const int cy = height / 2;
    const int w = width;
    const int h = height;
    uint32_t* p = target->pixels;
    const int dy = truncateToInt(s * (j - cy)); // <= 0
    uint32_t* top = p + j * w;
    const uint32_t* topSrc = p + (j - dy) * w;
    uint32_t* bottom = p + (h - 1 - j) * w;
    const uint32_t* bottomSrc = p + (h - 1 - j + dy) * w;
    for (int i = cx; i <= w - 2; ++i) {
        const int dx = truncateToInt(s * (i - cx + 1)); // >= 0
        const int mirror = w - 1 - i;
        top[i] = averageChannels(top[i], topSrc[i - dx]);
        top[mirror] = averageChannels(top[mirror], topSrc[mirror + dx]);
        bottom[mirror] = averageChannels(bottom[mirror], bottomSrc[mirror + dx]);
        bottom[i] = averageChannels(bottom[i], bottomSrc[i - dx]);
    }
}

// Whether the four half rows of a pass can be walked one after another: an even width, so no
// column is both halves, and every source on its own side of the centre.
bool FX_RadialBlur::halvesApart(float s)
{
    const int cx = width / 2;
    const int n = width - 1 - cx;
    if (width % 2 != 0 || n <= 0 || columnSteps.size() < static_cast<size_t>(n)) return false;
    for (int k = 0; k < n; ++k) {
        columnSteps[k] = truncateToInt(s * (k + 1));
        if (columnSteps[k] > k) return false;
    }
    return true;
}

void FX_RadialBlur::blurRowPairWide(int j, float s)
{
#ifdef __SSE2__
    const int cx = width / 2;
    const int cy = height / 2;
    const int w = width;
    const int h = height;
    const int dy = truncateToInt(s * (j - cy));
    // A pass whose top reads its bottom row, or the other way, keeps the interleaved order.
    if (j - dy == h - 1 - j || h - 1 - j + dy == j) {
        blurRowPair(j, s);
        return;
    }
    uint32_t* p = target->pixels;
    uint32_t* top = p + j * w;
    uint32_t* bottom = p + (h - 1 - j) * w;
    const int n = w - 1 - cx;
    const int* steps = columnSteps.data();
    if (dy == 0) {
        streakLanes(top, bottom, cx, steps, n, reinterpret_cast<Pixels4*>(laneResults.data()));
        return;
    }
    streak<1>(top, p + (j - dy) * w, cx, steps, n);
    streak<-1>(top, p + (j - dy) * w, cx - 1, steps, n);
    streak<-1>(bottom, p + (h - 1 - j + dy) * w, cx - 1, steps, n);
    streak<1>(bottom, p + (h - 1 - j + dy) * w, cx, steps, n);
#else
    blurRowPair(j, s);
#endif
}

// A picture of one colour with alpha 0 over all the rows the walk writes or reads (rows 1 to
// h - 2) averages to itself, as after a fill. The centre row is tried first: where a picture has
// anything, it is mostly there.
bool FX_RadialBlur::leftAlone() const
{
    const uint32_t* inside = target->pixels + width;
    const uint32_t colour = inside[0];
    if (colour >> 24 != 0) return false;
    return allPixelsEqual(target->pixels + (height / 2) * width, width, colour) &&
           allPixelsEqual(inside, (height - 2) * width, colour);
}

void FX_RadialBlur::render()
{
    const int cy = height / 2;
    if (cy - 1 <= 0 || !targetHoldsFrame(*this)) return;
    // Within 0..1 every source lies between the pixel and the centre, so none is outside.
    float s = strength;
    if (!(s >= 0.0f)) s = 0.0f;
    if (s > 1.0f) s = 1.0f;
    if (leftAlone()) return;
    if (widePixelPath() && halvesApart(s)) {
        for (int j = cy - 1; j >= 1; --j) blurRowPairWide(j, s);
    } else {
        for (int j = cy - 1; j >= 1; --j) blurRowPair(j, s);
    }
}
