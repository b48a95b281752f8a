/*
 * Tests FX_GridExpander, which keeps one grid point per 8-pixel corner, each holding a texture
 * coordinate u, v and a shade. It draws every whole 8 x 8 cell from a 256 x 256 texture, either as
 * blocks or as shaded triangles. Each frame a base generator chosen from flags (tunnel, tunnel
 * variant, planes or swirl) fills the grid, modifiers such as scroll and ripple then change it,
 * and render writes the cells by blend mode. The fixture runs frames in manager order: isActive,
 * update, setTarget, render. shadeToDarkening, rotateEuler, camera keys and the exit on a missing
 * texture are tested as well.
 */
#include "effects/fx_grid_expander.h"

#include "effects/rotate_euler.h"
#include "tests/without_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Targets are filled with this value so that any pixel the effect never wrote can be found.
constexpr uint32_t kUntouched = 0x5A5A5A5Au;

// Texel (u, v) is 0xC0vvuu: alpha 0xC0, so a copied alpha shows.
void nameTexels(PixelArray& texture)
{
    // u in the low byte and v in the next byte make each texel's coordinates readable from its
    // value.
    for (int v = 0; v < 256; ++v)
        for (int u = 0; u < 256; ++u) texture.pixels[v * 256 + u] = 0xC0000000u | (v << 8) | u;
}

struct GridExpanderFixture : testing::Test {
    PixelArray texture {256, 256};
    PixelArray screen {512, 384};

    GridExpanderFixture()
    {
        nameTexels(texture);
        screen.fill(kUntouched);
    }

    // setTime(10, 100) makes the effect active from 10 s to 100 s, and frame measures its offsets
    // from that start.
    std::unique_ptr<FX_GridExpander> make(int flags, int blendMode, int width = 512, int height = 384)
    {
        auto fx = std::make_unique<FX_GridExpander>(width, height, flags);
        fx->setBlendMode(blendMode);
        fx->setTexture(&texture);
        fx->setTime(10, 100);
        return fx;
    }

    // One frame as the manager runs it, at `seconds` after the effect's start.
    static void frame(FX_GridExpander& fx, PixelArray& target, float seconds)
    {
        // An ASSERT in a void helper returns only from the helper; the failure is recorded and the
        // calling test carries on.
        ASSERT_TRUE(fx.isActive(fx.startTime + seconds));
        fx.update();
        fx.setTarget(&target);
        fx.render();
    }
};

// Points are stored row by row, with cols points to a row.
const GridPoint& at(const FX_GridExpander& fx, int i, int j) { return fx.grid[j * fx.cols + i]; }

// Per colour channel max(c - dark, 0), alpha 0: the shaded triangles' pixel rule.
uint32_t darkenedTexel(int u, int v, int dark)
{
    // Rebuilds the texel from the same layout as nameTexels but without its alpha. The & 255 wraps
    // coordinates, so v = -9 reads row 247.
    const uint32_t texel = static_cast<uint32_t>(((v & 255) << 8) | (u & 255));
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<uint32_t>(std::max(static_cast<int>((texel >> shift) & 0xFF) - dark, 0)) << shift;
    return out;
}

} // namespace

TEST(GridExpanderShape, PointsCellsAndDefaults)
{
    const struct {
        int width, height, cols, rows, points;
    } cases[] = {
        {512, 384, 65, 49, 3185},
        {500, 384, 63, 49, 3087},
        {7, 9, 1, 2, 2},
    };
    // cols is width / 8 + 1 and rows is height / 8 + 1: 500 gives 62 + 1 = 63, and 7 by 9 gives 1
    // x 2 = 2 points.
    for (const auto& c : cases) {
        FX_GridExpander fx(c.width, c.height, kGridTunnel);
        EXPECT_EQ(fx.cols, c.cols) << c.width;
        EXPECT_EQ(fx.rows, c.rows) << c.height;
        EXPECT_EQ(fx.pointCount, c.points);
        EXPECT_EQ(fx.grid.size(), static_cast<size_t>(c.points));
        EXPECT_EQ(fx.flags, kGridTunnel);
        EXPECT_EQ(fx.getBlendMode(), kBlendAdd);
        EXPECT_FALSE(fx.useTriangles);
        EXPECT_EQ(fx.texture, nullptr);
    }
}

