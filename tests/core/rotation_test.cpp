/*
 * Checks the rotation tables and the four rotated blits against straightforward restatements. A
 * fixture moves each test into a fresh temporary folder, so initRotationTables either finds a
 * sintab.dat the test wrote or computes the sines itself. The tables are globals, so each test
 * calls initRotationTables before reading them. Each blit case pairs a blit with a per-pixel
 * sample rule. rotatedReference walks the destination box, derives a source coordinate in 1024ths
 * from the tables, floors it, and compares the whole buffer with the real blit over random
 * pictures, positions, angles and levels.
 */
#include "core/rotated_blit.h"
#include "core/rotation_tables.h"
#include "tests/core/blit_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Runs each test in an empty working folder, where "sintab.dat" is looked for.
class RotationTables : public testing::Test {
protected:
    // Working folder from before SetUp, entered again in TearDown.
    std::filesystem::path previous;
    std::filesystem::path folder;

    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::string pattern = testing::TempDir() + "morvane-rot-XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, so pattern itself becomes the new
        // folder's path; a failed ASSERT returns from SetUp before the folder is entered.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        // The old folder is entered before remove_all, so the folder being deleted is never the
        // current one.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // Writes each value as four bytes, least significant first, then resizes to bytes: fewer than
    // 2048 truncates the file, more pads it with zeros.
    static void writeFile(const std::vector<int32_t>& values, size_t bytes)
    {
        std::vector<unsigned char> raw;
        for (int32_t v : values)
            for (int shift = 0; shift < 32; shift += 8)
                raw.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> shift));
        raw.resize(bytes);
        FILE* f = std::fopen("sintab.dat", "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(raw.data(), 1, raw.size(), f);
        std::fclose(f);
    }

    // Sines then cosines as one 512-entry list, the same order the file is read in.
    static std::vector<int32_t> tables()
    {
        std::vector<int32_t> t(sineTable, sineTable + 256);
        t.insert(t.end(), cosineTable, cosineTable + 256);
        return t;
    }
};

TEST_F(RotationTables, AreReadFromTheFileAsLittleEndianSinesThenCosines)
{
    // Values no sine rule gives, so only reading can produce them.
    std::vector<int32_t> values(512);
    // e.g. entry 0 is 100000 and entry 256 is -70000 + 65792 = -4208.
    for (int i = 0; i < 512; ++i) values[i] = (i < 256 ? 100000 : -70000) + i * 257;
    writeFile(values, 2048);
    initRotationTables(8, 8);
    EXPECT_EQ(tables(), values);
}

TEST_F(RotationTables, MissingOrShortFileGivesTheComputedValues)
{
    std::vector<int32_t> generated(512);
    // Fills sines from the start and cosines from entry 256; this is the expected content for a
    // missing or short file.
    computeSineTable(generated.data(), generated.data() + 256);
    initRotationTables(8, 8);
    EXPECT_EQ(tables(), generated) << "no file";

    // Every call reads again: a short file is not half used.
    std::vector<int32_t> odd(512, 5);
    writeFile(odd, 2047);
    initRotationTables(8, 8);
    EXPECT_EQ(tables(), generated) << "2047 bytes";

    // Full scale is 1024 and a full turn is 256 steps, so step 64 is a quarter turn and step 128 a
    // half turn.
    EXPECT_EQ(sineTable[64], 1024);
    EXPECT_EQ(cosineTable[128], -1024);
    EXPECT_EQ(sineTable[16], 391); // 391.87 truncated toward zero
    EXPECT_EQ(sineTable[144], -391);
}

TEST_F(RotationTables, StartTablesFollowTheSpriteSize)
{
    initRotationTables(64, 32);
    for (int i = 0; i < 256; ++i) {
        // The half sizes are 64 >> 1 = 32 and 32 >> 1 = 16. U starts from the sine plus 1024, V
        // from 1024 minus the cosine.
        EXPECT_EQ(rotationStartU[i], (sineTable[i] + 1024) * 32 - cosineTable[i] * 16) << i;
        EXPECT_EQ(rotationStartV[i], (1024 - cosineTable[i]) * 16 - sineTable[i] * 32) << i;
    }
    // Odd sizes halve by an arithmetic shift; the last call decides for everyone.
    initRotationTables(7, 5);
    // 7 >> 1 = 3 and 5 >> 1 = 2. At angle 0 the sine is 0 and the cosine 1024, so U starts at 3072
    // - 2048 = 1024.
    EXPECT_EQ(rotationStartU[0], (0 + 1024) * 3 - 1024 * 2);
    EXPECT_EQ(rotationStartV[64], (1024 - 0) * 2 - 1024 * 3);
}

