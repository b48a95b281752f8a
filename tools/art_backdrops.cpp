/*
 * Paints the full-screen backdrops and a grey noise field from a seeded generator. paintBackdrop
 * first draws a palette, then dispatches on the design to one painter, each of which fills every
 * pixel through Canvas::paint and then draws shapes over it. Every random choice is taken from the
 * generator in a fixed order, so reordering draws changes the picture for a given seed.
 */
#include <algorithm>
#include <cmath>

#include "tools/art.h"
#include "tools/value_noise.h"

namespace tools {

// The draw is shifted right by 40 and divided by 2^24; for a 64-bit draw that leaves 24 bits,
// giving a value in [0, 1) that a float holds exactly.
float unit(Rng& rng) { return static_cast<float>(rng.next() >> 40) / 16777216.0f; }

Palette paletteFrom(Rng& rng)
{
    Palette p;
    p.hue = unit(rng) * 360.0f;
    p.deep = hsv(p.hue, 0.8f, 0.12f);
    p.main = hsv(p.hue, 0.85f, 0.95f);
    p.light = hsv(p.hue, 0.3f, 1.0f);
    // The accent lies 150 to 210 degrees round the wheel: hue 100 with a draw of 0.5 gives 280.
    p.accent = hsv(p.hue + 150.0f + unit(rng) * 60.0f, 0.8f, 1.0f);
    return p;
}

namespace {

// Deep at the top through the main hue to the accent at the horizon (t 0..1).
Rgb skyAt(const Palette& p, float t)
{
    const Rgb middle = p.main * 0.7f;
    // t = 0.75 gives the colour halfway between 70 % main and accent.
    return t < 0.5f ? mix(p.deep, middle, t * 2.0f) : mix(middle, p.accent, (t - 0.5f) * 2.0f);
}

void stars(Canvas& c, Rng& rng, int count, float limitY)
{
    for (int i = 0; i < count; ++i) {
        const float x = unit(rng) * c.width(), y = unit(rng) * limitY, b = unit(rng);
        // Squaring b keeps most stars faint: alpha runs 0.3 to 1, and only b above 0.93 (about 7
        // %) gets a glow.
        c.add(static_cast<int>(x), static_cast<int>(y), {1, 1, 1}, 0.3f + 0.7f * b * b);
        if (b > 0.93f) c.glow(x, y, 1.5f, 6.0f, {0.8f, 0.9f, 1.0f}, 0.5f);
    }
}

// Sky to a horizon, a striped sun on it and a perspective grid on the ground below.
void sunsetGrid(Canvas& c, const Palette& p, Rng& rng)
{
    const float w = c.width(), h = c.height(), horizon = h * 0.62f;
    const ValueNoise clouds(rng.next());
    c.paint([&](int x, int y) {
        // Everything from the horizon down is flat dark ground, drawn over later by the grid.
        if (y >= horizon) return p.deep * 0.6f;
        const float t = y / horizon;
        const float cloud = smoothStep(0.55f, 0.8f, clouds.fbm(x / 90.0f, y / 30.0f, 4));
        // Cloud strength is scaled by t, so clouds thin out toward the top of the sky.
        return mix(skyAt(p, t), p.light, cloud * 0.25f * t);
    });
    stars(c, rng, 120, horizon * 0.5f);
    const float sunX = w * (0.35f + 0.3f * unit(rng)), sunR = h * 0.22f;
    c.glow(sunX, horizon - sunR * 0.4f, sunR, 3.0f, p.accent, 0.35f);
    for (int y = static_cast<int>(horizon - sunR * 1.4f); y < horizon; ++y)
        for (int x = static_cast<int>(sunX - sunR); x <= sunX + sunR; ++x) {
            const float dy = (y - (horizon - sunR * 0.4f)) / sunR, dx = (x - sunX) / sunR;
            // The +400 keeps the fmod argument non-negative for rows within 400 of the horizon, so
            // stripes stay every 14 rows; their width 4·(1 + dy) grows toward the horizon.
            const float slit = std::fmod(y - horizon + 400.0f, 14.0f) < 4.0f * (1.0f + dy) ? 0.0f : 1.0f;
            if (dx * dx + dy * dy < 1.0f)
                c.over(x, y, mix(p.light, p.accent, dy * 0.5f + 0.5f), dy > 0.0f ? slit : 1.0f);
        }
    for (int i = -12; i <= 12; ++i) c.line(w / 2 + i * 10.0f, horizon, w / 2 + i * 90.0f, h, 1.5f, p.main, 0.8f);
    // Rows at (h − horizon)/z with z growing by 1.35 crowd toward the horizon; z runs 1 to
    // 1.35^12, thirteen lines.
    for (float z = 1.0f; z < 40.0f; z *= 1.35f)
        c.line(0, horizon + (h - horizon) / z, w, horizon + (h - horizon) / z, 1.2f, p.main, 0.8f);
}

// A lit planet with a thin ring, before a nebula and stars.
void planet(Canvas& c, const Palette& p, Rng& rng)
{
    const float w = c.width(), h = c.height();
    const ValueNoise nebula(rng.next());
    c.paint([&](int x, int y) {
        const float n = nebula.fbm(x / 120.0f, y / 120.0f, 5);
        return mix(Rgb {0.01f, 0.01f, 0.03f}, p.accent * 0.5f, smoothStep(0.45f, 0.85f, n));
    });
    stars(c, rng, 400, h);
    const float cx = w * (0.3f + 0.4f * unit(rng)), cy = h * 0.55f, r = h * 0.3f;
    const ValueNoise bands(rng.next());
    for (int y = static_cast<int>(cy - r - 2); y <= cy + r + 2; ++y)
        for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; ++x) {
            // The +0.5 samples pixel centres; the loop's 2-pixel margin covers the rim.
            const float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 >= 1.0f) continue;
            const float z = std::sqrt(1.0f - d2);
            // z is the sphere's outward height, so light comes from upper left and toward the
            // viewer.
            const float light = std::max(0.0f, -0.6f * dx - 0.5f * dy + 0.62f * z);
            const float band = bands.fbm(dy * 6.0f, dx * 1.5f, 3);
            const Rgb surface = mix(p.main, p.light, band);
            // Alpha (1 − d2)·r reaches 1 a pixel or so inside the rim, smoothing the edge.
            c.over(x, y, surface * (0.08f + 0.92f * light), std::clamp((1.0f - d2) * r, 0.0f, 1.0f));
        }
    c.glow(cx, cy, r * 1.05f, 1.4f, p.light, 0.12f);
    for (int i = 0; i < 720; ++i) {
        const float a = i * kPi / 360.0f;
        const float x = cx + std::cos(a) * r * 1.7f, y = cy + std::sin(a) * r * 0.35f;
        // Points on the lower half of the ellipse, or outside the planet, are drawn; the far half
        // behind the disc is hidden.
        if (std::sin(a) > 0.0f || std::hypot(x - cx, y - cy) > r) c.disc(x, y, 1.2f, 0.8f, p.light, 0.7f);
    }
}