TEST(GridExpanderShade, DarkeningFromShade)
{
    const struct {
        float shade;
        int darkening;
    } cases[] = {
        {63, 0},  {8, 0},    {7.96875f, 0},         {7.9f, 3},  {6, 63},    {1, 223}, {0.03f, 255},
        {0, 255}, {-5, 255}, {-2147483648.0f, 255}, {NAN, 255}, {1e30f, 0},
    };
    // Every case fits 255 minus the whole part of 32 x shade, clamped to 0..255. For example, 7.9
    // x 32 = 252.8 gives 3, 6 gives 63 and 0.03 gives 255. NaN and the most negative value darken
    // fully, and 1e30 does not darken at all.
    for (const auto& c : cases) EXPECT_EQ(shadeToDarkening(c.shade), c.darkening) << c.shade;
}

TEST(RotateEuler, AxesAndAliasing)
{
    // pi / 2 rounded to float, so the results are only near whole numbers.
    const float quarter = 1.5707964f;
    Vector3 out;
    const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Zero angles must leave the vector exactly as it was.
    rotateEuler(&out, &x, 0, 0, 0);
    EXPECT_EQ(out.x, 1.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 0.0f);
    // Columns of M: x maps to (cY cZ, sX sY cZ - cX sZ, cX sY cZ + sX sZ).
    rotateEuler(&out, &x, 0, 0, quarter);
    // With Z alone, cY cZ = 0 and -cX sZ = -1, so x goes to (0, -1, 0).
    EXPECT_NEAR(out.x, 0, 1e-7);
    EXPECT_NEAR(out.y, -1, 1e-7);
    EXPECT_NEAR(out.z, 0, 1e-7);
    rotateEuler(&out, &z, 0, quarter, 0);
    // With Y alone, z turns to -x.
    EXPECT_NEAR(out.x, -1, 1e-7);
    EXPECT_NEAR(out.z, 0, 1e-7);
    rotateEuler(&out, &y, quarter, 0, 0);
    // With X alone, y turns to -z.
    EXPECT_NEAR(out.y, 0, 1e-7);
    EXPECT_NEAR(out.z, -1, 1e-7);

    // All three angles against the matrix in double, and in place.
    const double ax = 0.3, ay = -1.1, az = 2.4;
    Vector3 v(0.25f, -0.5f, 1.0f);
    const double cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay), cz = std::cos(az),
                 sz = std::sin(az);
    // Each expected component is one row of the matrix applied to (0.25, -0.5, 1).
    const double ex = cy * cz * 0.25 + cy * sz * -0.5 - sy;
    const double ey = (sx * sy * cz - cx * sz) * 0.25 + (cx * cz + sx * sy * sz) * -0.5 + sx * cy;
    const double ez = (cx * sy * cz + sx * sz) * 0.25 + (cx * sy * sz - sx * cz) * -0.5 + cx * cy;
    // Input and output are the same vector, so this passes only if rotateEuler reads all three
    // inputs before writing any of them.
    rotateEuler(&v, &v, static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az));
    EXPECT_NEAR(v.x, ex, 1e-6);
    EXPECT_NEAR(v.y, ey, 1e-6);
    EXPECT_NEAR(v.z, ez, 1e-6);
}

