#include "tools/image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tools {

Image makeImage(int width, int height, uint32_t fill)
{
    return Image{width, height, std::vector<uint32_t>(size_t(width) * height, fill)};
}

// A surface over the image's own pixels, converted to format; none on failure.
static SDL_Surface* convertedSurface(const Image& image, uint32_t format)
{
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()),
        image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!view)
        return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(view, format, 0);
    SDL_FreeSurface(view);
    return out;
}

bool savePng(const std::string& path, const Image& image, bool withAlpha)
{
    SDL_Surface* s = convertedSurface(image, withAlpha ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveJpeg(const std::string& path, const Image& image, int quality)
{
    SDL_Surface* s = convertedSurface(image, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace tools
