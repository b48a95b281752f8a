#include "core/frame_buffers.h"
#include "scene3d/flat_span.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/rasterisers.h"
#include "scene3d/textured_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A 256 x 128 texture whose every texel names its own index.
std::vector<uint32_t> indexTexture(int width, int height)
{
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = 0xA0000000u | static_cast<uint32_t>(i);
    return texels;
}

TexelSource sourceOf(const std::vector<uint32_t>& texels, int width, int height)
{
    return TexelSource {
        texels.data(), width, width - 1, height - 1, static_cast<float>(width), static_cast<float>(height)};
}

// Row ends: left at x = -3.25 with its values, right `across` columns further.
struct SpanCase {
    const char* name;
    float invZ, uOverZ, vOverZ;
    float across;
    float invZEnd, uOverZEnd, vOverZEnd;
};

// Draws the textured and then the flat span both ways over the same pixels and depths, at every length 1..19, every
// start offset 0..3 and with and without columns cut off on the left, and compares.
void expectSpansEqual(const SpanCase& c, const std::vector<float>& depths, const TexelSource& source)
{
    constexpr int kRoom = 24;
    const EdgeEntry l {-3.25f, c.invZ, c.uOverZ, c.vOverZ};
    const EdgeEntry r {-3.25f + c.across, c.invZEnd, c.uOverZEnd, c.vOverZEnd};
    for (int pass = 0; pass < 8; ++pass) {
        const int offset = pass % 4;
        const int skip = pass < 4 ? 0 : 3;
        for (int count = 1; count + offset <= kRoom - 4 && count <= 19; ++count) {
            std::vector<uint32_t> plainPixels(kRoom, 0x11u), fastPixels(kRoom, 0x11u);
            std::vector<float> plainZ(depths), fastZ(depths);
            texturedSpanPlain(plainPixels.data() + offset, plainZ.data() + offset, count, l, r, skip, source);
            texturedSpanFast(fastPixels.data() + offset, fastZ.data() + offset, count, l, r, skip, source);
            // The flat spans over what the textured ones left.
            flatSpanPlain(plainPixels.data() + offset, plainZ.data() + offset, count, l, r, skip, 0x00ABCDEFu);
            flatSpanFast(fastPixels.data() + offset, fastZ.data() + offset, count, l, r, skip, 0x00ABCDEFu);
            ASSERT_EQ(fastPixels, plainPixels)
                << c.name << " count " << count << " offset " << offset << " skip " << skip;
            ASSERT_EQ(std::memcmp(fastZ.data(), plainZ.data(), kRoom * sizeof(float)), 0)
                << c.name << " count " << count << " offset " << offset << " skip " << skip;
        }
    }
}

} // namespace

TEST(FastSpans, EqualThePlainLoopsOnEdgeValues)
{
    const std::vector<uint32_t> texels = indexTexture(256, 128);
    const TexelSource source = sourceOf(texels, 256, 128);
    const SpanCase cases[] = {
        {"ordinary", -0.1f, -0.05f, -0.02f, 30.0f, -0.13f, 0.016f, -0.029f},
        {"coordinates wrap both ways", -0.5f, 3.0f, -7.0f, 7.5f, -0.499f, -3.75f, 2.75f},
        {"beyond int: 0x80000000 masked", -1e-3f, 1e30f, -1e30f, 10.0f, -1e-3f, 2e30f, -2e30f},
        {"depth becomes infinite", -1e-4f, 0.5f, 0.5f, 4.0f, 0.0f, 0.5f, 0.5f},
        {"1/z not a number", kNaN, 0.5f, 0.5f, 9.0f, kNaN, 0.5f, 0.5f},
        {"infinite texture end", -0.1f, 0.0f, 0.0f, 20.0f, -0.1f, kInf, -kInf},
        {"steps too small to move", -0.25f, 0.25f, 0.75f, 1e6f, -0.2499f, 0.2501f, 0.7501f},
        {"denormal 1/z", -1e-40f, 1e-41f, 1e-41f, 3.0f, -4e-40f, 1e-41f, 1e-41f},
        {"ends on one column", -0.3f, 0.1f, 0.2f, 0.0f, -0.3f, 0.4f, 0.5f},
    };
    // Depths at, just above and just below the span's 1/z, far, and not a number.
    std::vector<float> depths(24);
    for (size_t i = 0; i < depths.size(); ++i) {
        const float choices[] = {2147483648.0f, -0.1f, std::nextafter(-0.1f, 0.0f), -0.2f, kNaN, -1e-3f};
        depths[i] = choices[(i * 7) % 6];
    }
    for (const SpanCase& c : cases) expectSpansEqual(c, depths, source);
}