TEST(GridExpanderUpdate, LastActiveCameraKeyWinsAndNoneKeepsTheValue)
{
    FX_GridExpander fx(64, 64, kGridTunnel);
    fx.setTime(0, 100);
    // This position key moves z from 0 to 100 over 0..10 s, so z is 20 at 2 s.
    fx.addPositionKey({Vector3(0, 0, 0), Vector3(0, 0, 100), 0, 10});
    fx.addPositionKey({Vector3(5, 5, 5), Vector3(5, 5, 5), 4, 6});
    // This angle key moves x from -90 to 0 and z from 0 to -1000 over 0..10 s. That gives -72 and
    // -200 at 2 s, and -45 and -500 at 5 s. The 50 s check expects z to stay at -500.
    fx.addAngleKey({Vector3(-90, 0, 0), Vector3(0, 0, -1000), 0, 10});
    fx.addKey2D({Vector2(77, 77), Vector2(77, 77), 0, 100}); // not read by this effect

    fx.isActive(2);
    fx.update();
    EXPECT_EQ(fx.position.x, 0.0f);
    EXPECT_EQ(fx.position.y, 0.0f);
    EXPECT_EQ(fx.position.z, 20.0f);
    EXPECT_EQ(fx.angles.x, -72.0f);
    EXPECT_EQ(fx.angles.z, -200.0f);

    // Both position keys are active at 5 s.
    fx.isActive(5);
    fx.update();
    EXPECT_EQ(fx.position.x, 5.0f) << "the later key wins while both are active";
    EXPECT_EQ(fx.position.z, 5.0f);
    EXPECT_EQ(fx.angles.x, -45.0f);

    fx.isActive(50);
    fx.update();
    EXPECT_EQ(fx.position.z, 5.0f) << "no active key: the value stays";
    EXPECT_EQ(fx.angles.x, -45.0f);
    EXPECT_EQ(fx.angles.z, -500.0f);
}

TEST(GridExpanderCasts, TunnelAndPlanePointsHaveTheseValues)
{
    FX_GridExpander fx(512, 384, kGridTunnel);
    struct Case {
        const char* name;
        void (FX_GridExpander::*cast)(Vector3, Vector3);
        Vector3 position, angles;
        int i, j;
        float shade, u, v;
    };
    const Case cases[] = {
        {"tunnel right", &FX_GridExpander::castTunnel, {0, 0, 0}, {0, 0, 0}, 64, 24, 47, 67, 0},
        {"tunnel top", &FX_GridExpander::castTunnel, {0, 0, 0}, {0, 0, 0}, 32, 0, 38, 89, 128},
        {"tunnel left", &FX_GridExpander::castTunnel, {0, 0, 0}, {0, 0, 0}, 0, 24, 47, 67, 256},
        {"tunnel corner", &FX_GridExpander::castTunnel, {0, 0, 0}, {0, 0, 0}, 0, 0, 53, 53, 203},
        {"tunnel turned", &FX_GridExpander::castTunnel, {10, 20, 100}, {-30, 15, 40}, 50, 10, 61, 54, 138},
        {"tunnel in flight", &FX_GridExpander::castTunnel, {-40, 60, 1234}, {-70, 10, -650}, 20, 30, 52, 293, 157},
        {"tunnel production start", &FX_GridExpander::castTunnel, {0, 180, 0}, {-90, 0, 0}, 5, 40, 49, 24, 206},
        // A far hit that pins the degree factor to the single-precision kPi / 180 (23311 with kPi).
        {"tunnel far", &FX_GridExpander::castTunnel, {0, 0, 0}, {169.09f, 0, 0}, 32, 32, 0, 23314, 128},
        {"variant level", &FX_GridExpander::castTunnelVariant, {0, 0, 0}, {0, 0, 0}, 64, 24, 47, 67, 0},
        {"variant corner", &FX_GridExpander::castTunnelVariant, {0, 0, 0}, {0, 0, 0}, 0, 0, 46, 62, 203},
        {"variant turned", &FX_GridExpander::castTunnelVariant, {10, 20, 100}, {-30, 15, 40}, 50, 10, 60, 54, 138},
        {"planes near", &FX_GridExpander::castPlanes, {0, 0, 0}, {0, 0, 0}, 32, 0, 63, 0, 134},
        {"planes far", &FX_GridExpander::castPlanes, {0, 0, 0}, {0, 0, 0}, 32, 23, 4, 0, 3225},
        {"planes turned", &FX_GridExpander::castPlanes, {5, -30, 77}, {3, -4, 20}, 40, 26, 5, 730, 2734},
        {"planes negative", &FX_GridExpander::castPlanes, {10, 20, 100}, {-30, 15, 40}, 50, 10, 63, -9, 81},
        // Leaves the camera's position outside the cylinder: the ray still meets the wall.
        {"tunnel from outside", &FX_GridExpander::castTunnel, {1000, 0, 0}, {0, 0, 0}, 0, 24, 9, 329, 256},
        // Meets nothing (no real root; a level ray between the planes): black, at texel (0, 0).
        {"tunnel miss", &FX_GridExpander::castTunnel, {1000, 0, 0}, {0, 0, 0}, 32, 0, 0, 0, 0},
        {"planes level ray", &FX_GridExpander::castPlanes, {0, 0, 0}, {0, 0, 0}, 10, 24, 0, 0, 0},
    };
    // One effect serves every case, and useTriangles is cleared first so each cast has to set it
    // again.
    for (const Case& c : cases) {
        fx.useTriangles = false;
        (fx.*c.cast)(c.position, c.angles);
        EXPECT_TRUE(fx.useTriangles) << c.name;
        const GridPoint& p = at(fx, c.i, c.j);
        EXPECT_EQ(p.shade, c.shade) << c.name;
        EXPECT_EQ(p.u, c.u) << c.name;
        EXPECT_EQ(p.v, c.v) << c.name;
    }
}

