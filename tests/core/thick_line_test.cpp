/*
 * Checks drawThickLine, which stamps a bw x bh brush of one colour along a line. Frame holds a
 * buffer whose pitch is also its width, and inked lists the coordinates that carry the ink. Fixed
 * cases pin that the end point is never drawn, how ends are clamped to a 512 x 384 frame whatever
 * the buffer size, and what empty or huge brushes do. lineReference restates the clamp and the
 * float-stepped walk, so random lines can be compared buffer for buffer.
 */
#include "core/thick_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kInk = 0x00FF0000;

struct Frame {
    int pitch = 512;
    int height = 384;
    // The default size is the 512 x 384 frame that line ends are clamped to.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(512 * 384, 0);

    Frame() = default;
    // The buffer may differ from that frame; pitch serves as both stride and width.
    Frame(int p, int h) : pitch(p), height(h), pixels(static_cast<size_t>(p) * h, 0) {}

    void line(int x0, int y0, int x1, int y1, int bw = 1, int bh = 1)
    {
        drawThickLine(pixels.data(), x0, y0, x1, y1, kInk, pitch, height, bw, bh);
    }
    std::set<std::pair<int, int>> inked() const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < pitch; ++x)
                if (pixels[static_cast<size_t>(y) * pitch + x] == kInk) s.insert({x, y});
        return s;
    }
};

// Turns a brace list into a set, so expected points compare regardless of order.
std::set<std::pair<int, int>> points(std::initializer_list<std::pair<int, int>> list) { return list; }

TEST(DrawThickLine, StopsOneStepShortOfTheEnd)
{
    Frame vertical;
    vertical.line(5, 100, 5, 110);
    std::set<std::pair<int, int>> rows;
    // Ten rows, 100 to 109: a line of length 10 takes 10 steps and never stamps its end.
    for (int y = 100; y <= 109; ++y) rows.insert({5, y});
    EXPECT_EQ(vertical.inked(), rows);

    Frame down, up;
    down.line(10, 10, 20, 20);
    up.line(20, 20, 10, 10);
    std::set<std::pair<int, int>> forward, backward;
    for (int i = 0; i < 10; ++i) {
        forward.insert({10 + i, 10 + i});
        backward.insert({20 - i, 20 - i});
    }
    EXPECT_EQ(down.inked(), forward);
    // Reversed ends walk from the other point, so each direction misses its own end point.
    EXPECT_EQ(up.inked(), backward);

    Frame dot;
    dot.line(40, 40, 40, 40, 3, 3);
    // Zero length means zero steps, whatever the brush size.
    EXPECT_TRUE(dot.inked().empty());
}

TEST(DrawThickLine, EndsAreClampedToTheFixedFrame)
{
    Frame right, lowRow, keptRow, corner, shallow;
    right.line(511, 50, 511, 52);    // column 511 becomes 510
    lowRow.line(100, 382, 102, 382); // a brush ending on row 382 moves down to 383
    keptRow.line(100, 381, 102, 381);
    corner.line(510, 0, 510, 1, 3, 2); // a 3 x 2 brush at column 510 moves to 508
    shallow.line(-5, -5, 3, 1);        // both clamped to 0 first: (0, 0) to (3, 1)
    EXPECT_EQ(right.inked(), points({{510, 50}, {510, 51}}));
    EXPECT_EQ(lowRow.inked(), points({{100, 383}, {101, 383}}));
    EXPECT_EQ(keptRow.inked(), points({{100, 381}, {101, 381}}));
    EXPECT_EQ(corner.inked(), points({{508, 0}, {509, 0}, {510, 0}, {508, 1}, {509, 1}, {510, 1}}));
    // Slope 1/3 in single precision: the row steps down once the sum passes 1.
    EXPECT_EQ(shallow.inked(), points({{0, 0}, {1, 0}, {2, 0}}));
}

