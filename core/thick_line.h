#pragma once
// A line drawn with a rectangular brush.
#include <cstdint>

// Draws from (x0, y0) toward (x1, y1), stopping one step short of the end, a brushW x brushH block
// of colour at each step. Both ends are first clamped to the fixed 512 x 384 frame (the brush
// never reaches column 511; a brush near the bottom is moved to end on row 383). Pixels are
// written only inside pitch x height.
void drawThickLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int pitch, int height, int brushW,
                   int brushH);