TEST(GridExpanderCasts, RayAlongTheAxisFromTheAxisIsBlack)
{
    // qa = 0 at the centre point: s comes out 0 and the point is the camera itself.
    FX_GridExpander fx(512, 384, kGridTunnel);
    fx.castTunnel(Vector3(0, 0, 300), Vector3(0, 0, 0));
    const GridPoint& p = at(fx, 32, 24);
    EXPECT_LE(p.shade, 0.0f);
    EXPECT_EQ(shadeToDarkening(p.shade), 255);
    EXPECT_EQ(p.u, 60.0f);
    EXPECT_EQ(p.v, 0.0f);
}

TEST(GridExpanderGenerators, ResetRippleAndWobbleValues)
{
    FX_GridExpander fx(512, 384, 0);
    // The offsets (10.5, -3) are added to each point's column and row, so (64, 48) gets u 74.5 and
    // v 45; every shade is 63.
    fx.resetGrid(10.5f, -3);
    EXPECT_EQ(at(fx, 0, 0).u, 10.5f);
    EXPECT_EQ(at(fx, 64, 48).u, 74.5f);
    EXPECT_EQ(at(fx, 64, 48).v, 45.0f);
    EXPECT_EQ(at(fx, 7, 9).shade, 63.0f);

    // Frequency 0, amplitude 0.5: each point moves by its offset from the centre (32.5, 24.5).
    fx.resetGrid(0, 0);
    fx.ripple(0, 0, 0.5f);
    EXPECT_EQ(at(fx, 32, 24).u, -0.5f + 32);
    EXPECT_EQ(at(fx, 32, 24).v, -0.5f + 24);
    // (0, 48) lies (-32.5, 23.5) from the centre, so it moves to (-32.5, 71.5), and ripple leaves
    // its shade alone.
    EXPECT_EQ(at(fx, 0, 48).u, -32.5f);
    EXPECT_EQ(at(fx, 0, 48).v, 71.5f);
    EXPECT_EQ(at(fx, 0, 48).shade, 63.0f);

    // uPhase 0 gives cos 0 = 1 on u; vPhase 0 and frequency 0 give sin 0 = 0 on v.
    fx.resetGrid(0, 0);
    fx.wobble(0, 0, 0, 0, 64, 32);
    // wobble adds to what is already there: two calls each add 64 to u, so 3 + 128 = 131.
    fx.wobble(0, 0, 0, 0, 64, 32);
    EXPECT_EQ(at(fx, 3, 4).u, 131.0f);
    EXPECT_EQ(at(fx, 3, 4).v, 4.0f);
    fx.wobble(0, 0.5f, 0, 0, 0, 10);
    EXPECT_NEAR(at(fx, 3, 4).v, 4 + 10 * std::sin(2.0), 1e-5);
}

