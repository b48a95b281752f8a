/*
 * Tests that drawShadedCell and its add and subtract forms give, under every runnable PixelPath,
 * the same bytes as the cell drawn as two shaded textured triangles on the plain path. Random
 * textures and destinations lean towards saturated channels. Corners take texture coordinates up
 * to the ends of int and darkenings outside 0 to 255, so wrapping and clamping are covered.
 */
#include "effects/shaded_cells.h"

#include "core/pixel_path.h"
#include "effects/shaded_triangles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The texture is 256 x 256 texels.
constexpr int kSide = 256;
// Cells start at x = 1 to 24 and reach 8 further, so they stay inside a 40-pixel row.
constexpr int kPitch = 40;
// Cells start at y = 1 to 5 and reach 8 further, so they stay inside 20 rows.
constexpr int kHeight = 20;

using Cell = void (*)(uint32_t*, int, int, int, const ShadedCorner&, const ShadedCorner&, const ShadedCorner&,
                      const ShadedCorner&, const uint32_t*);
using Triangle = void (*)(uint32_t*, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                          const uint32_t*);

// The cell as the grid drew it before: the two triangles, one pixel at a time.
void referenceCell(Triangle triangle, std::vector<uint32_t>& dst, int x, int y, const ShadedCorner& tl,
                   const ShadedCorner& tr, const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    // The reference always runs on the plain path, so the expected bytes do not depend on the path
    // under test.
    const PixelPathScope plain(PixelPath::Plain);
    // The lower-left triangle from tl, bl and br comes first, then the upper-right one from tl, tr
    // and br. They share the tl to br diagonal.
    triangle(dst.data(), kPitch, x, y, x, y + 8, x + 8, y + 8, tl.u, tl.v, bl.u, bl.v, br.u, br.v, tl.dark, bl.dark,
             br.dark, texture);
    triangle(dst.data(), kPitch, x, y, x + 8, y, x + 8, y + 8, tl.u, tl.v, tr.u, tr.v, br.u, br.v, tl.dark, tr.dark,
             br.dark, texture);
}

} // namespace

TEST(ShadedCell, EveryPathDrawsTheTwoTrianglesBytes)
{
    const struct {
        const char* name;
        Cell cell;
        Triangle triangle;
    } variants[] = {
        {"copy", drawShadedCell, drawShadedTriangle},
        {"add", drawShadedCellAdd, drawShadedTriangleAdd},
        {"sub", drawShadedCellSub, drawShadedTriangleSub},
    };
    std::mt19937 rng(21);
    // Channels often at 0 or 255, so darkening and the writes saturate.
    const uint32_t channelEnds[] = {0x00000000u, 0xFFFFFFFFu, 0x00FF00FFu, 0xFF00FF00u};
    std::vector<uint32_t> texture(kSide * kSide);
    // About a third of the texels sit at channel ends.
    for (uint32_t& p : texture) p = rng() % 3 == 0 ? channelEnds[rng() % 4] : static_cast<uint32_t>(rng());

    // Corner values: near, far past 16.16 (the steps wrap), at the ends of int; darkenings at their
    // ends and beyond them, which the spans hold to 0..255.
    std::uniform_int_distribution<int> nearTexel(-300, 300), anyInt(INT_MIN, INT_MAX), dark(-300, 600);
    const int texelEnds[] = {0, -1, 32767, 32768, -32768, 65535, INT_MAX, INT_MIN};
    const int darkEnds[] = {0, 255, 0, 255, -1, 256};
    auto texel = [&](int trial) {
        switch (trial % 4) {
        case 0: return nearTexel(rng);
        case 1: return anyInt(rng);
        case 2: return texelEnds[rng() % 8];
        default: return nearTexel(rng) * 200;
        }
    };
    auto corner = [&](int trial) {
        // u and v cycle through the texel kinds at different rates (trial and trial / 4). Every
        // third trial takes its darkening from the end values.
        return ShadedCorner {texel(trial), texel(trial / 4), trial % 3 ? dark(rng) : darkEnds[rng() % 6]};
    };

    for (const auto& variant : variants) {
        for (int trial = 0; trial < 600; ++trial) {
            const ShadedCorner tl = corner(trial), tr = corner(trial), bl = corner(trial), br = corner(trial);
            // For trial 5, x = 1 + 5 + 2 x 8 = 22.
            const int x = 1 + trial % 8 + trial % 3 * 8; // every start mod 8, the row inside the pitch
            const int y = 1 + trial % 5;
            std::vector<uint32_t> dst(kPitch * kHeight);
            for (uint32_t& p : dst) p = rng() % 4 == 0 ? channelEnds[rng() % 4] : static_cast<uint32_t>(rng());
            // The reference draws on a copy of the same random destination that each path gets.
            std::vector<uint32_t> expected = dst;
            referenceCell(variant.triangle, expected, x, y, tl, tr, bl, br, texture.data());
            for (const PixelPath path : runnablePixelPaths()) {
                const PixelPathScope scope(path);
                std::vector<uint32_t> out = dst;
                // Each path draws on its own fresh copy of dst, so one path's output never feeds
                // another.
                variant.cell(out.data(), kPitch, x, y, tl, tr, bl, br, texture.data());
                ASSERT_EQ(out, expected) << variant.name << " " << pixelPathName(path) << " trial " << trial << " at "
                                         << x << "," << y << " u " << tl.u << " " << tr.u << " " << bl.u << " " << br.u
                                         << " dark " << tl.dark << " " << tr.dark << " " << bl.dark << " " << br.dark;
            }
        }
    }
}