// The stated walk, pixel by pixel with a bounds test each.
std::vector<uint32_t> lineReference(Frame f, int x0, int y0, int x1, int y1, int bw, int bh)
{
    const auto cx = [&](int x) {
        if (x < 0) x = 0;
        // A brush reaching column 511 is moved to start at 511 - bw, e.g. x = 510 with bw = 3
        // becomes 508. The 64-bit sum keeps a huge brush from overflowing.
        if (int64_t {x} + bw >= 511) x = 511 - bw;
        return x;
    };
    const auto cy = [&](int y) {
        if (y < 0) y = 0;
        // The bottom test is against 383 but the target is 384 - bh, so a brush can move down: y =
        // 382 with bh = 1 becomes 383.
        if (int64_t {y} + bh >= 383) y = 384 - bh;
        return y;
    };
    x0 = cx(x0), x1 = cx(x1), y0 = cy(y0), y1 = cy(y1);
    const auto brush = [&](int X, int Y) {
        // Each brush pixel is tested on its own against the real buffer, which may be smaller or
        // larger than the frame.
        for (int j = 0; j < bh; ++j)
            for (int i = 0; i < bw; ++i)
                if (X + i >= 0 && X + i < f.pitch && Y + j >= 0 && Y + j < f.height)
                    f.pixels[static_cast<size_t>(Y + j) * f.pitch + X + i] = kInk;
    };
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    float acc = 0;
    // The longer axis takes one whole step each time. The shorter axis gets a float sum truncated
    // toward zero, and the loop stops before the end point.
    if (dx >= dy && dx > 0) {
        const float slope = static_cast<float>(sy * dy) / dx;
        for (int s = 0; s < dx; ++s, acc += slope) brush(x0 + s * sx, y0 + static_cast<int>(acc));
    } else if (dy > 0) {
        const float slope = static_cast<float>(sx * dx) / dy;
        for (int s = 0; s < dy; ++s, acc += slope) brush(x0 + static_cast<int>(acc), y0 + s * sy);
    }
    return f.pixels;
}

TEST(DrawThickLine, MatchesTheStatedWalkOnRandomLinesAndBuffers)
{
    std::mt19937 rng(1108);
    const struct {
        int pitch, height;
    } buffers[] = {{512, 384}, {300, 200}, {640, 400}, {7, 5}};
    for (const auto& b : buffers)
        for (int n = 0; n < 300; ++n) {
            // Coordinates run 100 past each side of the frame, so clamping on both sides is
            // reached.
            const auto coord = [&](int range) { return static_cast<int>(rng() % (range + 200)) - 100; };
            const int x0 = coord(512), y0 = coord(384), x1 = coord(512), y1 = coord(384);
            const int bw = static_cast<int>(rng() % 6) + 1, bh = static_cast<int>(rng() % 6) + 1;
            Frame f(b.pitch, b.height);
            const std::vector<uint32_t> want = lineReference(f, x0, y0, x1, y1, bw, bh);
            f.line(x0, y0, x1, y1, bw, bh);
            ASSERT_EQ(f.pixels, want) << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") brush " << bw
                                      << "x" << bh << " in " << b.pitch << "x" << b.height;
        }
}

TEST(DrawThickLine, EmptyOrHugeBrushesStayInside)
{
    Frame f(20, 10);
    // A zero width or a negative height gives an empty brush loop.
    f.line(0, 0, 10, 5, 0, 3);
    f.line(0, 0, 10, 5, 3, -1);
    EXPECT_TRUE(f.inked().empty());
    // Wider and taller than the frame: both ends clamp to one corner, so nothing is walked.
    f.line(0, 0, 300, 300, 2000000000, 2000000000);
    EXPECT_TRUE(f.inked().empty());
    // 600 wide: every x clamps to 511 - 600 = -89; the rows walk from 382 up to 1 and are cut to
    // the 20 x 10 buffer.
    f.line(-1000000000, 2000000000, 2000000000, -1000000000, 600, 2);
    std::set<std::pair<int, int>> band;
    for (int y = 1; y < 10; ++y)
        for (int x = 0; x < 20; ++x) band.insert({x, y});
    EXPECT_EQ(f.inked(), band);
}

} // namespace
