/*
 * Checks the shaded span and triangle drawers (copy, add and subtract writes) against hand-worked
 * pixels and against closed-form reference drawers defined here. The references compute each
 * pixel's texture coordinates and darkening straight from its 16.16 ends rather than by stepping,
 * so any drift or rounding difference in the drawers shows up as a mismatch. referenceTriangle
 * sorts the vertices by y, finds each row's two ends on the edges, and hands the row to
 * referenceSpan with the same write rule as the variant under test. Every runnable pixel path is
 * compared, either to the reference or to the plain path, over random textures, coordinates and
 * destinations.
 */
#include "effects/shaded_triangles.h"

#include "core/pixel_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

// Texture coordinates wrap modulo 256 in wrap256 and index rows of kSide texels, so the two agree
// only while kSide is 256.
constexpr int kSide = 256;

// Every texel is the same, so only the darkening and the write rule decide a drawn pixel.
std::vector<uint32_t> filledTexture(uint32_t texel) { return std::vector<uint32_t>(kSide * kSide, texel); }

// Texel (u, v) is 0xA5vvuu.
std::vector<uint32_t> namedTexture()
{
    std::vector<uint32_t> t(kSide * kSide);
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u) t[v * kSide + u] = 0xA5000000u | (v << 8) | u;
    return t;
}

// Rounds toward minus infinity, where integer division truncates toward zero: floorDiv(-1, 65536)
// is -1, while -1 / 65536 is 0.
int64_t floorDiv(int64_t a, int64_t b) { return static_cast<int64_t>(std::floor(static_cast<double>(a) / b)); }
// A negative remainder stays negative in C++, so 256 is added and the remainder taken again: -1
// maps to 255, and -257 also maps to 255.
int wrap256(int64_t texel) { return static_cast<int>(((texel % 256) + 256) % 256); }

// Each colour channel less the darkening, floored at 0; alpha 0.
uint32_t darkened(uint32_t texel, int dark)
{
    // Only the three colour bytes are written (shifts 0, 8, 16), which is what leaves alpha at 0;
    // a channel of 40 darkened by 63 gives -23 and is held at 0.
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int c = static_cast<int>((texel >> shift) & 0xFF) - dark;
        out |= static_cast<uint32_t>(std::max(c, 0)) << shift;
    }
    return out;
}

// All four bytes, alpha included, are added and clamped at 255: 0xC0 + 0x40 = 0x100 becomes 0xFF.
// A darkened texel has alpha 0, so the destination's alpha survives.
uint32_t addBytes(uint32_t d, uint32_t s)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= static_cast<uint32_t>(std::min(255u, ((d >> shift) & 0xFF) + ((s >> shift) & 0xFF))) << shift;
    return out;
}

// Each byte of d less the same byte of s, floored at 0: 0xC0 - 0x40 = 0x80, and 0x20 - 0x40 = 0.
uint32_t subBytes(uint32_t d, uint32_t s)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int diff = static_cast<int>((d >> shift) & 0xFF) - static_cast<int>((s >> shift) & 0xFF);
        out |= static_cast<uint32_t>(std::max(diff, 0)) << shift;
    }
    return out;
}

using Write = uint32_t (*)(uint32_t d, uint32_t s);

