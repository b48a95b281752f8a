#include "effects/fx_vlines.h"

#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "core/frame_size.h"
#include "core/thick_line.h"

#include <algorithm>

namespace {

constexpr int kFirstBin = 76;
constexpr uint32_t kBarColour = 0xFF0000;

} // namespace

FX_VLines::FX_VLines(int width, int height) : Effect(width, height) {}

void FX_VLines::update() { Effect::update(); }

void FX_VLines::render()
{
    if (target == nullptr) return;
    // A target smaller than the frame loses rows rather than being written past.
    const int rows = std::min(kFrameHeight, target->count / kFrameWidth);
    for (int x = 0; x < kFrameWidth; ++x) {
        const int bin = kFirstBin + static_cast<int>(1.5 * x);
        // The height wraps at 128 instead of clamping; the product is single precision.
        const int v = truncateToInt(fftBuffer[bin] * 48000) % 128;
        drawThickLine(target->pixels, x, 201 - v, x, 201, kBarColour, kFrameWidth, rows, 1, 1);
        drawThickLine(target->pixels, x, 200 + v, x, 200, kBarColour, kFrameWidth, rows, 1, 1);
    }
}