TEST(GridExpanderGenerators, SwirlAddsThreeVorticesAndClearsTriangles)
{
    FX_GridExpander fx(512, 384, 0);
    const float t = 0.7f;
    fx.resetGrid(0, 0);
    fx.useTriangles = true;
    fx.swirl(t);
    EXPECT_FALSE(fx.useTriangles);
    // The reference vortex centres and their 256 x s turns are computed in double, for comparison
    // with what swirl writes.
    const double cx[3] = {(78 * std::sin(7.5 * t) + 140) * 0.22, (52 * std::sin(7.2 * t) + 140) * 0.22,
                          (70 * std::sin(5.9 * t) + 140) * 0.22};
    const double cy[3] = {(38 * std::cos(5.9 * t) + 120) * 0.2, (38 * std::cos(6.2 * t) + 120) * 0.2,
                          (22 * std::cos(8.6 * t) + 120) * 0.2};
    for (const auto& [i, j] : {std::pair {0, 0}, std::pair {64, 48}, std::pair {20, 40}}) {
        double u = i, v = j;
        for (int k = 0; k < 3; ++k) {
            const double dx = cx[k] - i, dy = cy[k] - j, s = 6 / (dx * dx + dy * dy), theta = t + 8.0 * k;
            u += 256 * s * (dx * std::cos(theta) - dy * std::sin(theta));
            v += 256 * s * (dx * std::sin(theta) + dy * std::cos(theta));
        }
        EXPECT_NEAR(at(fx, i, j).u, u, 1e-3) << i << "," << j;
        EXPECT_NEAR(at(fx, i, j).v, v, 1e-3) << i << "," << j;
        // Swirl sets every shade to 6, which shadeToDarkening maps to 63.
        EXPECT_EQ(at(fx, i, j).shade, 6.0f);
    }
}

TEST_F(GridExpanderFixture, OnlyTheFirstBaseBitRuns)
{
    // Each run builds a fresh effect with the same camera and returns its grid and triangle flag
    // after one frame at 2 s.
    auto grids = [&](int flags) {
        auto fx = make(flags, kBlendCopy);
        fx->setPosition(Vector3(3, -20, 500));
        fx->setAngles(Vector3(-40, 12, 300));
        frame(*fx, screen, 2);
        return std::make_pair(fx->grid, fx->useTriangles);
    };
    // Compares bytes, so the signs of zeros must match as well as the values.
    auto same = [](const std::pair<std::vector<GridPoint>, bool>& a, const std::pair<std::vector<GridPoint>, bool>& b) {
        if (a.second != b.second || a.first.size() != b.first.size()) return false;
        for (size_t n = 0; n < a.first.size(); ++n)
            if (std::memcmp(&a.first[n], &b.first[n], sizeof(GridPoint)) != 0) return false;
        return true;
    };
    const auto tunnel = grids(kGridTunnel);
    EXPECT_TRUE(tunnel.second);
    // Tunnel wins over planes and over swirl, and planes wins over the tunnel variant.
    EXPECT_TRUE(same(grids(kGridTunnel | kGridPlanes), tunnel));
    EXPECT_TRUE(same(grids(kGridSwirl | kGridTunnel), tunnel));
    EXPECT_TRUE(same(grids(kGridTunnel | 0x80 | 0x100), tunnel)) << "other bits are ignored";
    EXPECT_TRUE(same(grids(kGridPlanes | kGridTunnelVariant), grids(kGridPlanes)));
    EXPECT_FALSE(same(grids(kGridPlanes), tunnel));
    // The scroll modifier runs after the cast and replaces its values, but keeps the triangles.
    const auto scrolled = grids(kGridTunnel | kGridScroll);
    EXPECT_TRUE(scrolled.second);
    // At 2 s the scroll is 2 x 25 = 50.
    EXPECT_EQ(scrolled.first[0].u, 50.0f);
    EXPECT_EQ(scrolled.first[0].shade, 63.0f);
}