// A plasma of crossing waves through a smooth palette.
void plasma(Canvas& c, const Palette& p, Rng& rng)
{
    const float a = 20.0f + unit(rng) * 30.0f, b = 30.0f + unit(rng) * 40.0f, phase = unit(rng) * 6.0f;
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    c.paint([&](int x, int y) {
        const float v = std::sin(x / a + phase) + std::sin(y / b) + std::sin((x + y) / (a + b)) +
                        std::sin(std::hypot(x - cx, y - cy) / 24.0f);
        // v lies in −4..4; the sine folds it into 0..1 for the two-part gradient.
        const float t = 0.5f + 0.5f * std::sin(v * kPi * 0.5f);
        return t < 0.5f ? mix(p.deep, p.main, t * 2.0f) : mix(p.main, p.accent, t * 2.0f - 1.0f);
    });
    c.vignette({0, 0, 0}, 0.8f);
}

// Rays from a point low on the screen, a glowing core and a ring round it.
void sunburst(Canvas& c, const Palette& p, Rng& rng)
{
    const float cx = c.width() * (0.3f + 0.4f * unit(rng)), cy = c.height() * 0.7f;
    const float rays = static_cast<float>(10 + rng.below(12));
    const ValueNoise grain(rng.next());
    c.paint([&](int x, int y) {
        const float angle = std::atan2(y - cy, x - cx);
        // rays is whole, so the sine agrees at angles −π and π and the rays show no seam.
        const float stripe = smoothStep(-0.15f, 0.15f, std::sin(angle * rays));
        // Brightness falls to 40 % at 600 px from the centre.
        const float fade = 1.0f - std::min(1.0f, std::hypot(x - cx, y - cy) / 600.0f);
        const Rgb base = mix(p.deep, p.main, stripe * 0.8f) * (0.4f + 0.6f * fade);
        return base * (0.85f + 0.3f * grain.at(x / 3.0f, y / 3.0f));
    });
    c.glow(cx, cy, 40.0f, 8.0f, p.light, 0.9f);
    c.ring(cx, cy, 90.0f, 6.0f, p.accent, 0.9f);
    c.ring(cx, cy, 110.0f, 2.0f, p.light, 0.6f);
}