using RotatedBlit = std::function<void(uint32_t*, int, int, int, int, int, const uint32_t*, int, int, int)>;
// Expected pixel, or the old one, for source column sx and row sy (possibly outside).
using Sample = std::function<uint32_t(uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW,
                                      int srcH, int level)>;

// Draws only when both coordinates are at least 1 and at most one less than the size, so column 0,
// row 0 and anything outside keep d. The key 0xFF000000 also keeps d; any other pixel goes through
// op.
uint32_t keyedSample(uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW, int srcH,
                     const std::function<uint32_t(uint32_t, uint32_t)>& op)
{
    if (!(1 <= sx && sx <= srcW - 1 && 1 <= sy && sy <= srcH - 1)) return d;
    const uint32_t s = src[static_cast<size_t>(sy * srcW + sx)];
    return s == 0xFF000000u ? d : op(s, d);
}

uint32_t alphaBlend(uint32_t s, uint32_t d, int level)
{
    // f is the old pixel's weight. With alpha 255 and level 255 it is 0, and the source alone
    // shows (times 255 >> 8). A negative level pushes 510 - alpha - level past 255, where it is
    // capped, so only the old pixel shows.
    const int f = std::min(255, 510 - channel(s, 24) - std::min(level, 255));
    return perChannel(0, [&](int sh) { return (channel(s, sh) * (255 - f) + channel(d, sh) * f) >> 8; });
}

struct RotatedCase {
    const char* name;
    RotatedBlit blit;
    Sample sample;
};

const RotatedCase kRotated[] = {
    {"rotated",
     [](uint32_t* d, int w, int h, int x, int y, int a, const uint32_t* s, int sw, int sh, int) {
         blitRotated(d, w, h, x, y, a, s, sw, sh);
     },
     [](uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW, int srcH, int) {
         // The plain blit clamps a negative coordinate up to 0 and still draws it. A coordinate at
         // or past the size becomes srcW or srcH and keeps the old pixel: sx = -3 reads column 0,
         // while sx = srcW + 2 draws nothing.
         sx = std::clamp<int64_t>(sx, 0, srcW);
         sy = std::clamp<int64_t>(sy, 0, srcH);
         return (sx == srcW || sy == srcH) ? d : src[static_cast<size_t>(sy * srcW + sx)];
     }},
    {"keyed",
     [](uint32_t* d, int w, int h, int x, int y, int a, const uint32_t* s, int sw, int sh, int) {
         blitRotatedKeyed(d, w, h, x, y, a, s, sw, sh);
     },
     [](uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW, int srcH, int) {
         return keyedSample(d, src, sx, sy, srcW, srcH, [](uint32_t s, uint32_t) { return s; });
     }},
    {"alpha", blitRotatedAlpha,
     [](uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW, int srcH, int level) {
         return keyedSample(d, src, sx, sy, srcW, srcH,
                            [level](uint32_t s, uint32_t o) { return alphaBlend(s, o, level); });
     }},
    {"alphaAdd", blitRotatedAlphaAdd,
     [](uint32_t d, const std::vector<uint32_t>& src, int64_t sx, int64_t sy, int srcW, int srcH, int level) {
         // Blends as the alpha case does, then adds the blended channels onto the old ones, each
         // capped at 255, passing the old pixel's byte at shift 24 to perChannel.
         return keyedSample(d, src, sx, sy, srcW, srcH, [level](uint32_t s, uint32_t o) {
             const uint32_t b = alphaBlend(s, o, level);
             return perChannel(channel(o, 24), [&](int sh) { return std::min(255, channel(o, sh) + channel(b, sh)); });
         });
     }},
};

// Each box pixel on its own, straight from the formula with a floor division.
std::vector<uint32_t> rotatedReference(const RotatedCase& c, std::vector<uint32_t> dst, int dstW, int dstH, int x,
                                       int y, int angle, const std::vector<uint32_t>& src, int srcW, int srcH,
                                       int level)
{
    // Brings any angle into 0..255: -1 gives 255, 256 gives 0, and 1000 gives 232.
    const int a = ((angle % 256) + 256) % 256;
    for (int r = 0; r < srcH; ++r)
        for (int k = 0; k < srcW; ++k) {
            // The box has the source's size and sits at (x, y); 64-bit sums keep far positions
            // from wrapping before the clip test.
            const int64_t X = int64_t {x} + k, Y = int64_t {y} + r;
            if (X < 0 || X >= dstW || Y < 0 || Y >= dstH) continue;
            // j and m count from the box's far column and row, so box pixel (0, 0) uses j = srcW -
            // 1 and m = srcH - 1.
            const int64_t j = srcW - 1 - k, m = srcH - 1 - r;
            const int64_t u = rotationStartU[a] + j * cosineTable[a] - m * sineTable[a];
            const int64_t v = rotationStartV[a] + j * sineTable[a] + m * cosineTable[a];
            // Rounds toward minus infinity, unlike plain division: -1 gives -1 and -1025 gives -2,
            // so a point just left of column 0 lands in column -1 rather than 0.
            const auto floorDiv = [](int64_t n) { return n >= 0 ? n / 1024 : -((-n + 1023) / 1024); };
            uint32_t& d = dst[static_cast<size_t>(Y * dstW + X)];
            d = c.sample(d, src, floorDiv(u), floorDiv(v), srcW, srcH, level);
        }
    return dst;
}

