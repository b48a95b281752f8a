#include "effects/fx_radial_blur.h"

#include "core/float_to_int.h"
#include "core/pixel_ops.h"
#include "core/pixel_ops_wide.h"
#include "core/pixel_path.h"
#include "effects/frame_target.h"

#include <algorithm>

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
// streakPlain four columns a step. A group goes at once when no source inside it is averaged
// before it is read: the row is another one, or every source is the pixel itself, or every source
// lies in an earlier group.
template <int Step>
void streakWide(uint32_t* row, const uint32_t* srcRow, int start, const int* steps, int n, bool sameRow)
{
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const int first = steps[k];
        const int last = steps[k + 3];
        if (sameRow && last != 0 && first < 4) {
            streakPlain<Step>(row, srcRow, start, steps, k, k + 4);
            continue;
        }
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
    streakPlain<Step>(row, srcRow, start, steps, k, n);
}
#endif

} // namespace

FX_RadialBlur::FX_RadialBlur(int width, int height, int spare, float strength)
    : Effect(width, height), spare(spare), strength(strength), columnSteps(static_cast<size_t>(std::max(width, 0)))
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
    streakWide<1>(top, p + (j - dy) * w, cx, steps, n, dy == 0);
    streakWide<-1>(top, p + (j - dy) * w, cx - 1, steps, n, dy == 0);
    streakWide<-1>(bottom, p + (h - 1 - j + dy) * w, cx - 1, steps, n, dy == 0);
    streakWide<1>(bottom, p + (h - 1 - j + dy) * w, cx, steps, n, dy == 0);
#else
    blurRowPair(j, s);
#endif
}

void FX_RadialBlur::render()
{
    const int cy = height / 2;
    if (cy - 1 <= 0 || !targetHoldsFrame(*this)) return;
    // Within 0..1 every source lies between the pixel and the centre, so none is outside.
    float s = strength;
    if (!(s >= 0.0f)) s = 0.0f;
    if (s > 1.0f) s = 1.0f;
    if (widePixelPath() && halvesApart(s)) {
        for (int j = cy - 1; j >= 1; --j) blurRowPairWide(j, s);
    } else {
        for (int j = cy - 1; j >= 1; --j) blurRowPair(j, s);
    }
}
