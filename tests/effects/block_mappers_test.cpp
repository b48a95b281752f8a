/*
 * Tests mapBlock, mapBlockAdd and mapBlockSub. Each fills an 8x8 destination block with texels
 * from a 256x256 texture that wraps, stepping texture coordinates between four corner values in
 * 16.16 fixed point. referenceTexel restates that walk in 64-bit closed form. The left and right
 * edges step down by floored eighths of their corner differences, each row steps across by floored
 * eighths of its edge difference, and the integer parts wrap at 256. The tests check fixed corner
 * cases against a texture whose texels name themselves, compare random blocks against the
 * reference, check saturating add and subtract on all four bytes, and feed wild float corners.
 */
#include "effects/block_mappers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The texture side, which wrap256 and the index arithmetic depend on.
constexpr int kSide = 256;

// Texel (u, v) names itself: 0xA5vvuu, so a pixel tells which texel it came from.
std::vector<uint32_t> namedTexture()
{
    std::vector<uint32_t> t(kSide * kSide);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) t[v * kSide + u] = 0xA5000000u | (v << 8) | u;
    return t;
}

std::vector<uint32_t> randomTexture(std::mt19937& rng)
{
    std::vector<uint32_t> t(kSide * kSide);
    for (uint32_t& p : t) p = static_cast<uint32_t>(rng());
    return t;
}

// Texture coordinates in texels for the top-left, top-right, bottom-left and bottom-right corners,
// in the mapper's argument order.
struct Corners {
    float uTL, vTL, uTR, vTR, uBL, vBL, uBR, vBR;
};

using Mapper = void (*)(uint32_t*, int, int, int, float, float, float, float, float, float, float, float,
                        const uint32_t*);

void map(Mapper m, std::vector<uint32_t>& dst, int pitch, int x, int y, const Corners& c, const uint32_t* texture)
{
    m(dst.data(), pitch, x, y, c.uTL, c.vTL, c.uTR, c.vTR, c.uBL, c.vBL, c.uBR, c.vBR, texture);
}

// Division goes through double and floor, so negative quotients round down: floorDiv(-1, 8) = -1,
// where integer division gives 0.
int64_t floorDiv(int64_t a, int64_t b) { return static_cast<int64_t>(std::floor(static_cast<double>(a) / b)); }
// Maps any texel index into 0..255: -1 gives 255 and 256 gives 0.
int wrap256(int64_t texel) { return static_cast<int>(((texel % 256) + 256) % 256); }
// Converts to 16.16, truncating toward zero: 1.5f gives 98304.
int64_t fixedOf(float f) { return static_cast<int64_t>(static_cast<double>(f) * 65536.0); }

// The mapping in 64-bit closed form: row r starts r edge steps down, pixel k is k steps along.
uint32_t referenceTexel(const Corners& c, int r, int k, const uint32_t* texture)
{
    // Row r only gets r/8 of the way down, so row 7 stops one step short of the bottom corners.
    // With a corner difference of 1 texel (65536), the step is 8192 and row 7 reaches 57344, which
    // is still texel 0.
    const int64_t uL = fixedOf(c.uTL) + r * floorDiv(fixedOf(c.uBL - c.uTL), 8);
    const int64_t vL = fixedOf(c.vTL) + r * floorDiv(fixedOf(c.vBL - c.vTL), 8);
    const int64_t uR = fixedOf(c.uTR) + r * floorDiv(fixedOf(c.uBR - c.uTR), 8);
    const int64_t vR = fixedOf(c.vTR) + r * floorDiv(fixedOf(c.vBR - c.vTR), 8);
    // Each row interpolates between its own left and right edge values, again in floored eighths.
    const int64_t u = uL + k * floorDiv(uR - uL, 8);
    const int64_t v = vL + k * floorDiv(vR - vL, 8);
    // Each coordinate's integer part is its floored quotient by 65536, wrapped to 0..255.
    return texture[wrap256(floorDiv(v, 65536)) * kSide + wrap256(floorDiv(u, 65536))];
}

// Adds byte by byte, clamping each sum to 255, with the top byte included.
uint32_t addBytes(uint32_t d, uint32_t s)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int sum = static_cast<int>((d >> shift) & 0xFF) + static_cast<int>((s >> shift) & 0xFF);
        out |= static_cast<uint32_t>(sum > 255 ? 255 : sum) << shift;
    }
    return out;
}

// Subtracts byte by byte, clamping each difference at 0, with the top byte included.
uint32_t subBytes(uint32_t d, uint32_t s)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int diff = static_cast<int>((d >> shift) & 0xFF) - static_cast<int>((s >> shift) & 0xFF);
        out |= static_cast<uint32_t>(diff < 0 ? 0 : diff) << shift;
    }
    return out;
}

} // namespace

