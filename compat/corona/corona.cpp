/*
 * Decodes an image file with SDL2_image, converts it to BGRA32 and copies the pixels into a
 * tightly packed CorImage. CorOpenImage frees each intermediate surface before returning and locks
 * the converted one around the copy. CorConvertImage accepts only the format that images already
 * hold, so it either passes the image through or deletes it. Allocation failures return none
 * instead of throwing.
 */
#include "compat/corona/corona.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <new>

namespace {

// Copies a 32-bit surface row by row, since its pitch may exceed width x 4.
CorImage* packSurface(const SDL_Surface* surface)
{
    CorImage* image = new (std::nothrow) CorImage;
    if (image == nullptr) return nullptr;
    const size_t w = static_cast<size_t>(surface->w);
    const size_t h = static_cast<size_t>(surface->h);
    image->data.reset(new (std::nothrow) uint32_t[w * h]);
    // An image with zero width or height needs no pixels, so a null buffer is only a failure when
    // w * h is non-zero.
    if (image->data == nullptr && w * h != 0) {
        delete image;
        return nullptr;
    }
    image->width = surface->w;
    image->height = surface->h;
    const auto* row = static_cast<const unsigned char*>(surface->pixels);
    uint32_t* out = image->data.get();
    // E.g. width 3 and pitch 16: each row copies 12 bytes and skips the 4 padding bytes.
    for (size_t y = h; y != 0; --y) {
        std::memcpy(out, row, w * 4);
        out += w;
        row += surface->pitch;
    }
    return image;
}

} // namespace

CorImage* CorOpenImage(const char* fileName, int fileFormat)
{
    // Only format detection is accepted. Any named format, or a null file name, gives none.
    if (fileName == nullptr || fileFormat != COR_FF_AUTODETECT) return nullptr;
    SDL_Surface* decoded = IMG_Load(fileName);
    if (decoded == nullptr) return nullptr;
    // BGRA32 is byte order in memory on every host; a source without alpha gets 255.
    SDL_Surface* bgra = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_BGRA32, 0);
    SDL_FreeSurface(decoded);
    if (bgra == nullptr) return nullptr;
    CorImage* image = nullptr;
    // The surface is locked before its pixels are read. If the lock fails, none is returned and
    // the surface is still freed.
    if (SDL_LockSurface(bgra) == 0) {
        image = packSurface(bgra);
        SDL_UnlockSurface(bgra);
    }
    SDL_FreeSurface(bgra);
    return image;
}

CorImage* CorConvertImage(CorImage* image, int pixelFormat)
{
    if (image == nullptr) return nullptr;
    if (pixelFormat != COR_PF_B8G8R8A8) {
        // The caller handed over ownership, so a refused format deletes the image.
        delete image;
        return nullptr;
    }
    return image;
}