// A span in closed form: pixel k is k steps from its start, computed in 64 bits.
void referenceSpan(std::vector<uint32_t>& dst, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb,
                   int64_t darkA, int64_t darkB, const uint32_t* texture, Write write)
{
    // A right-to-left span is turned round so pixels always run from the smaller x; every per-end
    // value is exchanged with it, so the ends keep their coordinates and darkenings.
    if (xa > xb) {
        std::swap(xa, xb);
        std::swap(ua, ub);
        std::swap(va, vb);
        std::swap(darkA, darkB);
    }
    // n pixels, xa up to xb - 1: the pixel at xb itself is never drawn, and xa == xb draws
    // nothing.
    const int n = xb - xa;
    // Only the whole part of each end's 16.16 darkening is interpolated; the fraction is floored
    // away before the per-pixel step is taken.
    const int64_t da = floorDiv(darkA, 65536);
    const int64_t db = floorDiv(darkB, 65536);
    for (int k = 0; k < n; ++k) {
        // The per-pixel step is the whole difference in 16.16 divided by n, truncated, then
        // multiplied by k, so no error builds up. For ua 8, ub 40 and n 8 the step is 4 texels,
        // and pixel 7 reads u = 36.
        const int64_t u = ua * int64_t {65536} + k * (((ub - ua) * int64_t {65536}) / n);
        const int64_t v = va * int64_t {65536} + k * (((vb - va) * int64_t {65536}) / n);
        // d holds whole darkening units times 65536, so the floorDiv below gives whole units: from
        // 2 to 10 over 8 pixels, pixel 7 gets 9.
        const int64_t d = da * 65536 + k * (((db - da) * 65536) / n);
        const uint32_t texel = texture[wrap256(floorDiv(v, 65536)) * kSide + wrap256(floorDiv(u, 65536))];
        uint32_t& p = dst[y * pitch + xa + k];
        // The write rule gets the current destination pixel and the darkened texel; the copy rule
        // ignores the destination.
        p = write(p, darkened(texel, static_cast<int>(floorDiv(d, 65536))));
    }
}

struct Vertex {
    int x, y, u, v, dark;
};

// Each row's ends from the edge equations in closed form rather than by stepping.
void referenceTriangle(std::vector<uint32_t>& dst, int pitch, Vertex a, Vertex b, Vertex c, const uint32_t* texture,
                       Write write)
{
    // Three compare-and-swaps leave a.y <= b.y <= c.y, so a is the top vertex and a to c is the
    // long edge.
    if (a.y > b.y) std::swap(a, b);
    if (a.y > c.y) std::swap(a, c);
    if (b.y > c.y) std::swap(b, c);
    // Returns x, u, v and darkening in 16.16 where the edge from..to crosses row y, each as its
    // start plus (y - from.y) truncated per-row steps. A horizontal edge gets a step of 0 instead
    // of a division by zero.
    auto along = [](const Vertex& from, const Vertex& to, int y) {
        const int h = to.y - from.y;
        auto at = [&](int a0, int a1) {
            const int64_t step = h == 0 ? 0 : ((a1 - a0) * int64_t {65536}) / h;
            return a0 * int64_t {65536} + (y - from.y) * step;
        };
        return std::vector<int64_t> {at(from.x, to.x), at(from.u, to.u), at(from.v, to.v), at(from.dark, to.dark)};
    };
    // Rows run from a.y up to c.y - 1, so the bottom vertex's row is never drawn and three
    // vertices on one row draw nothing.
    for (int y = a.y; y < c.y; ++y) {
        const std::vector<int64_t> longEnd = along(a, c, y);
        // Above b.y the short side is edge a to b; from b.y on it is b to c, so a flat top (a.y ==
        // b.y) uses only b to c.
        const std::vector<int64_t> shortEnd = y < b.y ? along(a, b, y) : along(b, c, y);
        const bool shortLeft = shortEnd[0] < longEnd[0];
        const std::vector<int64_t>& l = shortLeft ? shortEnd : longEnd;
        const std::vector<int64_t>& r = shortLeft ? longEnd : shortEnd;
        // Positions and texture coordinates are floored to whole pixels and texels, while the
        // darkenings go on in 16.16 because referenceSpan floors those itself.
        auto whole = [](int64_t f) { return static_cast<int>(floorDiv(f, 65536)); };
        referenceSpan(dst, pitch, whole(l[0]), whole(r[0]), y, whole(l[1]), whole(r[1]), whole(l[2]), whole(r[2]), l[3],
                      r[3], texture, write);
    }
}

using Triangle = void (*)(uint32_t*, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                          const uint32_t*);

