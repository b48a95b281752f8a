#include "core/motion_blur.h"

#include "core/pixel_fill_blend.h"
#include "core/pixel_loops.h"

void motionBlur(uint32_t* pixels, int n, uint32_t* history, int passes)
{
    for (; passes > 0; --passes) {
        // Halving each channel first keeps the sum inside its byte: no carry crosses channels.
        combinePixels(pixels, history, n,
                      [](uint32_t p, uint32_t h) { return ((h & 0x00FEFEFEu) + (p & 0x00FEFEFEu)) >> 1; });
        copyPixels(history, pixels, n);
    }
}
