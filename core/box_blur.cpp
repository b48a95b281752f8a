/*
 * Blurs a 32-bit picture with a box kernel in two passes over one process-wide state: the row pass
 * averages each row's red, green and blue into three int planes, and the column pass averages
 * those planes down each column into the output. initBoxBlur must size the state before boxBlur,
 * which refuses shapes larger than it.
 */
#include "core/box_blur.h"

#include "core/pixel_ops.h"

#include <algorithm>
#include <vector>

namespace {

struct BoxBlurState {
    std::vector<int32_t> addIndex;         // per position: the pixel entering the window
    std::vector<int32_t> removeIndex;      // per position: the pixel leaving it
    std::vector<int32_t> divide;           // entry i: i / (2r + 1)
    std::vector<int32_t> red, green, blue; // the horizontal pass's averages
};

BoxBlurState state;

// One call's picture and radius: at most the sizes of the last init, so it stays inside the state.
struct BlurShape {
    int width;
    int height;
    int radius;
};

bool fitsState(const BlurShape& b, const BoxBlurState& s)
{
    const int64_t span = std::max(b.width, b.height);
    const int64_t planes = int64_t {b.width} * b.height;
    // The largest channel sum is 255 x (2r + 1), so the divide table needs 256 x (2r + 1) entries;
    // r = 1 gives 768, and div[765] = 255.
    const int64_t sums = 256 * (2 * int64_t {b.radius} + 1);
    return span <= static_cast<int64_t>(s.addIndex.size()) && planes <= static_cast<int64_t>(s.red.size()) &&
           sums <= static_cast<int64_t>(s.divide.size());
}

void blurRows(const uint32_t* src, const BlurShape& b, BoxBlurState& s)
{
    const int w = b.width;
    const int r = b.radius;
    for (int x = 0; x < w; ++x) {
        // Each position emits its sum first and then slides: pixel x + r + 1 enters and x - r
        // leaves, both clamped to the row. For w = 5, r = 1 the entering pixels are 2,3,4,4,4 and
        // the leaving ones 0,0,1,2,3; the last slide is never used.
        s.addIndex[x] = std::min(x + r + 1, w - 1);
        s.removeIndex[x] = std::max(x - r, 0);
    }
    const int32_t* div = s.divide.data();
    for (int row = 0; row < b.height; ++row) {
        const uint32_t* in = src + int64_t {row} * w;
        int sr = 0, sg = 0, sb = 0;
        // The first window, centred on column 0, repeats the edge pixel for the r places left of
        // the row and clamps on the right when r reaches the width.
        for (int i = -r; i <= r; ++i) {
            const uint32_t p = in[std::min(w - 1, std::max(i, 0))];
            sr += redOf(p);
            sg += greenOf(p);
            sb += blueOf(p);
        }
        int32_t* outR = s.red.data() + int64_t {row} * w;
        int32_t* outG = s.green.data() + int64_t {row} * w;
        int32_t* outB = s.blue.data() + int64_t {row} * w;
        const int32_t* add = s.addIndex.data();
        const int32_t* remove = s.removeIndex.data();
        for (int n = w; n > 0; --n) {
            *outR++ = div[sr];
            *outG++ = div[sg];
            *outB++ = div[sb];
            const uint32_t in1 = in[*add++];
            const uint32_t out1 = in[*remove++];
            sr += redOf(in1) - redOf(out1);
            sg += greenOf(in1) - greenOf(out1);
            sb += blueOf(in1) - blueOf(out1);
        }
    }
}

void blurColumns(uint32_t* dst, const BlurShape& b, BoxBlurState& s)
{
    const int w = b.width;
    const int h = b.height;
    const int r = b.radius;
    // Row offsets this time.
    for (int y = 0; y < h; ++y) {
        s.addIndex[y] = std::min(y + r + 1, h - 1) * w;
        s.removeIndex[y] = std::max(y - r, 0) * w;
    }
    const int32_t* div = s.divide.data();
    for (int x = 0; x < w; ++x) {
        const int32_t* pr = s.red.data() + x;
        const int32_t* pg = s.green.data() + x;
        const int32_t* pb = s.blue.data() + x;
        int sr = 0, sg = 0, sb = 0;
        for (int i = -r; i <= r; ++i) {
            // The bottom clamp matters only for a radius not smaller than the height.
            const int64_t at = int64_t {std::min(h - 1, std::max(i, 0))} * w;
            sr += pr[at];
            sg += pg[at];
            sb += pb[at];
        }
        uint32_t* out = dst + x;
        const int32_t* add = s.addIndex.data();
        const int32_t* remove = s.removeIndex.data();
        // The column pass reads only the planes, never src, so dst may be the same buffer as src.
        for (int n = h; n > 0; --n, out += w, ++add, ++remove) {
            *out = 0xFF000000u + (static_cast<uint32_t>(div[sr]) << 16) + (static_cast<uint32_t>(div[sg]) << 8) +
                   static_cast<uint32_t>(div[sb]);
            sr += pr[*add] - pr[*remove];
            sg += pg[*add] - pg[*remove];
            sb += pb[*add] - pb[*remove];
        }
    }
}

} // namespace

void initBoxBlur(int width, int height, int radius)
{
    const size_t w = static_cast<size_t>(std::max(width, 0));
    const size_t h = static_cast<size_t>(std::max(height, 0));
    const size_t span = std::max(w, h);
    const size_t planes = w * h;
    const int64_t d = 2 * int64_t {radius} + 1;
    state.addIndex.assign(span, 0);
    state.removeIndex.assign(span, 0);
    // A radius below 1 leaves the table empty, so every later boxBlur fails fitsState until an
    // init with a radius of at least 1.
    state.divide.assign(radius >= 1 ? static_cast<size_t>(256) * static_cast<size_t>(d) : 0, 0);
    // Integer division gives the rounded-down average: with d = 3, entries 6, 7 and 8 all give 2.
    for (size_t i = 0; i < state.divide.size(); ++i) state.divide[i] = static_cast<int32_t>(i / static_cast<size_t>(d));
    state.red.assign(planes, 0);
    state.green.assign(planes, 0);
    state.blue.assign(planes, 0);
}

void freeBoxBlur() {}

void boxBlur(const uint32_t* src, uint32_t* dst, int width, int height, int radius)
{
    if (radius < 1 || width <= 0 || height <= 0) return;
    // A larger size or radius than the last init would read past the tables and planes.
    const BlurShape shape {width, height, radius};
    if (!fitsState(shape, state)) return;
    blurRows(src, shape, state);
    blurColumns(dst, shape, state);
}
