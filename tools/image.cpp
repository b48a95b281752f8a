/*
 * Writes Image pixels to PNG files through libpng and to JPEG files through SDL_image. For PNG,
 * the 0xAARRGGBB words are unpacked into RGB or RGBA byte rows and handed to libpng as row
 * pointers. For JPEG, the image's own buffer is wrapped as an ARGB8888 SDL surface, converted to
 * RGB24 and saved.
 */
#include "tools/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace tools {

Image makeImage(int width, int height, uint32_t fill)
{
    return Image {width, height, std::vector<uint32_t>(size_t(width) * height, fill)};
}

// A surface over the image's own pixels, converted to format; none on failure.
static SDL_Surface* convertedSurface(const Image& image, uint32_t format)
{
    // The view borrows the image's pixels with a pitch of width × 4 bytes. It is only read by the
    // conversion, which is why the const_cast is needed for SDL's non-const parameter.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(view, format, 0);
    // The converted surface holds its own pixels, so the view can be freed at once.
    SDL_FreeSurface(view);
    return out;
}

namespace {

// Rows of bytes in file order, RGB or RGBA.
std::vector<uint8_t> packedRows(const Image& image, bool withAlpha)
{
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> bytes(image.pixels.size() * channels);
    uint8_t* out = bytes.data();
    // 0x80FF2000 becomes the bytes FF 20 00, followed by 80 when alpha is kept.
    for (uint32_t p : image.pixels) {
        *out++ = static_cast<uint8_t>(p >> 16);
        *out++ = static_cast<uint8_t>(p >> 8);
        *out++ = static_cast<uint8_t>(p);
        if (withAlpha) *out++ = static_cast<uint8_t>(p >> 24);
    }
    return bytes;
}

bool writePng(std::FILE* file, const Image& image, bool withAlpha, const std::vector<uint8_t>& bytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is only created when the write struct exists, so one check covers both
    // failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const size_t stride = size_t(image.width) * (withAlpha ? 4 : 3);
    std::vector<png_const_bytep> rows(size_t(image.height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * stride;
    // libpng reports errors by jumping back here. The structs are then destroyed and the call
    // returns false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // The fastest deflate and one filter: the data set is remade often, its size matters little.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The row pointers point into bytes, which the caller keeps alive until the write finishes.
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool savePng(const std::string& path, const Image& image, bool withAlpha)
{
    const std::vector<uint8_t> bytes = packedRows(image, withAlpha);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = writePng(file, image, withAlpha, bytes);
    // The close result also counts, so a file that could not be flushed reports failure.
    return std::fclose(file) == 0 && written;
}

bool saveJpeg(const std::string& path, const Image& image, int quality)
{
    SDL_Surface* s = convertedSurface(image, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace tools
