/*
 * Uploads a rectangle of an off-screen surface into one streaming texture held by the DirectDraw
 * object, then clears the renderer, copies that rectangle to the target rectangle and presents.
 * textureFor keeps the texture the size of the whole source surface, so a partial upload lands at
 * the same coordinates it has in the surface.
 */
#include "compat/ddraw/window_output.h"

#include "compat/ddraw/direct_draw_object.h"
#include "compat/ddraw/surface.h"

namespace {

// One streaming texture, remade only when the shown surface changes size.
bool textureFor(DirectDrawObject& object, int width, int height)
{
    // The texture is reused while the size matches and rebuilt on any size change.
    if (object.texture != nullptr && object.textureWidth == width && object.textureHeight == height) return true;
    if (object.texture != nullptr) SDL_DestroyTexture(object.texture);
    object.texture =
        SDL_CreateTexture(object.renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (object.texture == nullptr) return false;
    // The frame's alpha byte is not a coverage value: copy, never blend.
    SDL_SetTextureBlendMode(object.texture, SDL_BLENDMODE_NONE);
    object.textureWidth = width;
    object.textureHeight = height;
    return true;
}

SDL_Rect sdlRect(const RECT& r) { return SDL_Rect {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

} // namespace

HRESULT showOnWindow(DirectDrawObject& object, const IDirectDrawSurface7& source, const RECT& from, const RECT& to)
{
    if (object.renderer == nullptr) return DDERR_NOCOOPERATIVELEVELSET;
    if (!textureFor(object, source.width, source.height)) return DDERR_GENERIC;
    SDL_Rect sourceArea = sdlRect(from);
    SDL_Rect targetArea = sdlRect(to);
    // The upload starts at the top-left pixel of `from`, with the full surface row as pitch: width
    // 640 and `from` at (10, 20) give an offset of 20 × 640 + 10 = 12810 pixels, and a pitch of
    // 2560 bytes.
    const uint32_t* first = source.pixels + static_cast<size_t>(from.top) * source.width + from.left;
    if (SDL_UpdateTexture(object.texture, &sourceArea, first, source.width * 4) != 0) return DDERR_GENERIC;
    // Clearing first leaves the window outside `to` black rather than showing stale frames.
    SDL_RenderClear(object.renderer);
    SDL_RenderCopy(object.renderer, object.texture, &sourceArea, &targetArea);
    SDL_RenderPresent(object.renderer);
    return DD_OK;
}
