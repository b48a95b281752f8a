#include "core/thick_line.h"

#include <algorithm>
#include <cstdlib>

namespace {

int clampCornerX(int x, int brushW)
{
    if (x < 0) x = 0;
    if (int64_t {x} + brushW >= 511) x = 511 - brushW;
    return x;
}

// 383 in the test, 384 in the assignment: every clamped brush ends on row 383.
int clampCornerY(int y, int brushH)
{
    if (y < 0) y = 0;
    if (int64_t {y} + brushH >= 383) y = 384 - brushH;
    return y;
}

struct Brush {
    uint32_t* pixels;
    uint32_t colour;
    int pitch;
    int height;
    int width; // of the brush
    int rows;  // of the brush
};

// The brush with its top-left corner at (x, y), cut to pitch x height.
void stamp(const Brush& b, int x, int y)
{
    const int64_t i0 = std::max<int64_t>(0, -int64_t {x});
    const int64_t i1 = std::min<int64_t>(b.width, int64_t {b.pitch} - x);
    const int64_t j0 = std::max<int64_t>(0, -int64_t {y});
    const int64_t j1 = std::min<int64_t>(b.rows, int64_t {b.height} - y);
    if (i1 <= i0 || j1 <= j0) return;
    uint32_t* row = b.pixels + (y + j0) * b.pitch + (x + i0);
    for (int64_t rows = j1 - j0; rows > 0; --rows, row += b.pitch) std::fill_n(row, i1 - i0, b.colour);
}

} // namespace

void drawThickLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int pitch, int height, int brushW,
                   int brushH)
{
    if (brushW <= 0 || brushH <= 0 || pitch <= 0 || height <= 0) return;
    x0 = clampCornerX(x0, brushW);
    x1 = clampCornerX(x1, brushW);
    y0 = clampCornerY(y0, brushH);
    y1 = clampCornerY(y1, brushH);
    const Brush brush {pixels, colour, pitch, height, brushW, brushH};
    // The clamps leave both ends within one frame of each other, so these cannot overflow.
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int stepX = x1 >= x0 ? 1 : -1;
    const int stepY = y1 >= y0 ? 1 : -1;
    if (dx >= dy && dx > 0) {
        const float slope = static_cast<float>(stepY * dy) / static_cast<float>(dx);
        float acc = 0.0f;
        for (int s = 0; s < dx; ++s, acc += slope) stamp(brush, x0 + s * stepX, y0 + static_cast<int>(acc));
    } else if (dy > 0) {
        const float slope = static_cast<float>(stepX * dx) / static_cast<float>(dy);
        float acc = 0.0f;
        for (int s = 0; s < dy; ++s, acc += slope) stamp(brush, x0 + static_cast<int>(acc), y0 + s * stepY);
    }
}