TEST_F(GridExpanderFixture, SwirlDrawsBlocksAfterTriangles)
{
    auto fx = make(kGridSwirl, kBlendCopy);
    // The cast leaves useTriangles set, so the frame itself has to clear it.
    fx->castTunnel(Vector3(0, 0, 0), Vector3(0, 0, 0));
    ASSERT_TRUE(fx->useTriangles);
    frame(*fx, screen, 0);
    EXPECT_FALSE(fx->useTriangles);
    // Blocks copy the texel's alpha; triangles would write alpha 0.
    EXPECT_EQ(screen.pixels[0] >> 24, 0xC0u);
    EXPECT_EQ(screen.pixels[383 * 512 + 511] >> 24, 0xC0u);
    // t = 0: resetGrid(400, 0), then swirl(0).
    EXPECT_NEAR(at(*fx, 0, 0).u, 400, 40);
    EXPECT_EQ(at(*fx, 0, 0).shade, 6.0f);
}

TEST_F(GridExpanderFixture, ScrollMagnifiesTheTextureEightTimes)
{
    auto fx = make(kGridScroll, kBlendCopy);
    for (const float seconds : {4.0f, 8.0f, 1022.0f - 10.0f}) { // t = 1, 2, 253: scroll 100, 200, 25300
        // The span is widened to 2000 s because the last frame runs 1012 s after the 10 s start,
        // well past the end of 100 s that make sets.
        fx->setTime(10, 2000);
        screen.fill(kUntouched);
        frame(*fx, screen, seconds);
        EXPECT_FALSE(fx->useTriangles);
        // Scroll is 25 per second after the start, so 4 s gives 100 and 1012 s gives 25300.
        const int scroll = static_cast<int>(std::lround(seconds * 25));
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x) {
                // Each texel covers 8 x 8 pixels and u wraps at 256, so a scroll of 25300 starts
                // at 25300 & 255 = 212.
                const uint32_t expected = 0xC0000000u | ((y / 8) << 8) | ((scroll + x / 8) & 255);
                ASSERT_EQ(screen.pixels[y * 512 + x], expected) << x << "," << y << " at " << seconds;
            }
    }
}

TEST_F(GridExpanderFixture, BlendModeChoosesHowBlocksAreWritten)
{
    // Add and subtract saturate each byte, alpha included. For add, 0x50 + 0xC0 clamps to 0xFF and
    // 0x80 + 0x64 = 0xE4. For subtract, 0xD0 - 0xC0 = 0x10 and 0x80 - 0x64 = 0x1C. Level and none
    // write like copy here.
    const struct {
        int mode;
        uint32_t before, after; // for texel (100, 0) = 0xC0000064
    } cases[] = {
        {kBlendCopy, 0x11223344u, 0xC0000064u},     {kBlendAdd, 0x50FF3380u, 0xFFFF33E4u},
        {kBlendSubtract, 0xD0FF3380u, 0x10FF331Cu}, {kBlendLevel, 0x11223344u, 0xC0000064u},
        {kBlendNone, 0x11223344u, 0xC0000064u},
    };
    for (const auto& c : cases) {
        auto fx = make(kGridScroll, c.mode);
        screen.fill(c.before);
        // Pixel (5, 3) lies in cell (0, 0), which at 4 s shows the texel with u 100 and v 0.
        frame(*fx, screen, 4);
        EXPECT_EQ(screen.pixels[3 * 512 + 5], c.after) << "mode " << c.mode;
    }
}

