/*
 * Tests the random-walk pieces. randomSteps and randomSteps2D draw steps from rand, prefixSums
 * turns steps into positions, and RandomWalk generates and draws walks. FX_Brownian draws a fresh
 * walk every frame. Drawing moves each point to depth z x 8 - 10, projects it, clamps it to 512 x
 * 384 and joins neighbours with 3 x 3 lines on a red ramp.
 */
#include "effects/fx_brownian.h"
#include "effects/random_walk.h"

#include "core/thick_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<int> draws(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<int> v(n);
    for (int& r : v) r = std::rand();
    // Reseeding after reading lets the code under test draw the same values the test recorded.
    std::srand(seed);
    return v;
}

TEST(RandomWalk, StepsFollowTheParityOfRandXYZInTurn)
{
    const std::vector<int> r = draws(1234, 12);
    Vector3 steps[4];
    // Three draws per step, in x, y, z order, and an odd draw gives +s.
    randomSteps(steps, 4); // s = sqrt(1 / 4) = 0.5
    for (int i = 0; i < 4; ++i) {
        const float c[3] = {steps[i].x, steps[i].y, steps[i].z};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c[k], (r[3 * i + k] & 1) ? 0.5f : -0.5f) << i << "," << k;
    }
}

TEST(RandomWalk, StepsIn2DTakeThreeValues)
{
    const std::vector<int> r = draws(99, 8);
    Vector2 steps[4];
    // Two draws per step, and r % 3 - 1 gives -1, 0 or 1 times s.
    randomSteps2D(steps, 4); // s = sqrt(1.5707964 / 4)
    const float s = 0.62665707f;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(steps[i].x, (r[2 * i] % 3 - 1) * s) << i;
        EXPECT_FLOAT_EQ(steps[i].y, (r[2 * i + 1] % 3 - 1) * s) << i;
    }
}

TEST(RandomWalk, PrefixSums)
{
    const Vector3 steps[3] = {{1, 2, 3}, {0.5f, -1, 0}, {-2, 0, 1}};
    Vector3 points[3];
    // Each point is the running sum of the steps: the second is (1 + 0.5, 2 - 1, 3 + 0) = (1.5, 1,
    // 3).
    prefixSums(points, steps, 3);
    const Vector3 expected[3] = {{1, 2, 3}, {1.5f, 1, 3}, {-0.5f, 1, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_EQ(points[i].y, expected[i].y) << i;
        EXPECT_EQ(points[i].z, expected[i].z) << i;
    }
}

// Every coordinate moves by exactly 1/64 per point in a walk of 4096.
void expectUnitWalk(const Vector3* p, int n)
{
    // For n = 4096, sqrt(1 / 4096) = 1/64.
    const float s = 1.0f / 64;
    EXPECT_EQ(std::abs(p[0].x), s);
    for (int i = 1; i < n; ++i) {
        ASSERT_EQ(std::abs(p[i].x - p[i - 1].x), s) << i;
        ASSERT_EQ(std::abs(p[i].y - p[i - 1].y), s) << i;
        ASSERT_EQ(std::abs(p[i].z - p[i - 1].z), s) << i;
    }
}

TEST(RandomWalk, GenerateLeavesThePositionsInBothArrays)
{
    std::srand(5);
    RandomWalk w;
    w.generate(10);
    // count follows the latest call. After generate, points and steps hold the same values.
    w.generate(4096); // replaces the first walk
    ASSERT_EQ(w.count, 4096);
    expectUnitWalk(w.points, w.count);
    for (int i = 0; i < w.count; ++i) {
        ASSERT_EQ(w.points[i].x, w.steps[i].x) << i;
        ASSERT_EQ(w.points[i].z, w.steps[i].z) << i;
    }
}

// Four points from known draws (steps of 0.5): three lines with a 3 x 3 brush, red 0, 63 and
// 127 (i / 4 x 255), each between the projections of two points pushed to z x 8 - 10.
TEST(RandomWalk, DrawsEachLineWithA3x3BrushOnARedRamp)
{
    RandomWalk w;
    w.generate(4);
    // The 12 values are read after generate and then reseeded. The expected frame therefore holds
    // only if draw's own rand calls see these same values.
    const std::vector<int> r = draws(4321, 12);
    std::vector<uint32_t> pixels(512 * 384, 0x0000FF00u);
    w.draw(pixels.data());

    std::vector<uint32_t> want(512 * 384, 0x0000FF00u);
    const uint32_t ramp[3] = {0x000000u, 0x3F0000u, 0x7F0000u};
    Vector3 walk(0, 0, 0);
    int lastX = 0, lastY = 0;
    for (int i = 0; i < 4; ++i) {
        walk += Vector3((r[3 * i] & 1) ? 0.5f : -0.5f, (r[3 * i + 1] & 1) ? 0.5f : -0.5f,
                        (r[3 * i + 2] & 1) ? 0.5f : -0.5f);
        // The point is pushed in depth before projection, then clamped onto the screen as the
        // effect does.
        const Vector2 s = Vector3(walk.x, walk.y, walk.z * 8 - 10).project();
        const int x = std::clamp(static_cast<int>(s.x), 0, 511);
        const int y = std::clamp(static_cast<int>(s.y), 0, 383);
        if (i > 0) drawThickLine(want.data(), lastX, lastY, x, y, ramp[i - 1], 512, 384, 3, 3);
        lastX = x;
        lastY = y;
    }
    EXPECT_EQ(pixels, want);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), 0x7F0000u), 0);
}

