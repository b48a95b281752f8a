// The wide and wider pixel loops against the plain ones: each operation run on every path this
// machine has, over the same inputs, must leave the bytes the plain path leaves, guard pixels
// included.
#include "core/pixel_array.h"
#include "core/pixel_fill_blend.h"
#include "core/pixel_path.h"
#include "core/pixel_window.h"
#include "core/sprite_blit.h"
#include "tests/core/blit_test_support.h"
#include "tests/core/borrowed_row.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Each d vector gets this many words past the run. They are compared like the rest, so a path that
// writes beyond n shows as a difference.
constexpr int kGuard = 5;  // pixels past the end that no operation may touch
// Both offsets run 0..7, so each operation starts at every position within an eight-pixel step, in
// both buffers.
constexpr int kStarts = 8; // start offsets: every place in an eight-pixel step
// Levels below 0, at and around both clamp ends, on both sides of the middle, and above 255.
constexpr int kLevels[] = {-1000, -1, 0, 1, 2, 127, 128, 200, 254, 255, 256, 1000};

// The bytes the tests lean on: both ends, both sides of the middle, and their neighbours.
constexpr uint8_t kEdgeBytes[] = {0, 1, 2, 127, 128, 253, 254, 255};

// Random pixels whose bytes are edge values half of the time.
std::vector<uint32_t> edgyPixels(std::mt19937& rng, int n)
{
    std::vector<uint32_t> p(static_cast<size_t>(n));
    for (uint32_t& v : p) {
        v = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // One draw decides between an edge byte and a uniform one, and a second draw picks the
            // value. So the number of rng calls depends on n alone.
            const uint32_t byte = rng() % 2 ? kEdgeBytes[rng() % std::size(kEdgeBytes)] : rng() & 0xFF;
            v |= byte << shift;
        }
    }
    return p;
}

// One whole-array operation: n pixels of d combined with s, a level and a colour.
struct ArrayCase {
    const char* name;
    // A shared signature: each lambda passes on only what its operation takes, so the fills ignore
    // s and level.
    void (*run)(uint32_t* d, const uint32_t* s, int n, int level, uint32_t colour);
};

const ArrayCase kArrayCases[] = {
    {"addPixels", [](uint32_t* d, const uint32_t* s, int n, int, uint32_t) { addPixels(d, s, n); }},
    {"subPixels", [](uint32_t* d, const uint32_t* s, int n, int, uint32_t) { subPixels(d, s, n); }},
    {"fillPixels", [](uint32_t* d, const uint32_t*, int n, int, uint32_t c) { fillPixels(d, n, c); }},
    {"addFillPixels", [](uint32_t* d, const uint32_t*, int n, int, uint32_t c) { addFillPixels(d, n, c); }},
    {"subFillPixels", [](uint32_t* d, const uint32_t*, int n, int, uint32_t c) { subFillPixels(d, n, c); }},
    {"blendPixelsBySourceAlpha",
     [](uint32_t* d, const uint32_t* s, int n, int, uint32_t) { blendPixelsBySourceAlpha(d, s, n); }},
    {"blendPixelsLevel", [](uint32_t* d, const uint32_t* s, int n, int l, uint32_t) { blendPixelsLevel(d, s, n, l); }},
    {"PixelArray::addScaled",
     [](uint32_t* d, const uint32_t* s, int n, int l, uint32_t) {
         // The PixelArray members run over the same buffers through BorrowedRow, so they face the
         // same lengths and offsets as the free functions.
         BorrowedRow(d, n).addScaled(BorrowedRow(const_cast<uint32_t*>(s), n), l);
     }},
    {"PixelArray::subScaled",
     [](uint32_t* d, const uint32_t* s, int n, int l, uint32_t) {
         BorrowedRow(d, n).subScaled(BorrowedRow(const_cast<uint32_t*>(s), n), l);
     }},
    {"PixelArray::blendBySourceAlpha",
     [](uint32_t* d, const uint32_t* s, int n, int l, uint32_t) {
         BorrowedRow(d, n).blendBySourceAlpha(BorrowedRow(const_cast<uint32_t*>(s), n), l);
     }},
};

