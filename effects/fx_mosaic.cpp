/*
 * Pixelates the target in place once it holds a frame.
 */
#include "effects/fx_mosaic.h"

#include "core/pixelate.h"
#include "effects/frame_target.h"

void FX_Mosaic::render()
{
    if (!targetHoldsFrame(*this)) return;
    pixelate(target->pixels, width, height, blockSize);
}
