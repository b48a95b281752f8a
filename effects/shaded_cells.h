#pragma once
// One 8 x 8 cell of a grid drawn as its two shaded triangles, TL-BL-BR and TL-TR-BR, in one
// pass: every pixel of the cell belongs to exactly one of them, so a row is one run of pixels
// whatever its split. Gives the bytes the two drawShadedTriangle* calls give (shaded_triangles.h).
#include <cstdint>

// A corner: whole texels and a darkening, as the triangles take them.
struct ShadedCorner {
    int u, v, dark;
};

// The cell whose top-left pixel is (x, y): corners TL at (x, y), TR at (x + 8, y), BL at
// (x, y + 8), BR at (x + 8, y + 8); rows y .. y + 7, columns x .. x + 7. x + 8 stays below 32768
// (a 16.16 coordinate), the cell inside the destination, and the texture apart from it.
void drawShadedCell(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                    const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture);
void drawShadedCellAdd(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                       const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture);
void drawShadedCellSub(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                       const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture);
