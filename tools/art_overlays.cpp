/*
 * Paints overlays and tiling textures onto a Canvas: scanline interlace, a dark veil toward the
 * edges, one of four heads-up designs chosen by number, film dirt and a riveted metal panel tile.
 * Each routine either fills every pixel through Canvas::paint, which leaves the whole canvas fully
 * covered, or layers clipped shapes with over, disc, ring and line on what is already there. The
 * routines that take an Rng draw every random value from it, seeding their noise with rng.next()
 * before any other draw.
 */
#include <algorithm>
#include <cmath>

#include "tools/art.h"
#include "tools/value_noise.h"

namespace tools {

void paintInterlace(Canvas& c, int spacing)
{
    const Rgb line {0.16f, 0.16f, 0.16f};
    // Only the last row of each group of spacing rows gets the grey. With spacing 4, rows 3, 7, 11
    // and so on are grey and the rest are painted black. Because paint gives every pixel full
    // coverage, the black rows are opaque too.
    c.paint([&](int, int y) { return y % spacing == spacing - 1 ? line : Rgb {}; });
}

void paintVeil(Canvas& c) { c.vignette({0.0f, 0.0f, 0.02f}, 0.5f); }

namespace {

// A sight centred on the canvas: a faint filled disc under three rings, a ticked bezel, and four
// spokes.
void sight(Canvas& c, const Palette& p)
{
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    c.disc(cx, cy, 150.0f, 1.0f, p.main, 0.12f);
    c.ring(cx, cy, 150.0f, 2.0f, p.main, 0.9f);
    c.ring(cx, cy, 100.0f, 6.0f, p.accent, 0.5f);
    c.ring(cx, cy, 40.0f, 1.5f, p.light, 0.9f);
    for (int i = 0; i < 36; ++i) {
        // There are 36 ticks, one every 10 degrees. Every third tick starts at 156 rather than
        // 162, so the ticks at 0, 30, 60 degrees and so on are longer.
        const float a = i * kPi / 18.0f, inner = i % 3 == 0 ? 156.0f : 162.0f;
        c.line(cx + std::cos(a) * inner, cy + std::sin(a) * inner, cx + std::cos(a) * 172.0f, cy + std::sin(a) * 172.0f,
               1.5f, p.light, 0.9f);
    }
    for (int i = 0; i < 4; ++i) {
        // The spokes point at 0, 90, 180 and 270 degrees and start 20 px out, which leaves the
        // centre clear.
        const float dx = std::cos(i * kPi / 2.0f), dy = std::sin(i * kPi / 2.0f);
        c.line(cx + dx * 20.0f, cy + dy * 20.0f, cx + dx * 190.0f, cy + dy * 190.0f, 1.5f, p.light, 0.8f);
    }
}

void stripedBand(Canvas& c, const Palette& p)
{
    // Integer percentages of the height: on a 480-row canvas the band runs from row 182 up to, but
    // not including, row 297.
    const int top = c.height() * 38 / 100, bottom = c.height() * 62 / 100;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((x + y) % 40 < 20) c.over(x, y, p.main, 0.55f);
    c.line(0, top, c.width(), top, 3.0f, p.light, 0.95f);
    c.line(0, bottom, c.width(), bottom, 3.0f, p.light, 0.95f);
}

void letterbox(Canvas& c, const Palette& p)
{
    const float w = c.width(), h = c.height(), bar = 48.0f, inset = 64.0f, arm = 40.0f;
    // The top and bottom 48 rows are darkened at 0.85 coverage.
    for (int y = 0; y < h; ++y)
        if (y < bar || y >= h - bar)
            for (int x = 0; x < w; ++x) c.over(x, y, {0, 0, 0}, 0.85f);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of corner picks the right side and bit 1 picks the bottom, while sx and sy turn
        // the arms inward. For example, corner 3 sits at (w - 64, h - 64) and its arms run left
        // and up.
        const float x = corner & 1 ? w - inset : inset, y = corner & 2 ? h - inset : inset;
        const float sx = corner & 1 ? -1.0f : 1.0f, sy = corner & 2 ? -1.0f : 1.0f;
        c.line(x, y, x + sx * arm, y, 3.0f, p.light, 0.95f);
        c.line(x, y, x, y + sy * arm, 3.0f, p.light, 0.95f);
    }
    // The 32 ticks are 8 px apart and start a quarter of the way across. Every fourth tick (i % 4
    // == 0) reaches h - 18 instead of h - 24.
    for (int i = 0; i < 32; ++i)
        c.line(w * 0.25f + i * 8.0f, h - 30.0f, w * 0.25f + i * 8.0f, h - (i % 4 ? 24.0f : 18.0f), 1.5f, p.main, 0.9f);
    c.disc(36.0f, 24.0f, 6.0f, 1.0f, p.accent, 1.0f);
}

void halftone(Canvas& c, const Palette& p)
{
    const float w = c.width(), h = c.height();
    for (float y = 8.0f; y < h; y += 16.0f)
        for (float x = 8.0f; x < w; x += 16.0f) {
            // The dot size grows along the diagonal. At (8, 8) on a 640 x 480 canvas, (x / w + y /
            // h) * 0.5 is about 0.015, which is below 0.2, so r is 0. Toward the bottom-right
            // corner r nears 7.5, almost touching the neighbouring dots on the 16 px grid.
            const float r = 7.5f * smoothStep(0.2f, 1.0f, (x / w + y / h) * 0.5f);
            if (r > 0.5f) c.disc(x, y, r, 0.8f, p.accent, 0.8f);
        }
}

} // namespace