// Unpacks the vertices into the drawers' argument order: the three positions, then the three
// texture coordinates, then the three darkenings.
void draw(Triangle f, std::vector<uint32_t>& dst, int pitch, const Vertex& a, const Vertex& b, const Vertex& c,
          const uint32_t* texture)
{
    f(dst.data(), pitch, a.x, a.y, b.x, b.y, c.x, c.y, a.u, a.v, b.u, b.v, c.u, c.v, a.dark, b.dark, c.dark, texture);
}

// Lists each row with at least one pixel differing from the background, once, in rising order.
std::vector<int> drawnRows(const std::vector<uint32_t>& dst, int pitch, uint32_t background)
{
    std::vector<int> rows;
    for (int y = 0; y < static_cast<int>(dst.size()) / pitch; ++y)
        for (int x = 0; x < pitch; ++x)
            if (dst[y * pitch + x] != background) {
                rows.push_back(y);
                break;
            }
    return rows;
}

} // namespace

// The span covers x 1 to 4 (xb = 5 excluded); the checks on pixels 0 and 5 show nothing is written
// outside it.
TEST(ShadedSpan, DarkeningSubtractsFromEachChannelAndWritesAlphaZero)
{
    // Last case: every channel of 0x80 less 128 is exactly 0, and the texel's alpha 0x7F is
    // dropped.
    const struct {
        uint32_t texel;
        int dark;
        uint32_t expected;
    } cases[] = {
        {0xFF123456u, 0, 0x00123456u},   // darkening 0: the texel's colour, alpha 0
        {0xFFFFFFFFu, 255, 0x00000000u}, // darkening 255: black
        {0x00286428u, 63, 0x00002500u},  // 63 on a channel of 40 gives 0, on 100 gives 37
        {0x7F808080u, 128, 0x00000000u},
    };
    // The fractions 0xFFFF and 0x8000 would raise the darkening by one if rounded, so the expected
    // values show they are dropped.
    for (const auto& c : cases) {
        const std::vector<uint32_t> texture = filledTexture(c.texel);
        std::vector<uint32_t> dst(8, 0xDEADBEEFu);
        // Darkenings in 16.16; the fraction is dropped.
        drawShadedSpan(dst.data(), 8, 1, 5, 0, 3, 9, 2, 2, (c.dark << 16) | 0xFFFF, (c.dark << 16) | 0x8000,
                       texture.data());
        EXPECT_EQ(dst[0], 0xDEADBEEFu);
        for (int x = 1; x < 5; ++x)
            EXPECT_EQ(dst[x], c.expected) << std::hex << c.texel << " dark " << std::dec << c.dark;
        EXPECT_EQ(dst[5], 0xDEADBEEFu);
    }
}

TEST(ShadedSpan, EmptyAndReversedSpans)
{
    const std::vector<uint32_t> texture = namedTexture();
    std::vector<uint32_t> dst(16, 1);
    // xa equals xb: no pixel is drawn, and the untouched buffer of 1s shows it.
    drawShadedSpan(dst.data(), 16, 6, 6, 0, 0, 0, 0, 0, 0, 0, texture.data());
    EXPECT_EQ(dst, std::vector<uint32_t>(16, 1)) << "xa = xb draws nothing";

    // Given right to left, the span is drawn from xb to xa - 1 with the ends exchanged.
    std::vector<uint32_t> reversed(16, 1);
    // The same span as the next call with all its ends exchanged; the equality check shows
    // direction does not matter.
    drawShadedSpan(reversed.data(), 16, 12, 4, 0, 40, 8, 3, 19, 10 << 16, 2 << 16, texture.data());
    std::vector<uint32_t> forward(16, 1);
    drawShadedSpan(forward.data(), 16, 4, 12, 0, 8, 40, 19, 3, 2 << 16, 10 << 16, texture.data());
    EXPECT_EQ(reversed, forward);
    // Pixel 3 lies before the span and pixel 12 is xb, which is excluded.
    EXPECT_EQ(reversed[3], 1u);
    EXPECT_EQ(reversed[4], darkened(0xA5001308u, 2)) << "starts at texel (8, 19)";
    // Pixel 11 is k = 7: u = 8 + 7 * 4 = 36, v = 19 - 7 * 2 = 5, darkening 2 + 7 = 9.
    EXPECT_EQ(reversed[11], darkened(0xA5000000u | (5 << 8) | 36, 9));
    EXPECT_EQ(reversed[12], 1u);
}

