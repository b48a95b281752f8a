#include "effects/fx_image.h"

#include "core/float_to_int.h"
#include "core/pixel_fill_blend.h"
#include "core/pixel_window.h"
#include "core/texture_list.h"
#include "effects/frame_target.h"

#include <cmath>
#include <cstdlib>

FX_Image::FX_Image(int width, int height, PixelArray* texture) : Effect(width, height)
{
    setKind(kKindImage);
    setBlendMode(kBlendCopy);
    if (texture != nullptr) {
        setTexture(texture);
        pickCrop(*texture);
    }
}

const PixelArray* FX_Image::source() const
{
    if (imageSequence == nullptr) return texture;
    if (imageSequence->count <= 0) return nullptr;
    // The start time is added to the image number, so a sequence starts part-way through.
    // Only the sum is rounded to float: rounding the product first can land a frame early.
    const float position = static_cast<float>(static_cast<double>(currentTime) * 25 + startTime);
    const float frame = static_cast<float>(std::fmod(static_cast<double>(position), imageSequence->count));
    return imageSequence->get(truncateToInt(frame));
}

void FX_Image::pickCrop(const PixelArray& src)
{
    // The remainders need a source at least the effect's size; a smaller one is never read
    // through a window (the window operations skip it).
    if (src.width < width || src.height < height) {
        cropX = 0;
        cropY = 0;
        return;
    }
    cropX = std::rand() % (src.width - width + 1);
    cropY = std::rand() % (src.height - height + 1);
}

void FX_Image::render()
{
    const PixelArray* src = source();
    if (src == nullptr || src->pixels == nullptr || !targetHoldsFrame(*this)) return;
    if (randomCrop) pickCrop(*src);
    uint32_t* dst = target->pixels;
    if (src->width == width && src->height == height) {
        switch (blendMode) {
        case kBlendLevel: blendPixelsLevel(dst, src->pixels, count, value); break;
        case kBlendAdd: addPixels(dst, src->pixels, count); break;
        case kBlendSubtract: subPixels(dst, src->pixels, count); break;
        case kBlendCopy: copyPixels(dst, src->pixels, count); break;
        default: break;
        }
        return;
    }
    // The level blend exists only for a source of the effect's size.
    switch (blendMode) {
    case kBlendAdd: addWindow(dst, width, height, cropX, cropY, src->pixels, src->width, src->height); break;
    case kBlendSubtract: subWindow(dst, width, height, cropX, cropY, src->pixels, src->width, src->height); break;
    case kBlendCopy: copyWindow(dst, width, height, cropX, cropY, src->pixels, src->width, src->height); break;
    default: break;
    }
}
