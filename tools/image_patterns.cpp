/*
 * Procedural test patterns given as grey levels 0..255, plus integer colour helpers. patternValue
 * picks one of nine formulas by kind, and phase shifts most of them so successive values animate.
 * hueColour turns a hue and a brightness into a colour with a floor on every channel. mixColour
 * blends two colours byte by byte.
 */
#include "tools/image_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tools {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// sin(0) gives 127, and the peaks and troughs give 255 and 0.
int wave(double phase) { return static_cast<int>(127.5 + 127.5 * std::sin(phase)); }

uint32_t hashCell(int x, int y, int phase)
{
    // Cell coordinates and phase are multiplied by separate constants and XORed, then scrambled by
    // shifts and a multiply, so neighbouring cells get unrelated values.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(phase) * 83492791u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

} // namespace

int patternValue(int kind, int x, int y, int w, int h, int phase)
{
    // cx and cy are measured from the picture centre for the radial, angular and diamond patterns.
    const int cx = x - w / 2;
    const int cy = y - h / 2;
    switch (kind) {
    case 0: return (((x + phase) / 32 + y / 32) & 1) ? 255 : 0;
    case 1: return ((x + y + phase) / 24 & 1) ? 255 : 40;
    // The rings are about 2π × 9 ≈ 56.5 px apart.
    case 2: return wave(std::sqrt(double(cx * cx + cy * cy)) / 9.0 + phase);
    case 3: return (wave(x / 37.0 + phase) + wave(y / 23.0) + wave((x + y) / 51.0)) / 3;
    case 4: {
        // Kind 4 draws discs of radius 10 (100 = 10²) on a 32 px grid.
        int dx = (x + phase) % 32 - 16;
        int dy = y % 32 - 16;
        return dx * dx + dy * dy < 100 ? 255 : 0;
    }
    // The angle maps to 0..1 around the centre and is cut into 24 sectors, giving 12 bright wedges
    // that alternate with dark ones.
    case 5: return (static_cast<int>((std::atan2(double(cy), double(cx)) / kTwoPi + 0.5) * 24 + phase) & 1) ? 230 : 30;
    case 6: return wave(y / 6.0 + phase) / 2 + ((y / 48) & 1) * 127;
    case 7: return static_cast<int>(hashCell(x / 16, y / 16, phase) & 255);
    // The level ramps down with Manhattan distance: 255 at each multiple of 96, then 3 less per
    // pixel until it reaches 0 after 85 px.
    default: return 255 - std::min(255, (std::abs(cx) + std::abs(cy) + phase) % 96 * 3);
    }
}

uint32_t hueColour(int hue, int brightness)
{
    hue = ((hue % 360) + 360) % 360;
    const int sector = hue / 60;
    // rise climbs within each 60-degree sector. Hue 30 gives rise 127 in sector 0, that is (255,
    // 127, 0) before scaling.
    const int rise = (hue % 60) * 255 / 60;
    int r = 0, g = 0, b = 0;
    switch (sector) {
    case 0:
        r = 255;
        g = rise;
        break;
    case 1:
        r = 255 - rise;
        g = 255;
        break;
    case 2:
        g = 255;
        b = rise;
        break;
    case 3:
        g = 255 - rise;
        b = 255;
        break;
    case 4:
        r = rise;
        b = 255;
        break;
    default:
        r = 255;
        b = 255 - rise;
        break;
    }
    // A floor of 40 keeps dark channels from vanishing in added or subtracted pictures.
    auto scale = [&](int c) { return static_cast<uint32_t>((40 + c * 215 / 255) * brightness / 255); };
    return argb(0, scale(r), scale(g), scale(b));
}

uint32_t mixColour(uint32_t a, uint32_t b, int t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int ca = (a >> shift) & 255;
        int cb = (b >> shift) & 255;
        // t = 0 gives a and t = 255 gives b. Only the three colour bytes are mixed, so the top
        // byte of the result is 0.
        out |= static_cast<uint32_t>(ca + (cb - ca) * t / 255) << shift;
    }
    return out;
}

} // namespace tools
