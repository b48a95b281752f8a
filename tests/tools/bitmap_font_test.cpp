#include <gtest/gtest.h>

#include <algorithm>

#include "tools/bitmap_font.h"

using namespace tools;

TEST(BitmapFont, LettersOfEitherCaseShareAGlyphAndUnknownCharactersAreBlank)
{
    for (int r = 0; r < kGlyphHeight; ++r) {
        EXPECT_EQ(glyphRow('a', r), glyphRow('A', r));
        EXPECT_EQ(glyphRow('#', r), 0);
    }
    // "1": the stem in the middle column, a foot three wide.
    EXPECT_EQ(glyphRow('1', 3), 0b00100);
    EXPECT_EQ(glyphRow('1', 6), 0b01110);
}

TEST(BitmapFont, TextIsScaledAndClippedToThePicture)
{
    Image img = makeImage(8, 8, 0);
    // "-" at scale 2 from (-4, -4): its bar (font row 3) lands on picture rows 2 and 3, and
    // columns -4 .. 5 are cut to 0 .. 5.
    drawText(img, "-", -4, -4, 2, 0xFFFFFFFF);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(img.pixels[y * 8 + x], (y == 2 || y == 3) && x <= 5 ? 0xFFFFFFFFu : 0u) << x << "," << y;
    EXPECT_EQ(textWidth("ab", 3), (2 * kGlyphAdvance - 1) * 3);
}
