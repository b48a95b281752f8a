/*
 * Blends the target with its own history buffer, which the constructor zero-fills and the
 * destructor frees.
 */
#include "effects/fx_motion_blur.h"

#include "core/motion_blur.h"
#include "effects/frame_target.h"

FX_MotionBlur::FX_MotionBlur(int width, int height, int passes) : Effect(width, height), passes(passes)
{
    // A zero count leaves history null.
    if (count > 0) history = new uint32_t[count]();
}

FX_MotionBlur::~FX_MotionBlur() { delete[] history; }

void FX_MotionBlur::render()
{
    if (!targetHoldsFrame(*this)) return;
    motionBlur(target->pixels, count, history, passes);
}