// A single point has no neighbour, so no line is drawn.
TEST(RandomWalk, OnePointDrawsNothing)
{
    std::srand(5);
    RandomWalk w;
    w.generate(1);
    std::vector<uint32_t> pixels(512 * 384, 0x0000FF00u);
    w.draw(pixels.data());
    EXPECT_EQ(w.count, 1);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0x0000FF00u; }));
}

TEST(FxBrownian, DrawsANewRedRampedWalkEveryFrame)
{
    std::srand(77);
    FX_Brownian e(512, 384);
    ASSERT_EQ(e.walk.count, 4096);
    PixelArray screen(512, 384);
    screen.fill(0x0000FF00u); // green: no line colour has any
    e.setTarget(&screen);
    e.render();

    int drawn = 0;
    uint32_t reddest = 0;
    for (int i = 0; i < screen.count; ++i) {
        const uint32_t p = screen.pixels[i];
        if (p == 0x0000FF00u) continue;
        ++drawn;
        // The mask keeps only the red byte, so any green, blue or alpha in a drawn pixel fails.
        ASSERT_EQ(p & 0xFF00FFFFu, 0u) << i;
        reddest = std::max(reddest, p);
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LE(reddest, 0x00FE0000u); // i / count x 255 stays below 255
    // Only the drawn copy is moved in depth; steps keeps the walk, a 1/64 lattice walk.
    for (int i = 0; i < e.walk.count; ++i) ASSERT_EQ(e.walk.points[i].z, e.walk.steps[i].z * 8 - 10) << i;
    expectUnitWalk(e.walk.steps, e.walk.count);

    std::vector<Vector3> before(e.walk.steps, e.walk.steps + 4096);
    e.render();
    int same = 0;
    // The second render draws a new walk, so not all x, y pairs can match the first.
    for (int i = 0; i < 4096; ++i) same += before[i].x == e.walk.steps[i].x && before[i].y == e.walk.steps[i].y;
    EXPECT_LT(same, 4096);
}

TEST(FxBrownian, TargetSmallerThanTheScreenIsSkipped)
{
    std::srand(3);
    // Effect and target are both 256 x 192, and render still draws nothing and leaves the points
    // as they were generated.
    FX_Brownian e(256, 192);
    PixelArray screen(256, 192);
    screen.fill(0x0000FF00u);
    e.setTarget(&screen);
    const float x = e.walk.points[100].x;
    e.render();
    EXPECT_TRUE(std::all_of(screen.pixels, screen.pixels + screen.count, [](uint32_t p) { return p == 0x0000FF00u; }));
    EXPECT_EQ(e.walk.points[100].x, x);
}

} // namespace