// Ridges behind ridges fading into a hazy sky, a moon above them.
void mountains(Canvas& c, const Palette& p, Rng& rng)
{
    const float w = c.width(), h = c.height();
    c.paint([&](int, int y) { return mix(p.main * 0.5f, p.light * 0.9f, static_cast<float>(y) / h); });
    c.disc(w * (0.2f + 0.6f * unit(rng)), h * 0.22f, 34.0f, 1.0f, {1, 0.97f, 0.9f}, 0.95f);
    const ValueNoise ridge(rng.next());
    for (int layer = 0; layer < 5; ++layer) {
        const float depth = static_cast<float>(layer) / 4.0f;
        const Rgb colour = mix(p.light * 0.75f, p.deep * 0.5f, depth);
        for (int x = 0; x < w; ++x) {
            // Each layer samples a different row of the same noise, so profiles differ; later
            // layers sit lower, darker and cover the earlier ones.
            const float top = h * (0.35f + 0.12f * layer) - 120.0f * ridge.fbm(x / 70.0f, layer * 9.0f, 5);
            // top can be negative where the ridge peaks above the canvas; the loop starts at row 0
            // then.
            for (int y = std::max(0, static_cast<int>(top)); y < h; ++y) c.over(x, y, colour, 1.0f);
        }
    }
}

} // namespace

void paintBackdrop(Canvas& c, int design, Rng& rng)
{
    const Palette p = paletteFrom(rng);
    switch (design) {
    case SunsetGrid: sunsetGrid(c, p, rng); break;
    case Planet: planet(c, p, rng); break;
    case Plasma: plasma(c, p, rng); break;
    case Sunburst: sunburst(c, p, rng); break;
    case Mountains: mountains(c, p, rng); break;
    // DarkGround and any unknown design get deep fading to black toward the bottom.
    default: c.paint([&](int, int y) { return mix(p.deep, Rgb {}, static_cast<float>(y) / c.height()); });
    }
}

void paintNoiseField(Canvas& c, Rng& rng)
{
    const ValueNoise noise(rng.next());
    const float tint = unit(rng) * 360.0f;
    c.paint([&](int x, int y) {
        const float n = noise.fbm(x / 48.0f, y / 48.0f, 6);
        // Squaring keeps low noise near black; the low saturation gives a faintly tinted grey.
        return mix(Rgb {}, hsv(tint, 0.15f, 1.0f), n * n * 1.6f);
    });
}

} // namespace tools