TEST_F(RotationTables, RotatedBlitsMatchTheFormulaOnRandomPictures)
{
    std::mt19937 rng(256);
    const int dstW = 37, dstH = 23;
    const struct {
        int w, h;
    } sizes[] = {{9, 7}, {16, 16}, {5, 12}};
    const int angles[] = {0, 1, 37, 64, 100, 128, 200, 255, 256, -1, 1000};
    for (const auto& size : sizes) {
        initRotationTables(size.w, size.h);
        for (const RotatedCase& c : kRotated)
            for (const Position& p : kPositions)
                for (int angle : angles) {
                    std::vector<uint32_t> src = randomPixels(rng, size.w * size.h);
                    // Column 1, row 1 is the first pixel the keyed rules can draw, so the key sits
                    // where skipping it is visible.
                    src[size.w + 1] = 0xFF000000u; // the key
                    const std::vector<uint32_t> dst = randomPixels(rng, dstW * dstH);
                    // Levels run from -50 to 349, reaching both the cap at 255 and negative
                    // levels.
                    const int level = static_cast<int>(rng() % 400) - 50;
                    std::vector<uint32_t> got = dst;
                    c.blit(got.data(), dstW, dstH, p.x, p.y, angle, src.data(), size.w, size.h, level);
                    ASSERT_EQ(got, rotatedReference(c, dst, dstW, dstH, p.x, p.y, angle, src, size.w, size.h, level))
                        << c.name << " " << size.w << "x" << size.h << " at (" << p.x << ", " << p.y << ") angle "
                        << angle << " level " << level;
                }
    }
}

TEST_F(RotationTables, AnglesWrapAtAFullTurn)
{
    initRotationTables(9, 7);
    std::mt19937 rng(3);
    const std::vector<uint32_t> src = randomPixels(rng, 9 * 7);
    const auto draw = [&](int angle) {
        std::vector<uint32_t> d(20 * 20, 0);
        blitRotated(d.data(), 20, 20, 4, 5, angle, src.data(), 9, 7);
        return d;
    };
    EXPECT_EQ(draw(256), draw(0));
    EXPECT_EQ(draw(-1), draw(255));
    EXPECT_NE(draw(1), draw(0));
}

TEST_F(RotationTables, HalfAndNoTurnOfASquareSprite)
{
    // With the computed tables, angle 0 turns an 8 x 8 sprite by half a turn, and angle 128
    // shifts it one pixel, leaving its last column and row undrawn.
    initRotationTables(8, 8);
    std::vector<uint32_t> src(64);
    for (int i = 0; i < 64; ++i) src[i] = 0x100u + static_cast<uint32_t>(i);
    std::vector<uint32_t> half(64, 0), none(64, 0), keyed(64, 0);
    // At angle 0 the sine is 0, the cosine 1024 and both start values 0, so u = j * 1024 and v = m
    // * 1024, giving source column 7 - k and row 7 - r.
    blitRotated(half.data(), 8, 8, 0, 0, 0, src.data(), 8, 8);
    // At angle 128 the cosine is -1024 and both start values are 8192, so u = (k + 1) * 1024. k =
    // 7 gives column 8, which equals the width and is skipped.
    blitRotated(none.data(), 8, 8, 0, 0, 128, src.data(), 8, 8);
    blitRotatedKeyed(keyed.data(), 8, 8, 0, 0, 0, src.data(), 8, 8);
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(half[r * 8 + k], src[(7 - r) * 8 + 7 - k]) << k << "," << r;
            EXPECT_EQ(none[r * 8 + k], (k == 7 || r == 7) ? 0u : src[(r + 1) * 8 + k + 1]) << k << "," << r;
            // Source column 0 and row 0 land on the box's last column and row: never drawn keyed.
            EXPECT_EQ(keyed[r * 8 + k], (k == 7 || r == 7) ? 0u : src[(7 - r) * 8 + 7 - k]) << k << "," << r;
        }
}

} // namespace
