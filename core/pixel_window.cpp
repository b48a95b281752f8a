/*
 * Each window operation passes combineWindow a function of the destination and source pixels. Copy
 * returns the source pixel, and add and subtract use AddPixel and SubPixel, so the walk over the
 * window and the clamping of its origin both happen in combineWindow.
 */
#include "core/pixel_window.h"

#include "core/pixel_loops.h"
#include "core/pixel_op_forms.h"

void copyWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    // The destination argument is ignored, so each window pixel replaces its destination pixel
    // whole, alpha included.
    combineWindow(dst, w, h, x, y, src, srcW, srcH, [](uint32_t, uint32_t s) { return s; });
}

void addWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    combineWindow(dst, w, h, x, y, src, srcW, srcH, AddPixel {});
}

void subWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    combineWindow(dst, w, h, x, y, src, srcW, srcH, SubPixel {});
}
