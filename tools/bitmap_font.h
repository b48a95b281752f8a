#pragma once
// Our own 5 x 7 bitmap font: digits, letters (drawn as capitals) and "./_-". Enough to write
// the data set's file names into its pictures.
#include <cstdint>
#include <string>

#include "tools/image.h"

namespace tools {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// Advance per character and per line, in font pixels (one column and one row of spacing).
constexpr int kGlyphAdvance = 6;
constexpr int kLineAdvance = 9;

// Row r of the glyph for ch, bit 4 the leftmost column; 0 for characters the font lacks.
uint8_t glyphRow(char ch, int r);
// Width of text in picture pixels at the given scale.
int textWidth(const std::string& text, int scale);
// Draws text with its top-left corner at (x, y), every font pixel a scale x scale block;
// the parts outside the picture are skipped.
void drawText(Image& image, const std::string& text, int x, int y, int scale, uint32_t colour);

} // namespace tools
