/*
 * Blurs the target in place; construction sizes the shared box-blur state and destruction releases
 * it.
 */
#include "effects/fx_blur.h"

#include "core/box_blur.h"
#include "effects/frame_target.h"

FX_Blur::FX_Blur(int width, int height, int radius) : Effect(width, height), radius(radius)
{
    initBoxBlur(width, height, radius);
}

FX_Blur::~FX_Blur() { freeBoxBlur(); }

void FX_Blur::render()
{
    if (!targetHoldsFrame(*this)) return;
    boxBlur(target->pixels, target->pixels, width, height, radius);
}