TEST(FastSpans, EqualThePlainLoopsOnRandomWalks)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> invZ(-1.0f, -1e-3f), coordinate(-4.0f, 4.0f);
    std::uniform_int_distribution<int> scale(-20, 8);
    std::uniform_real_distribution<float> across01(0.5f, 1.0f);
    std::uniform_real_distribution<float> depth(-1.2f, 0.0f);
    const std::vector<uint32_t> texels = indexTexture(64, 256);
    const TexelSource source = sourceOf(texels, 64, 256);
    for (int n = 0; n < 300; ++n) {
        // Coordinates over many magnitudes, so that rounding differs from one addition to the next.
        const float m = std::ldexp(1.0f, scale(rng));
        const float across = std::ldexp(across01(rng), scale(rng) / 2 + 6);
        const SpanCase c {"random", invZ(rng), coordinate(rng) * m, coordinate(rng) * m,
                          across,   invZ(rng), coordinate(rng) * m, coordinate(rng) * m};
        std::vector<float> depths(24);
        for (float& d : depths) d = n % 3 == 0 ? 2147483648.0f : depth(rng);
        expectSpansEqual(c, depths, source);
    }
}

// Sequences of random triangles, partly off-screen ones among them, over one depth buffer:
// the fast fills must leave every pixel and depth as the plain ones do.
TEST(FastSpans, TrianglesMatchThePlainFills)
{
    const std::vector<uint32_t> texels = indexTexture(128, 256);
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-400.0f, 900.0f), offY(-300.0f, 700.0f);
    std::uniform_real_distribution<float> z(-400.0f, -1.0f), uv(-2.0f, 3.0f);
    std::vector<ScreenVertex> triangles;
    for (int n = 0; n < 600; ++n) {
        const bool partlyOff = n % 3 == 2;
        for (int k = 0; k < 3; ++k) {
            triangles.push_back(partlyOff ? ScreenVertex {offX(rng), offY(rng), z(rng), uv(rng), uv(rng)}
                                          : ScreenVertex {onX(rng), onY(rng), z(rng), uv(rng), uv(rng)});
        }
    }
    struct Result {
        std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, 0x55u);
        std::vector<float> depths;
    };
    // Textured, or flat in a colour per triangle.
    const auto drawAll = [&](bool textured, bool fast) {
        Result out;
        clearZBuffer();
        for (size_t k = 0; k < triangles.size(); k += 3) {
            const uint32_t colour = 0x00100000u * static_cast<uint32_t>(k % 16) + static_cast<uint32_t>(k);
            if (textured)
                (fast ? drawTexturedTriangle : drawTexturedTrianglePlain)(out.screen.data(), kW, kH, &triangles[k],
                                                                          texels.data(), 128, 256);
            else
                (fast ? drawFlatTriangle : drawFlatTrianglePlain)(out.screen.data(), kW, kH, &triangles[k], colour);
        }
        out.depths.assign(zBuffer, zBuffer + kW * kH);
        return out;
    };
    for (bool textured : {true, false}) {
        const Result plain = drawAll(textured, false);
        const Result fast = drawAll(textured, true);
        int drawn = 0;
        for (uint32_t p : fast.screen) drawn += p != 0x55u;
        EXPECT_GT(drawn, kW * kH / 2) << "textured " << textured;
        EXPECT_TRUE(fast.screen == plain.screen) << "textured " << textured;
        EXPECT_EQ(std::memcmp(fast.depths.data(), plain.depths.data(), fast.depths.size() * sizeof(float)), 0)
            << "textured " << textured;
    }
}

// Each triangle resets only its own rows of the edge tables: what earlier triangles left in
// the other rows must not reach its pixels.
TEST(EdgeTables, TriangleDrawsAlikeWhateverEarlierTrianglesLeft)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-400.0f, 900.0f), offY(-300.0f, 700.0f);
    std::uniform_real_distribution<float> z(-50.0f, -1.0f);
    const auto randomTriangle = [&](bool partlyOff, ScreenVertex* t) {
        for (int k = 0; k < 3; ++k)
            t[k] = partlyOff ? ScreenVertex {offX(rng), offY(rng), z(rng), 0, 0}
                             : ScreenVertex {onX(rng), onY(rng), z(rng), 0, 0};
    };
    std::vector<uint32_t> scratch(kW * kH), afterEarlier(kW * kH), afterReset(kW * kH);
    for (int n = 0; n < 80; ++n) {
        ScreenVertex earlier[3];
        ScreenVertex later[3];
        randomTriangle(n % 2 == 0, earlier);
        randomTriangle(n % 4 < 2, later);
        std::fill(afterEarlier.begin(), afterEarlier.end(), 0u);
        std::fill(afterReset.begin(), afterReset.end(), 0u);
        drawFlatTriangle(scratch.data(), kW, kH, earlier, 0x00FF0000u);
        clearZBuffer();
        drawFlatTriangle(afterEarlier.data(), kW, kH, later, 0x0000FF00u);
        drawFlatTriangle(scratch.data(), kW, kH, earlier, 0x00FF0000u);
        resetEdgeTables();
        clearZBuffer();
        drawFlatTriangle(afterReset.data(), kW, kH, later, 0x0000FF00u);
        ASSERT_TRUE(afterEarlier == afterReset) << "triangle " << n;
    }
}