void paintOverlay(Canvas& c, const Palette& p, int design)
{
    // Any design other than Sight, StripedBand or Letterbox gets the halftone.
    switch (design) {
    case Sight: sight(c, p); break;
    case StripedBand: stripedBand(c, p); break;
    case Letterbox: letterbox(c, p); break;
    default: halftone(c, p); break;
    }
}

void paintFilmDirt(Canvas& c, Rng& rng)
{
    const ValueNoise grain(rng.next());
    c.paint([&](int x, int y) {
        // The base is a dark grey: 0.02 plus 0.06 times the noise at a slightly stretched scale.
        const float v = 0.02f + 0.06f * grain.at(x * 0.7f, y * 0.7f);
        return Rgb {v, v, v};
    });
    const Rgb dust {0.8f, 0.8f, 0.8f};
    // There are 320 dust specks. Their radius, 0.6 + 3 * u * u, uses the product of two draws,
    // which favours small specks.
    for (int i = 0; i < 320; ++i)
        c.disc(unit(rng) * c.width(), unit(rng) * c.height(), 0.6f + 3.0f * unit(rng) * unit(rng), 0.7f, dust,
               0.5f + 0.4f * unit(rng));
    // There are 30 hairs, each a random walk of 30 steps 3 px long, with the heading turning by up
    // to 0.3 radians either way per step.
    for (int i = 0; i < 30; ++i) {
        float x = unit(rng) * c.width(), y = unit(rng) * c.height(), heading = unit(rng) * 2.0f * kPi;
        for (int step = 0; step < 30; ++step) {
            heading += (unit(rng) - 0.5f) * 0.6f;
            const float nx = x + std::cos(heading) * 3.0f, ny = y + std::sin(heading) * 3.0f;
            c.line(x, y, nx, ny, 1.0f, dust, 0.7f);
            x = nx, y = ny;
        }
    }
    // Five faint scratches run from top to bottom, each slanting by at most 3 px either way.
    for (int i = 0; i < 5; ++i) {
        const float x = unit(rng) * c.width();
        c.line(x, 0, x + (unit(rng) - 0.5f) * 6.0f, c.height(), 1.0f, dust, 0.35f);
    }
}

void paintPanelTile(Canvas& c, const Palette& p, Rng& rng)
{
    constexpr int panel = 64;
    // Whole 64 px panels only; each pixel finds its panel as y / panel * across + x / panel.
    const int across = c.width() / panel, down = c.height() / panel;
    std::vector<float> tone(size_t(across * down));
    std::vector<bool> lit(tone.size());
    for (size_t i = 0; i < tone.size(); ++i) {
        // Each panel gets a brightness factor between 0.55 and 0.9. It is lit when rng.below(3)
        // returns 0.
        tone[i] = 0.55f + 0.35f * unit(rng);
        lit[i] = rng.below(3) == 0;
    }
    const ValueNoise grime(rng.next());
    const Rgb metal = mix(p.light, Rgb {0.6f, 0.6f, 0.6f}, 0.6f);
    c.paint([&](int x, int y) {
        const int px = x % panel, py = y % panel;
        const size_t cell = size_t(y / panel * across + x / panel);
        const float dirt = grime.fbm(x / 32.0f, y / 32.0f, 4, c.width() / 32);
        Rgb colour = metal * (tone[cell] * (0.7f + 0.5f * dirt));
        // edge is the distance to the nearest panel border, so columns 0 and 63 and rows 0 and 63
        // give 0.
        const int edge = std::min({px, py, panel - 1 - px, panel - 1 - py});
        if (edge < 2) return Rgb {0.03f, 0.03f, 0.03f};
        // In the bevel ring, a pixel whose nearest border is the left or top one is brightened;
        // otherwise it is darkened. At px 3, py 30, edge is 3, which equals min(px, py), giving
        // ×1.6. At px 60, py 30, edge is 3 but min(px, py) is 30, giving ×0.5.
        if (edge < 5) colour = colour * (std::min(px, py) == edge ? 1.6f : 0.5f);
        // A lit panel gets a 36 x 8 strip (px 14 to 49, py 28 to 35) that replaces the metal
        // colour entirely. Its two middle rows are mixed 60% toward white.
        if (lit[cell] && py >= 28 && py < 36 && px >= 14 && px < 50)
            colour = mix(p.accent, Rgb {1, 1, 1}, py >= 31 && py < 33 ? 0.6f : 0.0f);
        return colour;
    });
    for (int y = 0; y < c.height(); y += panel)
        for (int x = 0; x < c.width(); x += panel)
            for (int corner = 0; corner < 4; ++corner) {
                // Rivets sit 8.5 px in from each panel edge (55.5 = 64 - 8.5). Each is a dark disc
                // with a bright speck one pixel up and to the left.
                const float rx = x + (corner & 1 ? 55.5f : 8.5f), ry = y + (corner & 2 ? 55.5f : 8.5f);
                c.disc(rx, ry, 3.0f, 0.6f, metal * 0.25f, 1.0f);
                c.disc(rx - 1.0f, ry - 1.0f, 1.2f, 0.6f, metal * 1.4f, 1.0f);
            }
}

} // namespace tools