TEST(MapBlock, CornerCasesPickTheseTexels)
{
    const std::vector<uint32_t> texture = namedTexture();
    struct Case {
        const char* name;
        Corners corners;
        // Both functions take the column k first and the row r second.
        int (*expectedU)(int k, int r);
        int (*expectedV)(int k, int r);
    };
    // In "wraps within the block" the step is (260 - 252) / 8 = 1 texel per pixel, so the columns
    // read 252..255 and then 0..3.
    const Case cases[] = {
        // 1/8 texel per pixel: the next texel is reached only at the next block.
        {"unit corners", {0, 0, 1, 0, 0, 1, 1, 1}, [](int, int) { return 0; }, [](int, int) { return 0; }},
        {"one to one", {0, 0, 8, 0, 0, 8, 8, 8}, [](int k, int) { return k; }, [](int, int r) { return r; }},
        {"256 is 0", {256, 512, 256, 512, 256, 512, 256, 512}, [](int, int) { return 0; }, [](int, int) { return 0; }},
        {"-1 is 255", {-1, -1, -1, -1, -1, -1, -1, -1}, [](int, int) { return 255; }, [](int, int) { return 255; }},
        {"wraps within the block",
         {252, 0, 260, 0, 252, 8, 260, 8},
         [](int k, int) { return (252 + k) & 255; },
         [](int, int r) { return r; }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> dst(16 * 16, 0);
        // The block is drawn at (4, 3) in a 16-wide destination, and only the 8x8 area there is
        // checked.
        map(mapBlock, dst, 16, 4, 3, c.corners, texture.data());
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) {
                const uint32_t expected = 0xA5000000u | (c.expectedV(k, r) << 8) | c.expectedU(k, r);
                ASSERT_EQ(dst[(3 + r) * 16 + 4 + k], expected) << c.name << " pixel " << k << "," << r;
            }
    }
}

TEST(MapBlock, VariantsMatchClosedFormReferenceAndStayInTheirBlock)
{
    std::mt19937 rng(1234);
    // A range of ±700 covers several wraps and negative coordinates.
    std::uniform_real_distribution<float> coordinate(-700.0f, 700.0f);
    std::uniform_real_distribution<float> jitter(-40.0f, 40.0f);
    const std::vector<uint32_t> texture = randomTexture(rng);
    struct Variant {
        const char* name;
        Mapper mapper;
        uint32_t (*write)(uint32_t d, uint32_t s);
    };
    const Variant variants[] = {
        {"copy", mapBlock, [](uint32_t, uint32_t s) { return s; }},
        {"add", mapBlockAdd, addBytes},
        {"sub", mapBlockSub, subBytes},
    };
    constexpr int pitch = 21; // odd, wider than the block
    for (const Variant& variant : variants) {
        for (int trial = 0; trial < 300; ++trial) {
            const float u = coordinate(rng);
            const float v = coordinate(rng);
            // Mostly neighbouring corners, as the grid gives; every tenth block far apart.
            const float spread = trial % 10 == 0 ? 25.0f : 1.0f;
            const Corners c {u,
                             v,
                             u + jitter(rng) * spread,
                             v + jitter(rng) * spread,
                             u + jitter(rng) * spread,
                             v + jitter(rng) * spread,
                             u + jitter(rng) * spread,
                             v + jitter(rng) * spread};
            // x + 7 ≤ 18 < 21 and y + 7 ≤ 12 < 16, so the block always fits the buffer.
            const int x = static_cast<int>(rng() % 12);
            const int y = static_cast<int>(rng() % 6);
            std::vector<uint32_t> dst(pitch * 16);
            // Random destination contents give add and subtract varied inputs. Because the whole
            // buffer is compared, a write outside the block also fails the test.
            for (uint32_t& p : dst) p = static_cast<uint32_t>(rng());
            std::vector<uint32_t> expected = dst;
            for (int r = 0; r < 8; ++r)
                for (int k = 0; k < 8; ++k) {
                    uint32_t& p = expected[(y + r) * pitch + x + k];
                    // The expected block applies the variant's own write rule to the reference
                    // texel.
                    p = variant.write(p, referenceTexel(c, r, k, texture.data()));
                }
            map(variant.mapper, dst, pitch, x, y, c, texture.data());
            ASSERT_EQ(dst, expected) << variant.name << " trial " << trial << " corners " << c.uTL << "," << c.vTL
                                     << " " << c.uTR << "," << c.vTR << " " << c.uBL << "," << c.vBL << " " << c.uBR
                                     << "," << c.vBR;
        }
    }
}

TEST(MapBlock, AddAndSubtractSaturateEveryByteIncludingAlpha)
{
    // A uniform texture makes the corners irrelevant. Adding gives 0x90+0x80 → FF, 0x20+0xC0 = E0,
    // 0x60+0x10 = 70 and 0x50+0x40 = 90. Subtracting gives 10, 0 (clamped), 50 and 10.
    const std::vector<uint32_t> texture(kSide * kSide, 0x80C01040u);
    const Corners anywhere {3, 7, 4, 7, 3, 8, 4, 8};
    std::vector<uint32_t> dst(8 * 8, 0x90206050u);
    map(mapBlockAdd, dst, 8, 0, 0, anywhere, texture.data());
    EXPECT_EQ(dst[0], 0xFFE07090u);
    EXPECT_EQ(dst[63], 0xFFE07090u);
    std::fill(dst.begin(), dst.end(), 0x90206050u);
    map(mapBlockSub, dst, 8, 0, 0, anywhere, texture.data());
    EXPECT_EQ(dst[0], 0x10005010u);
    EXPECT_EQ(dst[63], 0x10005010u);
}

TEST(MapBlock, CoordinatesBeyondFixedPointRangeStayInsideTheTexture)
{
    // Out of the 16.16 range the texel is unspecified, but it must come from the texture.
    const std::vector<uint32_t> texture = namedTexture();
    // The corners include NaN, infinities and values far beyond the ±32768 that 16.16 can hold.
    const Corners huge {1e9f, -1e9f, 3e38f, NAN, -INFINITY, 40000.0f, 1e7f, -1e7f};
    std::vector<uint32_t> dst(8 * 8, 0);
    map(mapBlock, dst, 8, 0, 0, huge, texture.data());
    // Every texel of the named texture has top byte 0xA5, so each pixel must at least carry a
    // texel's mark.
    for (uint32_t p : dst) EXPECT_EQ(p >> 24, 0xA5u);
}