std::string hex(uint32_t v)
{
    char text[12];
    // Eight upper-case hex digits, zero padded; 12 bytes hold them and the terminator.
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// Runs c on every path from the same buffers, d starting dOffset and s sOffset pixels in.
// Returns "" when all agree with the plain path, else the inputs and both outputs at the first
// difference.
std::string comparePaths(const ArrayCase& c, const std::vector<uint32_t>& d, const std::vector<uint32_t>& s, int n,
                         int dOffset, int sOffset, int level, uint32_t colour)
{
    // The plain result is made first, on its own copy of d and in its own scope, so the path is
    // restored before the other paths run.
    std::vector<uint32_t> plain = d;
    {
        const PixelPathScope path(PixelPath::Plain);
        c.run(plain.data() + dOffset, s.data() + sOffset, n, level, colour);
    }
    // Every path starts from a fresh copy of the same d and reads the same s.
    for (PixelPath p : runnablePixelPaths()) {
        std::vector<uint32_t> out = d;
        {
            const PixelPathScope path(p);
            c.run(out.data() + dOffset, s.data() + sOffset, n, level, colour);
        }
        // The whole buffer is compared, including the words before dOffset and the guard after the
        // run.
        for (size_t i = 0; i < d.size(); ++i) {
            if (plain[i] == out[i]) continue;
            const int k = static_cast<int>(i) - dOffset;
            // k is the pixel's place in the run. A difference before the run or in the guard has
            // no source pixel, so 0 is reported.
            const uint32_t source = k >= 0 && k + sOffset < static_cast<int>(s.size()) ? s[k + sOffset] : 0;
            // Only the first difference is reported, with enough inputs to replay it.
            return std::string(c.name) + " n=" + std::to_string(n) + " offsets " + std::to_string(dOffset) + "/" +
                   std::to_string(sOffset) + " level " + std::to_string(level) + " colour " + hex(colour) + ": pixel " +
                   std::to_string(k) + " d " + hex(d[i]) + " s " + hex(source) + " plain " + hex(plain[i]) + " " +
                   pixelPathName(p) + " " + hex(out[i]);
        }
    }
    return "";
}

// "" when equal, else the first differing pixel of both.
std::string firstDifference(const std::vector<uint32_t>& plain, const std::vector<uint32_t>& other, PixelPath path)
{
    for (size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != other[i])
            return "pixel " + std::to_string(i) + " plain " + hex(plain[i]) + " " + pixelPathName(path) + " " +
                   hex(other[i]);
    return "";
}

// FNV-1a over the pixel words, folded into a running hash.
uint64_t fold(uint64_t hash, const std::vector<uint32_t>& p)
{
    for (uint32_t v : p) {
        hash ^= v;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

TEST(PixelPaths, ArrayOperationsAgreeOnEveryTailLengthStartAndLevel)
{
    std::mt19937 rng(11);
    for (const ArrayCase& c : kArrayCases) {
        // Lengths 0..17 cover the empty run, runs shorter than one eight-pixel step, and every
        // tail after one or two whole steps.
        for (int n = 0; n <= 17; ++n) {
            for (int dOffset = 0; dOffset < kStarts; ++dOffset) {
                for (int sOffset = 0; sOffset < kStarts; ++sOffset) {
                    // Fresh buffers are made for each offset pair; s holds exactly the n pixels
                    // read after its offset.
                    const std::vector<uint32_t> d = edgyPixels(rng, dOffset + n + kGuard);
                    const std::vector<uint32_t> s = edgyPixels(rng, sOffset + n);
                    for (int level : kLevels) {
                        // A new colour for each level, for the fill operations that take one.
                        const uint32_t colour = edgyPixels(rng, 1)[0];
                        const std::string fault = comparePaths(c, d, s, n, dOffset, sOffset, level, colour);
                        ASSERT_EQ(fault, "");
                    }
                }
            }
        }
    }
}

TEST(PixelPaths, BlendsAgreeOnEveryAlphaAndLevel)
{
    // Each source alpha against each level, over destinations and sources of edge bytes.
    std::mt19937 rng(12);
    const std::vector<uint32_t> d = edgyPixels(rng, 256 + kGuard);
    std::vector<uint32_t> s = edgyPixels(rng, 256);
    // Index a gets alpha a, so each alpha from 0 to 255 appears once in the source.
    for (int a = 0; a < 256; ++a) s[a] = (s[a] & 0x00FFFFFFu) | static_cast<uint32_t>(a) << 24;
    for (const ArrayCase& c : kArrayCases) {
        // level & 0xFF wraps -2 and -1 to 254 and 255, and 256 and 257 to 0 and 1, when picking
        // the colour from the source.
        for (int level = -2; level <= 257; ++level)
            ASSERT_EQ(comparePaths(c, d, s, 256, 0, 0, level, s[level & 0xFF]), "");
    }
}

// The checksum of seeded random runs of every array operation on one path.
uint64_t randomRunsChecksum(PixelPath p)
{
    const PixelPathScope path(p);
    // The 64-bit FNV offset basis, which starts the hash that fold extends.
    uint64_t hash = 14695981039346656037ull;
    // Each call uses the same seed, and the operations take no draws from rng. So every path sees
    // the same rounds, and equal checksums mean equal outputs unless two results happen to hash
    // alike.
    std::mt19937 rng(2024);
    for (int round = 0; round < 3000; ++round) {
        const ArrayCase& c = kArrayCases[rng() % std::size(kArrayCases)];
        // Runs are up to 699 pixels long. Only d is offset; s holds n + offset words, of which the
        // first n are read.
        const int n = static_cast<int>(rng() % 700);
        const int offset = static_cast<int>(rng() % kStarts);
        std::vector<uint32_t> d = edgyPixels(rng, n + offset);
        const std::vector<uint32_t> s = edgyPixels(rng, n + offset);
        // Levels run from -20 to 279, so both clamps are hit.
        const int level = static_cast<int>(rng() % 300) - 20;
        c.run(d.data() + offset, s.data(), n, level, static_cast<uint32_t>(rng()));
        hash = fold(hash, d);
    }
    return hash;
}

TEST(PixelPaths, SeededRandomRunsGiveOneChecksumOnEveryPath)
{
    const uint64_t plain = randomRunsChecksum(PixelPath::Plain);
    for (PixelPath p : runnablePixelPaths())
        EXPECT_EQ(randomRunsChecksum(p), plain) << pixelPathName(p) << " against the plain checksum";
}

TEST(PixelPaths, WindowsAndSpriteBlitsAgreeWherePartlyOffTheDestination)
{
    using Blit = void (*)(uint32_t*, int, int, int, int, const uint32_t*, int, int, int);
    const struct {
        const char* name;
        Blit blit;
    } blits[] = {
        {"blitAlpha", [](uint32_t* d, int dw, int dh, int x, int y, const uint32_t* s, int sw, int sh,
                         int) { blitAlpha(d, dw, dh, x, y, s, sw, sh); }},
        {"blitAlphaLevel", blitAlphaLevel},
        {"blitAddLevel", blitAddLevel},
        {"blitSubLevel", blitSubLevel},
        {"addWindow", [](uint32_t* d, int dw, int dh, int x, int y, const uint32_t* s, int sw, int sh,
                         int) { addWindow(d, dw, dh, x, y, s, sw, sh); }},
        {"subWindow", [](uint32_t* d, int dw, int dh, int x, int y, const uint32_t* s, int sw, int sh,
                         int) { subWindow(d, dw, dh, x, y, s, sw, sh); }},
    };
    // Neither side of the destination is a multiple of 4 or 8.
    constexpr int kDstW = 37;
    constexpr int kDstH = 23;
    std::mt19937 rng(13);
    for (const auto& b : blits) {
        for (const Position& at : kPositions) {
            // Widths on both sides of 4, 8 and 16, plus 40, which is wider than the destination.
            for (int sw : {1, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 40}) {
                // Heights of 1..30, some taller than the 23-row destination.
                const int sh = 1 + static_cast<int>(rng() % 30);
                const std::vector<uint32_t> s = edgyPixels(rng, sw * sh);
                const std::vector<uint32_t> d = edgyPixels(rng, kDstW * kDstH);
                const int level = kLevels[rng() % std::size(kLevels)];
                std::vector<uint32_t> plain = d;
                {
                    const PixelPathScope path(PixelPath::Plain);
                    b.blit(plain.data(), kDstW, kDstH, at.x, at.y, s.data(), sw, sh, level);
                }
                for (PixelPath p : runnablePixelPaths()) {
                    std::vector<uint32_t> out = d;
                    // The scope lasts to the end of the iteration, covering both the blit and the
                    // comparison.
                    const PixelPathScope path(p);
                    b.blit(out.data(), kDstW, kDstH, at.x, at.y, s.data(), sw, sh, level);
                    ASSERT_EQ(firstDifference(plain, out, p), "")
                        << b.name << " at " << at.x << ", " << at.y << " of a " << sw << " x " << sh
                        << " source, level " << level;
                }
            }
        }
    }
}

TEST(PixelPaths, AddLevelBlitAgreesForEveryChannelValueAndLevel)
{
    // The wide forms divide in integers and correct the few values the double product lowers.
    std::vector<uint32_t> s(256);
    // Each byte value appears once in every channel across the 256 pixels, since c, 255 - c and c
    // xor a constant each run through 0..255 once.
    for (int c = 0; c < 256; ++c) s[c] = argb(c ^ 0x5A, c, 255 - c, c ^ 0x81);
    for (int level = -1; level <= 256; ++level) {
        std::vector<uint32_t> plain(256, 0);
        {
            const PixelPathScope path(PixelPath::Plain);
            // A single 256-pixel row is added onto zeros, so each result word shows what the level
            // makes of one source pixel alone.
            blitAddLevel(plain.data(), 256, 1, 0, 0, s.data(), 256, 1, level);
        }
        for (PixelPath p : runnablePixelPaths()) {
            std::vector<uint32_t> out(256, 0);
            const PixelPathScope path(p);
            blitAddLevel(out.data(), 256, 1, 0, 0, s.data(), 256, 1, level);
            for (int c = 0; c < 256; ++c)
                ASSERT_EQ(hex(plain[c]), hex(out[c])) << pixelPathName(p) << " level " << level << " channel " << c;
        }
    }
}
