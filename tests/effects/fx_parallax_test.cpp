/*
 * Tests FX_Parallax. Flag 1 mirrors the rows top to bottom and flag 2 mirrors the columns left to
 * right, and both scroll by trunc(500 t) lines, wrapping. Flag 4 multiplies the speed by one draw
 * from 1 to 6 per frame. Only a 512 x 384 effect on a target at least that large changes anything.
 */
#include "effects/fx_parallax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// Pixel (x, y) reads 0xFF000000 | y << 9 | x.
uint32_t at(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(y) << 9 | static_cast<uint32_t>(x); }

struct ParallaxFixture {
    FX_Parallax effect;
    PixelArray screen;

    ParallaxFixture(int flags, int w = 512, int h = 384) : effect(w, h, flags), screen(w, h)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) screen.pixels[y * w + x] = at(x, y);
        effect.setTarget(&screen);
    }
    void frame(float t)
    {
        effect.isActive(t);
        effect.update();
        effect.render();
    }
    // Every pixel equals the copy's pixel at source(x, y).
    void expectFrom(const std::function<uint32_t(int, int)>& source, const char* name) const
    {
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x)
                ASSERT_EQ(screen.pixels[y * 512 + x], source(x, y)) << name << " at " << x << ", " << y;
    }
};

// Gives a remainder in 0..m-1 even for negative v, as the wrap at negative times needs.
int mod(int v, int m) { return ((v % m) + m) % m; }

TEST(FxParallax, RowsAndColumnsAreMirroredAndScrollAt500PixelsASecond)
{
    struct Case {
        const char* name;
        int flags;
        float t;
        std::function<uint32_t(int, int)> source;
    };
    // At 0.01 s the offset is 5 and at 1.3 s it is 650, wrapped by 384 rows or 512 columns. Row y
    // takes (offset + 384 - y) % 384, so at t = 0 row 0 keeps itself.
    const Case cases[] = {
        {"rows at 0", 1, 0.0f, [](int x, int y) { return at(x, (384 - y) % 384); }},
        {"columns at 0", 2, 0.0f, [](int x, int y) { return at(511 - x, y); }},
        {"rows at 0.01", 1, 0.01f, [](int x, int y) { return at(x, (5 + 384 - y) % 384); }},
        {"columns at 0.01", 2, 0.01f, [](int x, int y) { return at((5 + 511 - x) % 512, y); }},
        {"rows at 1.3", 1, 1.3f, [](int x, int y) { return at(x, (650 + 384 - y) % 384); }},
        {"columns at 1.3", 2, 1.3f, [](int x, int y) { return at((650 + 511 - x) % 512, y); }},
        {"both: the column pass wins", 3, 0.01f, [](int x, int y) { return at((5 + 511 - x) % 512, y); }},
        {"rows at -0.01 wrap", 1, -0.01f, [](int x, int y) { return at(x, mod(-5 + 384 - y, 384)); }},
        {"columns at -0.01 wrap", 2, -0.01f, [](int x, int y) { return at(mod(-5 + 511 - x, 512), y); }},
    };
    for (const Case& c : cases) {
        ParallaxFixture f(c.flags);
        f.frame(c.t);
        f.expectFrom(c.source, c.name);
    }
}

TEST(FxParallax, Flag4DrawsASpeedOfOneToSixPerPassEachFrame)
{
    for (const int flags : {5, 6}) {
        ParallaxFixture f(flags);
        std::srand(17);
        // k is the speed factor; the second draw is kept to check that exactly one number was
        // used.
        const int k = std::rand() % 6 + 1;
        const int second = std::rand();
        std::srand(17);
        f.frame(0.01f);
        EXPECT_EQ(std::rand(), second) << "one draw for one pass";
        // For k = 3 this is trunc(3 x 500 x 0.01) = 15.
        const int off = static_cast<int>(k * 500 * 0.01f);
        if (flags == 5)
            f.expectFrom([off](int x, int y) { return at(x, (off + 384 - y) % 384); }, "rows");
        else
            f.expectFrom([off](int x, int y) { return at((off + 511 - x) % 512, y); }, "columns");
    }
}

TEST(FxParallax, OtherSizesAndSmallTargetsAreLeftAlone)
{
    // A 64 x 48 effect does nothing, even on a target of its own size.
    ParallaxFixture f(3, 64, 48);
    f.frame(0.2f);
    EXPECT_EQ(f.screen.pixels[0], at(0, 0));
    EXPECT_EQ(f.screen.pixels[64 * 48 - 1], at(63, 47));

    FX_Parallax e(512, 384, 3);
    PixelArray small(16, 16);
    small.fill(0x12345678u);
    e.setTarget(&small);
    e.render();
    EXPECT_EQ(small.pixels[255], 0x12345678u);
}

} // namespace
