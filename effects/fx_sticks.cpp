/*
 * Draws sixteen sticks whose end points come from sines and cosines of one shared phase. Each
 * stick is drawn in four copies mirrored about the centre lines, each with a thinner highlight 3
 * pixels beside it. The phase is advanced once per render, before any stick is drawn.
 */
#include "effects/fx_sticks.h"

#include "core/thick_line.h"

#include <cmath>

float sticksPhase = 0.0f;

namespace {

struct StickColours {
    uint32_t main;
    uint32_t highlight;
};

// Sticks alternate between these two pairs by the parity of their index.
constexpr StickColours kEvenColours {0x00CCFF, 0x0033FF};
constexpr StickColours kOddColours {0x3333FF, 0xFFFFFF};
// Added in double and stored as float: from the fifth render on, the sum differs from adding
// 0.005f in float.
constexpr double kPhaseStep = 0.005;

} // namespace

StickEnds FX_Sticks::stickEnds(int i, float p)
{
    const double q = p;
    StickEnds e;
    // For example, i = 0 at p = 0 gives x0 = 255, y0 = 191, x1 = 355 and y1 = 282; x values stay
    // within 1..509 and y values within 1..381.
    e.x0 = static_cast<int>(254 * std::sin(q + 0.1 * i) * std::cos(q - 1.1 * i) + 255);
    e.y0 = static_cast<int>(190 * std::sin(q + 0.1 * i) * std::cos(q + 1 + 0.2 * i) + 191);
    e.x1 = static_cast<int>(254 * std::sin(q + 0.5 - 1.02 * i) * std::cos(q + 0.6 + 0.2 * i) + 255);
    e.y1 = static_cast<int>(190 * std::sin(q + 0.5 - 0.15 * i) * std::cos(q - 0.1 * i) + 191);
    return e;
}

void FX_Sticks::render()
{
    if (pixels == nullptr) return;
    // The sum is taken in double, then cast back to float.
    sticksPhase = static_cast<float>(sticksPhase + kPhaseStep);
    const int w = width;
    const int h = height;
    for (int i = 0; i < kStickCount; ++i) {
        const StickEnds e = stickEnds(i, sticksPhase);
        const StickColours c = (i & 1) ? kOddColours : kEvenColours;
        drawThickLine(pixels, e.x0, e.y0, e.x1, e.y1, c.main, w, h, 6, 6);
        drawThickLine(pixels, e.x0 + 3, e.y0, e.x1 + 3, e.y1, c.highlight, w, h, 2, 2);
        // w - x mirrors about the vertical centre line, so the highlight moves to w - 3 - x to
        // stay on the same side as on the original.
        drawThickLine(pixels, w - e.x0, e.y0, w - e.x1, e.y1, c.main, w, h, 6, 6);
        drawThickLine(pixels, w - 3 - e.x0, e.y0, w - 3 - e.x1, e.y1, c.highlight, w, h, 2, 2);
        // Mirrored about both centre lines.
        drawThickLine(pixels, w - e.x0, h - e.y0, w - e.x1, h - e.y1, c.main, w, h, 6, 6);
        // This highlight alone is drawn with a 4 x 4 brush.
        drawThickLine(pixels, w - 3 - e.x0, h - e.y0, w - 3 - e.x1, h - e.y1, c.highlight, w, h, 4, 4);
        drawThickLine(pixels, e.x0, h - e.y0, e.x1, h - e.y1, c.main, w, h, 6, 6);
        drawThickLine(pixels, e.x0 + 3, h - e.y0, e.x1 + 3, h - e.y1, c.highlight, w, h, 2, 2);
    }
}
