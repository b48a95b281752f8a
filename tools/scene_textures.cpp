/*
 * Paints the scene texture maps. styleValue gives a brightness for each pixel of a style, and
 * writeSceneTexture mixes two random hues by that brightness and saves the result as a PNG. The
 * random generator is seeded from the seed and the style alone, so two textures of one style get
 * the same two colours.
 */
#include <cmath>

#include "tools/image.h"
#include "tools/image_patterns.h"
#include "tools/rng.h"
#include "tools/standin_scenes.h"

namespace tools {

namespace {

// Brightness 0..255 of each style at (x, y).
int styleValue(TextureStyle style, int x, int y, int w, int h)
{
    switch (style) {
    case TextureStyle::Spikes: return patternValue(5, x, y, w, h, 0) / 2 + patternValue(2, x, y, w, h, 0) / 2;
    case TextureStyle::Panel: {
        const bool border = x < 12 || y < 12 || x >= w - 12 || y >= h - 12;
        // A ring emblem in the middle of each face.
        const double d = std::hypot(x - w / 2.0 + 0.5, y - h / 2.0 + 0.5);
        const bool emblem = std::fabs(d - w * 0.3) < 6.0 || d < w * 0.08;
        return border || emblem ? 255 : patternValue(0, x, y, w, h, 0) / 3 + 60;
    }
    case TextureStyle::Tiles: {
        bool grout = x % 64 < 3 || y % 64 < 3;
        // Grout takes the first 3 pixels of each 64-pixel cell, and the cells alternate in a
        // checkerboard: x 70, y 10 is cell (1, 0), odd, so 220.
        return grout ? 30 : (((x / 64 + y / 64) & 1) ? 220 : 150);
    }
    case TextureStyle::Bricks: {
        int row = y / 32;
        // Odd rows shift by half a brick so the joints stagger.
        int bx = (x + (row & 1) * 32) % 64;
        bool mortar = y % 32 < 3 || bx < 3;
        return mortar ? 200 : 110 + static_cast<int>((x * 7 + row * 13) % 40);
    }
    case TextureStyle::Marble: {
        double vein = std::sin(x / 19.0 + 3.0 * std::sin(y / 31.0) + 2.0 * std::sin((x + y) / 47.0));
        // Cubing keeps the vein's sign but thins its peaks, giving 100 to 240.
        return 170 + static_cast<int>(70 * vein * vein * vein);
    }
    default: return 90 + static_cast<int>(140 * std::fabs(std::sin(x * 3.14159265 * 8 / w)));
    }
}

} // namespace

bool writeSceneTexture(const std::string& dir, const TextureMapFile& entry, uint64_t seed)
{
    Rng rng {seed ^ (0xC0FFEEull + static_cast<uint64_t>(entry.style))};
    const uint32_t dark = hueColour(static_cast<int>(rng.below(360)), 40);
    const uint32_t bright = hueColour(static_cast<int>(rng.below(360)), 240);
    Image img = makeImage(entry.width, entry.height, 0);
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x)
            img.pixels[size_t(y) * entry.width + x] =
                0xFF000000u | mixColour(dark, bright, styleValue(entry.style, x, y, entry.width, entry.height));
    return savePng(dir + "/" + entry.path, img, false);
}

} // namespace tools