TEST_F(GridExpanderFixture, ProductionTunnelDrawsShadedTrianglesWithAlphaZero)
{
    // The schedule's configuration: tunnel, copy, flying and spinning camera.
    auto fx = make(kGridTunnel, kBlendCopy);
    // Over 10..25.3 s the camera moves from y 180 to -180 and covers 60000 along z while it spins.
    fx->addPositionKey({Vector3(0, 180, 0), Vector3(0, -180, 60000), 10, 25.3f});
    fx->addAngleKey({Vector3(-90, 0, 0), Vector3(0, 0, -1000), 10, 25.3f});
    // Measured from the 10 s start, these are 10, 13.3 and 21 s, all inside the keys' span.
    for (const float seconds : {0.0f, 3.3f, 11.0f}) {
        screen.fill(0xFFFFFFFFu);
        frame(*fx, screen, seconds);
        ASSERT_TRUE(fx->useTriangles);
        // Triangles write alpha 0, so any pixel that kept the fill's 0xFF alpha was missed.
        for (int n = 0; n < screen.count; ++n) ASSERT_EQ(screen.pixels[n] >> 24, 0u) << "pixel " << n;
        // Each cell's top-left pixel starts both walkers at the TL point: its texel, darkened.
        for (int j = 0; j < 48; ++j)
            for (int i = 0; i < 64; ++i) {
                const GridPoint& p = at(*fx, i, j);
                const uint32_t expected =
                    darkenedTexel(static_cast<int>(p.u), static_cast<int>(p.v), shadeToDarkening(p.shade));
                ASSERT_EQ(screen.pixels[8 * j * 512 + 8 * i], expected) << "cell " << i << "," << j;
            }
    }
}

TEST_F(GridExpanderFixture, EdgesThatAreNotWholeCellsStayUntouched)
{
    // 500 x 380: 63 x 48 points cover columns 0 .. 495 and rows 0 .. 375.
    PixelArray target(500, 380);
    for (const int flags : {kGridScroll, kGridTunnel}) {
        target.fill(kUntouched);
        auto fx = make(flags, kBlendCopy, 500, 380);
        // Both block drawing and triangle drawing have to stop at the last whole cell.
        frame(*fx, target, 1);
        for (int y = 0; y < 380; ++y)
            for (int x = 0; x < 500; ++x) {
                const bool covered = x < 496 && y < 376;
                ASSERT_EQ(target.pixels[y * 500 + x] != kUntouched, covered) << x << "," << y << " flags " << flags;
            }
    }
}

TEST_F(GridExpanderFixture, ModifiersAloneAccumulateFromFrameToFrame)
{
    // With ripple alone no base generator resets the grid, so each frame builds on the one before.
    auto fx = make(kGridRipple, kBlendCopy);
    frame(*fx, screen, 0);
    const float once = at(*fx, 0, 0).u;
    EXPECT_NE(once, 0.0f);
    frame(*fx, screen, 0);
    // Two frames at the same time push equally, so point (0, 0) ends at exactly twice the first
    // result.
    EXPECT_EQ(at(*fx, 0, 0).u, 2 * once);
}

TEST_F(GridExpanderFixture, TooSmallTextureOrTargetIsNotOverrun)
{
    // A texture below 256 x 256 is skipped: nothing drawn.
    PixelArray small(128, 128);
    auto fx = make(kGridScroll, kBlendCopy);
    fx->setTexture(&small);
    frame(*fx, screen, 1);
    for (int n = 0; n < screen.count; ++n) ASSERT_EQ(screen.pixels[n], kUntouched);

    // A target shorter than the effect gets only the cell rows that fit in it.
    PixelArray shortTarget(512, 100);
    for (const int flags : {kGridScroll, kGridTunnel}) {
        shortTarget.fill(kUntouched);
        auto tall = make(flags, kBlendCopy);
        frame(*tall, shortTarget, 1);
        // 100 / 8 = 12 whole cell rows, so rows 0..95 are drawn and row 96 is not.
        EXPECT_NE(shortTarget.pixels[95 * 512 + 511], kUntouched);
        EXPECT_EQ(shortTarget.pixels[96 * 512], kUntouched);
    }
}

