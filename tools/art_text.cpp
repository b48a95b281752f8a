/*
 * Draws lines of text into pictures with the bitmap font, and paints a starfield strip. Text
 * arrives as one string with '|' between lines and is split first. Each line then goes through
 * glowingText, which builds a coverage mask with textMask and blurs it into a halo. It then layers
 * halo, drop shadow and shaded letters onto the canvas with over, in that order, so the letters
 * end on top.
 */
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "tools/art.h"
#include "tools/bitmap_font.h"
#include "tools/value_noise.h"

namespace tools {

namespace {

std::vector<std::string> splitLines(const std::string& words)
{
    std::vector<std::string> lines;
    std::stringstream in(words);
    // "A|B" gives two lines, and "A||B" gives an empty middle line, which paintTextStrip draws as
    // a row of dots. A trailing '|' adds no line, and an empty string gives none.
    for (std::string line; std::getline(in, line, '|');) lines.push_back(line);
    return lines;
}

// A word centred on cx with its top at y: a glow of the given colour, a drop shadow, then
// letters shading from white at the top to the colour at the bottom.
void glowingText(Canvas& c, const std::string& text, float cx, int y, int scale, Rgb colour)
{
    // The mask has three font pixels of padding on every side so the blurred halo has room to
    // spread before the mask edge.
    const int pad = 3 * scale;
    const Mask letters = textMask(text, scale, pad);
    const Mask halo = blurred(letters, std::max(2, scale));
    // Centring uses the full mask width. The padding is equal on both sides, so the letters
    // themselves end up centred.
    const int left = static_cast<int>(cx) - letters.width / 2;
    const int top = y - pad;
    // The shadow is offset by half a font pixel and at least 1 px; at scale 3 that is 1 px down
    // and right.
    const int drop = std::max(1, scale / 2);
    for (int my = 0; my < letters.height; ++my)
        for (int mx = 0; mx < letters.width; ++mx) {
            // The halo coverage is boosted 1.8 times, capped at 1, then scaled to 0.8, so thin
            // blurred edges still show.
            c.over(left + mx, top + my, colour, std::min(1.0f, halo.at(mx, my) * 1.8f) * 0.8f);
            if (mx >= drop && my >= drop)
                c.over(left + mx, top + my, {0, 0, 0}, letters.at(mx - drop, my - drop) * 0.8f);
        }
    const float height = static_cast<float>(kGlyphHeight * scale);
    for (int my = 0; my < letters.height; ++my) {
        // (my - pad) / height runs from 0 at the top row of the letters to 1 at their bottom.
        // Padding rows clamp to pure white above and to the full colour below.
        const Rgb shade = mix({1, 1, 1}, colour, std::clamp((my - pad) / height, 0.0f, 1.0f));
        for (int mx = 0; mx < letters.width; ++mx) c.over(left + mx, top + my, shade, letters.at(mx, my));
    }
}

} // namespace

void paintTextPlate(Canvas& c, const Palette& p, const std::string& words)
{
    const std::vector<std::string> lines = splitLines(words);
    const float w = c.width(), cx = w * 0.5f;
    // The title scale is the canvas width minus a 64 px margin, divided by the title's width at
    // scale 1, clamped to 2..8. A 60-pixel title on a 640 px canvas gives 9, which clamps to 8.
    // max(1, …) keeps an empty title from dividing by zero.
    const int big = std::clamp((c.width() - 64) / std::max(1, textWidth(lines[0], 1)), 2, 8);
    const int small = 2, gap = 10;
    int height = kGlyphHeight * big;
    // Each line after the first adds a 10 px gap plus 14 px of scale-2 glyph height.
    for (size_t i = 1; i < lines.size(); ++i) height += gap + kGlyphHeight * small;
    const int top = (c.height() - height) / 2;
    const float plateTop = top - 28.0f, plateBottom = top + height + 28.0f;
    for (int y = static_cast<int>(plateTop); y < plateBottom; ++y) {
        // The plate fades in over 20 px at its top and bottom. The horizontal term keeps it full
        // out to 30% of the width from the centre and gone by 50%.
        const float edge = smoothStep(0.0f, 20.0f, std::min(y - plateTop, plateBottom - y));
        for (int x = 0; x < c.width(); ++x)
            c.over(x, y, p.deep, 0.6f * edge * (1.0f - smoothStep(w * 0.3f, w * 0.5f, std::fabs(x + 0.5f - cx))));
    }
    c.line(48, plateTop, w - 48, plateTop, 2.0f, p.main, 0.9f);
    c.line(48, plateBottom, w - 48, plateBottom, 2.0f, p.main, 0.9f);
    glowingText(c, lines[0], cx, top, big, p.main);
    int y = top + kGlyphHeight * big + gap;
    for (size_t i = 1; i < lines.size(); ++i, y += gap + kGlyphHeight * small)
        glowingText(c, lines[i], cx, y, small, p.accent);
}

void paintTextStrip(Canvas& c, const Palette& p, const std::string& lines)
{
    c.paint([](int, int) { return Rgb {}; });
    constexpr int scale = 3, spacing = 44;
    // Lines start 60 px down and each takes 44 px, whether it is empty or not.
    int y = 60;
    int index = 0;
    for (const std::string& line : splitLines(lines)) {
        if (line.empty()) {
            // An empty line becomes five accent dots 24 px apart, with the middle one larger.
            for (int i = -2; i <= 2; ++i)
                c.disc(c.width() * 0.5f + i * 24.0f, y + 10.0f, i == 0 ? 4.0f : 2.5f, 1.0f, p.accent, 1.0f);
        } else {
            // The hue steps 18 degrees per line, counting empty ones, so the third line is drawn
            // at the palette hue plus 36.
            glowingText(c, line, c.width() * 0.5f, y, scale, hsv(p.hue + index * 18.0f, 0.6f, 1.0f));
        }
        y += spacing;
        ++index;
    }
}

void paintStarStrip(Canvas& c, const Palette& p, Rng& rng)
{
    const ValueNoise nebula(rng.next());
    // The noise is thresholded between 0.5 and 0.9, so only its brighter parts show as nebula, at
    // up to 35% of the main colour.
    c.paint(
        [&](int x, int y) { return p.main * (0.35f * smoothStep(0.5f, 0.9f, nebula.fbm(x / 110.0f, y / 110.0f, 5))); });
    const Rgb white {1, 1, 1};
    for (int i = 0; i < 900; ++i) {
        // Squaring b skews the 900 single-pixel stars toward dim; each star's added amount runs
        // from 0.25 to 1.
        const float b = unit(rng);
        c.add(static_cast<int>(unit(rng) * c.width()), static_cast<int>(unit(rng) * c.height()),
              mix(white, p.light, unit(rng)), 0.25f + 0.75f * b * b);
    }
    // Each of the 28 bright stars gets a glow and a cross of spikes reaching 9 times its size on
    // each side.
    for (int i = 0; i < 28; ++i) {
        const float x = unit(rng) * c.width(), y = unit(rng) * c.height(), size = 1.0f + 2.0f * unit(rng);
        const Rgb tint = mix(white, p.accent, unit(rng) * 0.5f);
        c.glow(x, y, size, 8.0f, tint, 1.0f);
        c.line(x - size * 9.0f, y, x + size * 9.0f, y, 1.0f, tint, 0.35f);
        c.line(x, y - size * 9.0f, x, y + size * 9.0f, 1.0f, tint, 0.35f);
    }
}

} // namespace tools
