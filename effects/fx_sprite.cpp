/*
 * Draws a texture into the target through one of nine blit routines picked by drawMode, at a
 * position, angle, zoom and level that update advances from the keys. Render reads those values
 * after update has run; a sprite built without an image skips setTexture, and the texture check in
 * render then applies. Rotated modes build rotation tables for the image's size in the
 * constructor.
 */
#include "effects/fx_sprite.h"

#include "core/float_to_int.h"
#include "core/rotated_blit.h"
#include "core/rotation_tables.h"
#include "core/sprite_blit.h"
#include "core/zoom_blit.h"

#include <algorithm>

namespace {

// Depends on the enum order: modes 4, 5 and 6 are the rotated ones.
bool isRotatedMode(int mode) { return mode >= kSpriteRotated && mode <= kSpriteRotatedAlpha; }

} // namespace

FX_Sprite::FX_Sprite(int width, int height, PixelArray* image, int mode) : Effect(width, height), drawMode(mode)
{
    setKind(kKindSprite);
    if (image == nullptr) return;
    setTexture(image);
    // Built here only; switching drawMode to a rotated mode later does not build them.
    if (isRotatedMode(mode)) initRotationTables(image->width, image->height);
}

void FX_Sprite::update()
{
    Effect::update();
    // Effect::update runs first, then position and rotation are taken at the same currentTime.
    updatePosition(currentTime);
    updateRotation(currentTime);
}

void FX_Sprite::render()
{
    if (texture == nullptr || target == nullptr || width <= 0) return;
    uint32_t* dst = target->pixels;
    const int w = width;
    // The blits use this effect's size with the target's storage; never reach past the target.
    const int h = std::min(height, target->count / width);
    const int x = truncateToInt(position.x);
    const int y = truncateToInt(position.y);
    const int angle = truncateToInt(rotation.z);
    // The level used by the alpha, zoom, add and subtract modes.
    const int level = value;
    const float zoom = position.z;
    const uint32_t* src = texture->pixels;
    const int tw = texture->width;
    const int th = texture->height;
    switch (drawMode) {
    case kSpriteClipped: blitClipped(dst, w, h, x, y, src, tw, th); break;
    case kSpriteAlpha: blitAlpha(dst, w, h, x, y, src, tw, th); break;
    case kSpriteAlphaLevel: blitAlphaLevel(dst, w, h, x, y, src, tw, th, level); break;
    case kSpriteRotated: blitRotated(dst, w, h, x, y, angle, src, tw, th); break;
    case kSpriteRotatedKeyed: blitRotatedKeyed(dst, w, h, x, y, angle, src, tw, th); break;
    case kSpriteRotatedAlpha: blitRotatedAlpha(dst, w, h, x, y, angle, src, tw, th, level); break;
    case kSpriteZoomAdd: blitZoomAdd(dst, w, h, x, y, zoom, src, tw, th, level); break;
    case kSpriteAddLevel: blitAddLevel(dst, w, h, x, y, src, tw, th, level); break;
    case kSpriteSubLevel: blitSubLevel(dst, w, h, x, y, src, tw, th, level); break;
    default: break; // mode 1 and unknown modes draw nothing
    }
}
