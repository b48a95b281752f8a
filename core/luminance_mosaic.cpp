#include "core/luminance_mosaic.h"

#include "core/pixel_ops.h"
#include "core/sprite_blit.h"

namespace {

// Fixed to the 512 x 384 frame, whatever the picture's size.
constexpr int kCellsEndX = 496;
constexpr int kCellsEndY = 368;
constexpr int kCell = 16;

int tileIndex(uint32_t s)
{
    // Double precision, red and green terms summed first.
    const int y = static_cast<int>(redOf(s) * 0.3 + greenOf(s) * 0.59 + blueOf(s) * 0.11);
    return y < 64 ? 0 : y < 128 ? 1 : y < 192 ? 2 : 3;
}

} // namespace

void luminanceMosaic(uint32_t* dst, int width, int height, PixelArray** tiles, int tileW, int tileH,
                     const uint32_t* src)
{
    if (tiles == nullptr) return;
    // The centre sample is read at (cx + 8, cy + 8): a smaller picture has fewer cells.
    for (int cy = 0; cy < kCellsEndY && cy + kCell / 2 < height; cy += kCell) {
        for (int cx = 0; cx < kCellsEndX && cx + kCell / 2 < width; cx += kCell) {
            const uint32_t s = src[int64_t {cy + kCell / 2} * width + cx + kCell / 2];
            blitTintedArray(dst, width, height, cx, cy, tiles[tileIndex(s)], tileW, tileH, s);
        }
    }
}