// Far outside the tunnel only a few rays on the left meet its wall, dimly; the camera ray itself
// never leaves the camera and is black. Above the floor every upward ray (top half) meets it.
TEST_F(GridExpanderFixture, CameraOutsideTheTunnelOrPlanesDrawsWhatItsRaysMeet)
{
    struct Point {
        int i, j;
        float shade, u, v;
        uint32_t pixel; // the cell's top-left pixel
    };
    // For the tunnel, point (32, 24) is the camera ray. Its shade is the most negative int value,
    // which darkens fully to 0.
    const struct {
        int flags;
        Point points[3];
        int darkCell[2]; // a cell whose rays all miss: every pixel black
    } cases[] = {
        {kGridTunnel,
         {{0, 21, 2, 198641, 190, 0x00000032u},
          {0, 23, 2, 198630, 209, 0x00001227u},
          {32, 24, -2147483648.0f, 200000, 4, 0}},
         {40, 40}},
        {kGridTunnelVariant,
         {{0, 23, 2, 198615, 218, 0x00001B18u}, {0, 4, 2, 198680, 128, 0x00000000u}, {32, 0, 0, 0, 0, 0}},
         {40, 40}},
        {kGridPlanes,
         {{32, 0, 44, 1500, -299708, 0x000044DCu},
          {0, 0, 37, 1277, -299708, 0x000044FDu},
          {0, 23, 1, -3837, -292994, 0x00000000u}},
         {10, 40}},
    };
    for (const auto& c : cases) {
        // Adding onto a screen cleared to 0 leaves exactly what each cell writes.
        auto fx = make(c.flags, kBlendAdd);
        // The camera sits far along negative z and 5000 off the axis in x.
        fx->setPosition(Vector3(5000, 300, -1e6f));
        fx->setAngles(Vector3(0, 0, 0));
        screen.fill(0);
        frame(*fx, screen, 1);
        for (const Point& p : c.points) {
            const GridPoint& g = at(*fx, p.i, p.j);
            EXPECT_EQ(g.shade, p.shade) << c.flags << " point " << p.i << "," << p.j;
            EXPECT_EQ(g.u, p.u) << c.flags << " point " << p.i << "," << p.j;
            EXPECT_EQ(g.v, p.v) << c.flags << " point " << p.i << "," << p.j;
            EXPECT_EQ(screen.pixels[8 * p.j * 512 + 8 * p.i], p.pixel) << c.flags << " point " << p.i << "," << p.j;
        }
        // Every pixel of the dark cell must still be 0.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(screen.pixels[(8 * c.darkCell[1] + y) * 512 + 8 * c.darkCell[0] + x], 0u) << c.flags;
        // Each cell starts its walkers at its top-left point: that texel, darkened by its shade.
        for (int j = 0; j < 48; ++j)
            for (int i = 0; i < 64; ++i) {
                const GridPoint& g = at(*fx, i, j);
                const uint32_t expected =
                    darkenedTexel(static_cast<int>(g.u), static_cast<int>(g.v), shadeToDarkening(g.shade));
                ASSERT_EQ(screen.pixels[8 * j * 512 + 8 * i], expected) << c.flags << " cell " << i << "," << j;
            }
    }
}

TEST(GridExpanderFailure, MissingTextureIsNamedThenEndsTheProcessWithStatusOne)
{
    // Called before EXPECT_EXIT, which runs the block in a child process.
    runDeathTestsWithoutDisplay();
    // Standard error has to match both lines. The times print with two decimals, and the dots and
    // brackets are escaped for the regex.
    EXPECT_EXIT(
        {
            FX_GridExpander fx(512, 384, kGridTunnel);
            fx.setTime(84.3f, 99.6f);
            PixelArray target(512, 384);
            fx.setTarget(&target);
            fx.render();
        },
        testing::ExitedWithCode(1),
        "morvane: the grid expander effect of 84\\.30-99\\.60 s was given no texture \\(a 256 x 256 image\\)\n"
        "FX_GridExpander Error!: texture not set!");
}
