#include <cmath>

#include "tools/art.h"

namespace tools {

namespace {

constexpr int kArms = 3;
constexpr int kDotsPerArm = 14;

} // namespace

// Each frame turns the spiral by a third of a turn over the whole flip-book and moves its
// centre once round a small ellipse, so the last frame leads back into the first.
void paintGlowFrame(Canvas& c, const Palette& p, int frame, int frames)
{
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    const float cx = c.width() * 0.5f + 60.0f * std::cos(2.0f * kPi * t);
    const float cy = c.height() * 0.5f + 36.0f * std::sin(2.0f * kPi * t);
    const float turn = t * 2.0f * kPi / kArms;
    c.paint([](int, int) { return Rgb {}; });
    for (int ringIndex = 0; ringIndex < 4; ++ringIndex) {
        const float radius = (t + static_cast<float>(ringIndex)) * 64.0f + 24.0f;
        c.ring(cx, cy, radius, 2.0f, p.light, 0.7f * (1.0f - radius / 300.0f));
    }
    for (int a = 0; a < kArms; ++a)
        for (int j = 0; j < kDotsPerArm; ++j) {
            const float share = static_cast<float>(j) / kDotsPerArm;
            const float angle = turn + a * 2.0f * kPi / kArms + j * 0.32f;
            const float radius = 20.0f + j * 13.0f;
            const float x = cx + std::cos(angle) * radius, y = cy + std::sin(angle) * radius;
            const Rgb colour = mix(p.light, p.accent, share);
            c.glow(x, y, 3.0f + j * 0.5f, 6.0f, colour, 0.9f);
            c.disc(x, y, 1.5f + j * 0.35f, 1.0f, mix(Rgb {1, 1, 1}, colour, share), 1.0f);
        }
    c.glow(cx, cy, 12.0f, 10.0f, p.light, 1.2f);
}

// Blades turning about the centre and a band sweeping down, both once over the flip-book.
void paintShadeFrame(Canvas& c, const Palette& p, int frame, int frames)
{
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    const float turn = t * 2.0f * kPi / 5.0f;
    const float bandY = t * c.height();
    const Rgb shade = mix(p.light, Rgb {0.6f, 0.6f, 0.6f}, 0.5f);
    c.paint([&](int x, int y) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        const float blade = smoothStep(0.1f, 0.6f, std::sin(5.0f * (std::atan2(dy, dx) - turn)));
        const float reach = smoothStep(30.0f, 120.0f, std::hypot(dx, dy));
        float band = std::fabs(y - bandY);
        band = std::min(band, c.height() - band);
        const float v = 0.5f * blade * reach + 0.3f * (1.0f - smoothStep(10.0f, 40.0f, band));
        return shade * std::min(v, 0.65f);
    });
}

} // namespace tools