// 0x100000 is a darkening of 16 in 16.16. The texel 0x503010 darkened by 16 is 0x402000 (0x10 - 16
// floors at 0). Added to 0xC0C0C0 it clamps red at 0xFF; subtracted it gives 0x80A0C0, and alpha
// 0x80 stays.
TEST(ShadedSpan, AddAndSubtractKeepTheDestinationAlpha)
{
    const std::vector<uint32_t> texture = filledTexture(0xFF503010u);
    std::vector<uint32_t> dst(4, 0x80C0C0C0u);
    drawShadedSpanAdd(dst.data(), 4, 0, 2, 0, 0, 0, 0, 0, 0x100000, 0x100000, texture.data());
    drawShadedSpanSub(dst.data(), 4, 2, 4, 0, 0, 0, 0, 0, 0x100000, 0x100000, texture.data());
    // Darkening 16: the colour is 0x402000.
    EXPECT_EQ(dst[0], 0x80FFE0C0u);
    EXPECT_EQ(dst[1], 0x80FFE0C0u);
    EXPECT_EQ(dst[2], 0x8080A0C0u);
    EXPECT_EQ(dst[3], 0x8080A0C0u);
}

// A flat top, a flat bottom and a three-on-a-row triangle, checked only for which rows get any
// pixel.
TEST(ShadedTriangle, FlatTopFlatBottomAndDegenerate)
{
    // Darkening 0 leaves every drawn pixel 0x00FFFFFF, which differs from the background, so
    // drawnRows finds each drawn row.
    const std::vector<uint32_t> texture = filledTexture(0x00FFFFFFu);
    constexpr int pitch = 20;
    constexpr uint32_t background = 0x12345678u;
    struct Case {
        const char* name;
        Vertex a, b, c;
        std::vector<int> rows;
    };
    const Case cases[] = {
        // y0 = y1: only the lower part; the bottom vertex's row is never drawn.
        {"flat top", {2, 3, 0, 0, 0}, {15, 3, 0, 0, 0}, {8, 9, 0, 0, 0}, {3, 4, 5, 6, 7, 8}},
        // y1 = y2: only the upper part, rows y0 .. y2 - 1; the apex row y0 is 0 pixels wide.
        {"flat bottom", {9, 9, 0, 0, 0}, {1, 2, 0, 0, 0}, {17, 9, 0, 0, 0}, {3, 4, 5, 6, 7, 8}},
        {"all on one row", {1, 5, 0, 0, 0}, {9, 5, 0, 0, 0}, {17, 5, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        // Twelve rows hold every vertex, whose largest y is 9.
        std::vector<uint32_t> dst(pitch * 12, background);
        draw(drawShadedTriangle, dst, pitch, c.a, c.b, c.c, texture.data());
        EXPECT_EQ(drawnRows(dst, pitch, background), c.rows) << c.name;
    }
}

// The two triangles share the diagonal from (x, y) to (x + 8, y + 8); the checks show each pixel
// of the 8 by 8 cell goes to exactly one of them.
TEST(ShadedTriangle, TheTwoTrianglesOfACellCoverEachPixelOnce)
{
    // Adding 1 per draw counts how often each pixel is written.
    const std::vector<uint32_t> texture = filledTexture(0x00010101u);
    constexpr int pitch = 24;
    std::vector<uint32_t> dst(pitch * 24, 0);
    const int x = 8, y = 8;
    draw(drawShadedTriangleAdd, dst, pitch, {x, y, 0, 0, 0}, {x, y + 8, 0, 0, 0}, {x + 8, y + 8, 0, 0, 0},
         texture.data());
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k)
            ASSERT_EQ(dst[(y + r) * pitch + x + k], k < r ? 0x010101u : 0u) << "TL-BL-BR draws columns x .. x + r - 1";
    // Top-left, top-right, bottom-right fills the rest of each row, columns x + r to x + 7.
    draw(drawShadedTriangleAdd, dst, pitch, {x, y, 0, 0, 0}, {x + 8, y, 0, 0, 0}, {x + 8, y + 8, 0, 0, 0},
         texture.data());
    // The whole buffer is checked, so a stray write outside the cell fails too.
    for (int py = 0; py < 24; ++py)
        for (int px = 0; px < pitch; ++px) {
            const bool inCell = px >= x && px < x + 8 && py >= y && py < y + 8;
            ASSERT_EQ(dst[py * pitch + px], inCell ? 0x010101u : 0u) << px << "," << py;
        }
}

TEST(ShadedTriangle, VariantsMatchClosedFormReference)
{
    // A fixed seed makes any failing trial repeat on the next run.
    std::mt19937 rng(99);
    std::vector<uint32_t> texture(kSide * kSide);
    for (uint32_t& p : texture) p = static_cast<uint32_t>(rng());
    struct Variant {
        const char* name;
        Triangle triangle;
        Write write;
    };
    // The copy rule returns the darkened texel and ignores what was there.
    const Variant variants[] = {
        {"copy", drawShadedTriangle, [](uint32_t, uint32_t s) { return s; }},
        {"add", drawShadedTriangleAdd, addBytes},
        {"sub", drawShadedTriangleSub, subBytes},
    };
    constexpr int pitch = 37;
    constexpr int height = 33;
    // Vertex positions stay inside the buffer. Texture coordinates from -900 to 900 run past the
    // 256-texel texture both ways, so wrapping is exercised, while jitter keeps one triangle's
    // coordinates within 120 of each other.
    std::uniform_int_distribution<int> px(0, pitch - 1), py(0, height - 1), coord(-900, 900), jitter(-60, 60),
        dark(0, 255);
    // PixelPathScope selects each runnable path for the scope's lifetime, so each variant is
    // checked on every path.
    for (const PixelPath path : runnablePixelPaths()) {
        const PixelPathScope scope(path);
        for (const Variant& variant : variants) {
            for (int trial = 0; trial < 400; ++trial) {
                const int u = coord(rng), v = coord(rng);
                Vertex vs[3];
                for (Vertex& vertex : vs) vertex = {px(rng), py(rng), u + jitter(rng), v + jitter(rng), dark(rng)};
                if (trial % 4 == 0) vs[1].y = vs[trial % 8 == 0 ? 0 : 2].y; // flat tops and bottoms
                std::vector<uint32_t> dst(pitch * height);
                // A random destination gives the add and subtract rules varied bytes to work on,
                // and makes any write outside the triangle show.
                for (uint32_t& p : dst) p = static_cast<uint32_t>(rng());
                std::vector<uint32_t> expected = dst;
                referenceTriangle(expected, pitch, vs[0], vs[1], vs[2], texture.data(), variant.write);
                draw(variant.triangle, dst, pitch, vs[0], vs[1], vs[2], texture.data());
                ASSERT_EQ(dst, expected) << variant.name << " " << pixelPathName(path) << " trial " << trial << ": ("
                                         << vs[0].x << "," << vs[0].y << ") (" << vs[1].x << "," << vs[1].y << ") ("
                                         << vs[2].x << "," << vs[2].y << ")";
            }
        }
    }
}

// Checks every path against PixelPath::Plain rather than against the closed-form reference.
TEST(ShadedSpan, EveryPathMatchesThePlainOneAtEveryLengthAndStart)
{
    // Spans from 0 to 40 pixels at each start mod 8, either way round, with coordinates wrapping
    // past the texture and past 16.16, and darkenings over the whole range and beyond it.
    using Span = void (*)(uint32_t*, int, int, int, int, int, int, int, int, int, int, const uint32_t*);
    const struct {
        const char* name;
        Span span;
    } spans[] = {{"copy", drawShadedSpan}, {"add", drawShadedSpanAdd}, {"sub", drawShadedSpanSub}};
    std::mt19937 rng(7);
    // Channels often at 0 or 255, so the darkening and the writes saturate.
    const uint32_t channelEnds[] = {0x00000000u, 0xFFFFFFFFu, 0x00FF00FFu, 0xFF00FF00u};
    std::vector<uint32_t> texture(kSide * kSide);
    // About a third of the texels are one of channelEnds.
    for (uint32_t& p : texture) p = rng() % 3 == 0 ? channelEnds[rng() % 4] : static_cast<uint32_t>(rng());
    std::uniform_int_distribution<int> coord(-40000, 40000), dark(-100 << 16, 400 << 16);
    for (const auto& s : spans) {
        for (int length = 0; length <= 40; ++length) {
            for (int trial = 0; trial < 32; ++trial) {
                // Starts 0 to 7, each used twice: odd trials run left to right, even ones right to
                // left.
                const int start = trial / 2 % 8;
                const int xa = trial % 2 ? start : start + length;
                const int xb = trial % 2 ? start + length : start;
                const int ua = coord(rng), ub = coord(rng), va = coord(rng), vb = coord(rng);
                const int da = dark(rng), db = dark(rng);
                // 48 pixels hold the largest start, 7, plus the longest span, 40.
                std::vector<uint32_t> row(48);
                for (uint32_t& p : row) p = rng() % 4 == 0 ? channelEnds[rng() % 4] : static_cast<uint32_t>(rng());
                std::vector<uint32_t> plain = row;
                {
                    const PixelPathScope scope(PixelPath::Plain);
                    s.span(plain.data(), 48, xa, xb, 0, ua, ub, va, vb, da, db, texture.data());
                }
                for (const PixelPath path : runnablePixelPaths()) {
                    const PixelPathScope scope(path);
                    std::vector<uint32_t> out = row;
                    s.span(out.data(), 48, xa, xb, 0, ua, ub, va, vb, da, db, texture.data());
                    ASSERT_EQ(out, plain)
                        << s.name << " " << pixelPathName(path) << " " << xa << ".." << xb << " u " << ua << ".." << ub
                        << " v " << va << ".." << vb << " dark " << da << ".." << db;
                }
            }
        }
    }
}

// A darkening of -40 would raise each 0xF0 channel to 0x118 and carry into the next byte; 300 is
// past 255 and must give black.
TEST(ShadedTriangle, DarkeningOutsideItsRangeIsHeldToIt)
{
    // A negative darkening would carry a channel into its neighbour; it is held at 0.
    const std::vector<uint32_t> texture = filledTexture(0x00F0F0F0u);
    std::vector<uint32_t> dst(8 * 8, 0);
    draw(drawShadedTriangle, dst, 8, {0, 0, 0, 0, -40}, {0, 8, 0, 0, -40}, {8, 8, 0, 0, -40}, texture.data());
    // Row 7 holds columns 0 to 6 of this triangle, so column 0 is drawn.
    EXPECT_EQ(dst[7 * 8 + 0], 0x00F0F0F0u);
    // Being a copy, the second draw replaces the first one's pixels.
    draw(drawShadedTriangle, dst, 8, {0, 0, 0, 0, 300}, {0, 8, 0, 0, 300}, {8, 8, 0, 0, 300}, texture.data());
    EXPECT_EQ(dst[7 * 8 + 0], 0u);
}
