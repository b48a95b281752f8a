#include "scene3d/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

uint32_t* Bitmap::create(int w, int h)
{
    release();
    width = w;
    height = h;
    // A size with no pixels, or more than an int counts, gets an empty block.
    const int64_t n = static_cast<int64_t>(w) * h;
    count = n > 0 && n <= INT32_MAX ? static_cast<int>(n) : 0;
    pixels = new uint32_t[static_cast<size_t>(count)];
    return pixels;
}

Bitmap* Bitmap::init(int w, int h)
{
    create(w, h);
    return this;
}

void Bitmap::release()
{
    delete[] pixels;
    pixels = nullptr;
}

void Bitmap::fill(uint32_t colour)
{
    for (int i = count - 1; i >= 0; i--) pixels[i] = colour;
}

void Bitmap::loadRawTGA(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return;
    uint8_t header[18];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) {
        std::fclose(file);
        return;
    }
    const int w = header[12] | header[13] << 8;
    const int h = header[14] | header[15] << 8;
    // Up to 65535 x 65535 in the header: a count past int is refused, the bitmap kept.
    if (static_cast<int64_t>(w) * h > INT32_MAX) {
        std::fclose(file);
        return;
    }
    create(w, h);
    // No identification field is skipped: the pixel data is taken to follow the header.
    const size_t got = std::fread(pixels, 4, static_cast<size_t>(count), file);
    std::fill(pixels + got, pixels + count, 0u);
    std::fclose(file);
    for (int top = 0, bottom = h - 1; top < bottom; top++, bottom--)
        std::swap_ranges(pixels + top * w, pixels + (top + 1) * w, pixels + bottom * w);
}
