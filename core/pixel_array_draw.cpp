/*
 * Drawing passes on a PixelArray. Each checks sizes, then forwards to the free blit, blur and
 * mosaic routines with a fixed radius and tile size.
 */
#include "core/box_blur.h"
#include "core/luminance_mosaic.h"
#include "core/pixel_array.h"
#include "core/sprite_blit.h"

namespace {

constexpr int kBlurRadius = 8;
constexpr int kTileSize = 16;

} // namespace

void PixelArray::blit(int x, int y, const PixelArray* source)
{
    if (source == nullptr) return;
    blitClipped(pixels, width, height, x, y, source->pixels, source->width, source->height);
}

void PixelArray::blurInto(PixelArray& target) const
{
    if (target.count < count) return;
    boxBlur(pixels, target.pixels, width, height, kBlurRadius);
}

void PixelArray::luminanceMosaic(const PixelArray& source, PixelArray** tiles)
{
    // The global-scope call below is needed because this member's name hides the free function.
    if (source.count < count) return;
    ::luminanceMosaic(pixels, width, height, tiles, kTileSize, kTileSize, source.pixels);
}
