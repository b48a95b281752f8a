/*
 * The walk's points are generated once at construction, and each render passes the target's pixels
 * to its draw.
 */
#include "effects/fx_brownian.h"
#include "core/frame_size.h"

namespace {

constexpr int kWalkPoints = 4096;

} // namespace

FX_Brownian::FX_Brownian(int width, int height) : Effect(width, height) { walk.generate(kWalkPoints); }

void FX_Brownian::render()
{
    if (target == nullptr || target->pixels == nullptr || target->count < kFramePixels) return;
    walk.draw(target->pixels);
}
