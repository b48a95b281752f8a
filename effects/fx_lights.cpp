/*
 * Clears the effect's pixels and adds the texture zoomed by 512 sin(phase) at a level of 127
 * sin(0.1 phase) + 127, truncated to 0..254.
 */
#include "effects/fx_lights.h"

#include "core/pixel_fill_blend.h"
#include "core/zoom_blit.h"

#include <cmath>

float lightsPhase = 0.0f;

void FX_Lights::render()
{
    if (pixels == nullptr || texture == nullptr || texture->pixels == nullptr) return;
    lightsPhase += 0.1f;
    const double phase = lightsPhase;
    const int level = static_cast<int>(127 * std::sin(0.1 * phase) + 127);
    const float zoom = static_cast<float>(512 * std::sin(phase));
    fillPixels(pixels, count, 0);
    blitZoomAdd(pixels, width, height, 120, -60, zoom, texture->pixels, texture->width, texture->height, level);
}
