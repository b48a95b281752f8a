#include "core/pixel_array.h"

#include "core/image_loader.h"
#include "core/pixel_fill_blend.h"

#include <algorithm>

PixelArray::PixelArray(int width, int height)
{
    create(width, height);
    fill(0x000000FF);
}

PixelArray::~PixelArray() { delete[] pixels; }

uint32_t* PixelArray::create(int width, int height)
{
    this->width = width;
    this->height = height;
    count = width * height;
    // A negative or zero count gets no storage, so every walk over count does nothing.
    pixels = count > 0 ? new uint32_t[count] : nullptr;
    return pixels;
}

void PixelArray::fill(uint32_t colour) { fillPixels(pixels, count, colour); }

void PixelArray::copyFrom(const PixelArray& source)
{
    copyPixels(pixels, source.pixels, std::min(count, source.count));
}

void PixelArray::load(const char* fileName) { loadImage(*this, fileName); }
