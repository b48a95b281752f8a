/*
 * Cuts the image into block-sized squares, starting at the top-left. averageSquare then fills each
 * square with the truncated mean of its red, green and blue sums. Alpha comes out 0 because the
 * colour is built from those three channels alone.
 */
#include "core/pixelate.h"

#include "core/pixel_ops.h"

#include <algorithm>

namespace {

void averageSquare(uint32_t* topLeft, int pitch, int w, int h)
{
    // 64-bit sums cannot overflow however many pixels a square holds.
    int64_t sr = 0, sg = 0, sb = 0;
    const uint32_t* row = topLeft;
    for (int rows = h; rows > 0; --rows, row += pitch) {
        for (const uint32_t* p = row; p != row + w; ++p) {
            sr += redOf(*p);
            sg += greenOf(*p);
            sb += blueOf(*p);
        }
    }
    // n is never 0, since pixelate hands over w and h of at least 1.
    const int64_t n = int64_t {w} * h;
    const uint32_t colour = static_cast<uint32_t>(((sr / n) << 16) + ((sg / n) << 8) + sb / n);
    uint32_t* out = topLeft;
    for (int rows = h; rows > 0; --rows, out += pitch) std::fill_n(out, w, colour);
}

} // namespace

void pixelate(uint32_t* pixels, int width, int height, int block)
{
    if (block <= 0 || width <= 0 || height <= 0) return;
    // Squares cut by an edge shrink. For width 10 and block 4, the columns start at 0, 4 and 8,
    // with widths 4, 4 and 2.
    for (int64_t by = 0; by < height; by += block) {
        const int h = static_cast<int>(std::min<int64_t>(block, height - by));
        for (int64_t bx = 0; bx < width; bx += block) {
            const int w = static_cast<int>(std::min<int64_t>(block, width - bx));
            // by * width is computed in 64 bits, so large images index without int overflow.
            averageSquare(pixels + by * width + bx, width, w, h);
        }
    }
}
