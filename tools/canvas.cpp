/*
 * Implements the Canvas drawing primitives and the float masks used for text. Pixels hold
 * premultiplied colour. over blends a colour in with a coverage value, while add only adds light
 * and leaves alpha alone. disc, ring, line and glow visit only a clipped bounding box through
 * inBox and turn each pixel centre's distance to the shape into a coverage or light amount.
 * toImage divides the premultiplied colour back out and rounds it to 0xAARRGGBB words; textMask
 * and blurred build and soften the coverage masks that text is drawn from.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "tools/bitmap_font.h"

namespace tools {

Rgb hsv(float hue, float saturation, float value)
{
    // The double fmod wraps any hue into [0, 360): -30 becomes 330, in sector 5, and 360 becomes
    // 0. For hue 90 with saturation and value 1, h is 1.5, so sector is 1 and f is 0.5; q is then
    // 0.5, giving (0.5, 1, 0).
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

float smoothStep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    // This is 3t² − 2t³: 0 and 1 at the ends with zero slope there, and 0.5 halfway.
    return t * t * (3.0f - 2.0f * t);
}

// The pixels start zeroed, that is, transparent black.
Canvas::Canvas(int width, int height) : w(width), h(height), pixels(size_t(width) * height) {}

void Canvas::over(int x, int y, Rgb c, float alpha)
{
    // Writes off the canvas and non-positive coverage are ignored. That is what lets the shape
    // routines and callers draw partly outside the picture.
    if (x < 0 || y < 0 || x >= w || y >= h || alpha <= 0.0f) return;
    alpha = std::min(alpha, 1.0f);
    Pixel& p = at(x, y);
    const float keep = 1.0f - alpha;
    // Premultiplied "over": colour and alpha both become new × alpha + old × (1 − alpha). White at
    // 0.5 over a transparent pixel gives (0.5, 0.5, 0.5, 0.5), which toImage writes as white at
    // half alpha.
    p = {c.r * alpha + p.r * keep, c.g * alpha + p.g * keep, c.b * alpha + p.b * keep, alpha + p.a * keep};
}

void Canvas::add(int x, int y, Rgb c, float amount)
{
    if (x < 0 || y < 0 || x >= w || y >= h || amount <= 0.0f) return;
    Pixel& p = at(x, y);
    // Channels can rise past the alpha and past 1 here; toImage clamps them when rounding.
    p.r += c.r * amount;
    p.g += c.g * amount;
    p.b += c.b * amount;
}

template <class F>
void Canvas::inBox(float x0, float y0, float x1, float y1, F f)
{
    // The box is widened to whole pixels with floor and ceil, clipped to the canvas, and inclusive
    // at both ends. Each pixel is passed with its centre (x + 0.5, y + 0.5) for distance tests.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(w - 1, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(h - 1, static_cast<int>(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) f(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

void Canvas::disc(float cx, float cy, float radius, float feather, Rgb c, float alpha)
{
    const float reach = radius + feather;
    inBox(cx - reach, cy - reach, cx + reach, cy + reach, [&](int x, int y, float px, float py) {
        const float d = std::hypot(px - cx, py - cy);
        // Coverage is full out to radius − feather and zero past radius + feather. With radius 10
        // and feather 1, pixels are full up to 9 and empty beyond 11.
        over(x, y, c, alpha * (1.0f - smoothStep(radius - feather, radius + feather, d)));
    });
}

void Canvas::ring(float cx, float cy, float radius, float width, Rgb c, float alpha)
{
    const float reach = radius + width + 1.0f;
    inBox(cx - reach, cy - reach, cx + reach, cy + reach, [&](int x, int y, float px, float py) {
        const float off = std::fabs(std::hypot(px - cx, py - cy) - radius);
        // Coverage is width / 2 + 0.5 − off. With width 2, pixels within 0.5 px of the circle are
        // full, and coverage falls to zero 1.5 px away.
        over(x, y, c, alpha * std::clamp(width * 0.5f + 0.5f - off, 0.0f, 1.0f));
    });
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha)
{
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor on the squared length keeps a zero-length line from dividing by zero; it then
    // draws as a round dot at (x0, y0).
    const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    const float reach = width * 0.5f + 1.0f;
    inBox(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach, std::max(y0, y1) + reach,
          [&](int x, int y, float px, float py) {
              // t projects the pixel centre onto the segment and is clamped to [0, 1], so points
              // beyond the ends measure to an endpoint and the ends come out round.
              const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f);
              const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
              over(x, y, c, alpha * std::clamp(width * 0.5f + 0.5f - d, 0.0f, 1.0f));
          });
}

void Canvas::glow(float cx, float cy, float radius, float reach, Rgb c, float strength)
{
    const float edge = radius * reach;
    inBox(cx - edge, cy - edge, cx + edge, cy + edge, [&](int x, int y, float px, float py) {
        const float d2 = ((px - cx) * (px - cx) + (py - cy) * (py - cy)) / (radius * radius);
        // Faded to nothing at the cut, so the box never shows.
        const float fade = 1.0f - std::min(1.0f, d2 / (reach * reach));
        // At a distance of one radius, d2 is 1, so the light is half strength times a fade of 1 −
        // 1 / reach².
        add(x, y, c, strength * fade / (1.0f + d2));
    });
}

void Canvas::vignette(Rgb c, float amount)
{
    const float cx = w * 0.5f, cy = h * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The distance is scaled per axis, so it is 1 at the middle of each edge and about
            // 1.41 at the corners, whatever the aspect ratio.
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            over(x, y, c, amount * smoothStep(0.35f, 1.45f, std::sqrt(dx * dx + dy * dy)));
        }
}

Image Canvas::toImage(bool opaque) const
{
    Image img = makeImage(w, h, 0);
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Pixel& p = pixels[i];
        // With opaque set, the alpha is taken as 1 and the premultiplied colour is written
        // unchanged, which is the picture as laid over black.
        const float a = opaque ? 1.0f : std::min(p.a, 1.0f);
        // A pixel (0.25, 0.25, 0.25, 0.5) divides back to 0.5 and rounds to byte 128, with alpha
        // 128. Zero alpha gives black rather than a division by zero.
        const float un = a > 0.0f ? 1.0f / a : 0.0f;
        img.pixels[i] = (byte(a) << 24) | (byte(p.r * un) << 16) | (byte(p.g * un) << 8) | byte(p.b * un);
    }
    return img;
}

Mask textMask(const std::string& text, int scale, int pad)
{
    Mask m;
    m.width = textWidth(text, scale) + 2 * pad;
    m.height = kGlyphHeight * scale + 2 * pad;
    m.values.assign(size_t(m.width) * m.height, 0.0f);
    for (size_t i = 0; i < text.size(); ++i)
        for (int r = 0; r < kGlyphHeight; ++r)
            for (int c = 0; c < kGlyphWidth; ++c) {
                // Bit 4 is the leftmost column, so column c tests bit 4 − c.
                if (!(glyphRow(text[i], r) & (1u << (kGlyphWidth - 1 - c)))) continue;
                const int x0 = pad + (static_cast<int>(i) * kGlyphAdvance + c) * scale;
                const int y0 = pad + r * scale;
                for (int y = y0; y < y0 + scale; ++y)
                    std::fill_n(m.values.begin() + std::ptrdiff_t(y) * m.width + x0, scale, 1.0f);
            }
    return m;
}

namespace {

// One running-sum box pass along n values spaced step apart.
void boxPass(float* v, int n, int step, int radius, std::vector<float>& scratch)
{
    // The values are copied out first because the pass overwrites v in place while the running sum
    // still needs the old ones.
    scratch.resize(size_t(n));
    for (int i = 0; i < n; ++i) scratch[size_t(i)] = v[std::ptrdiff_t(i) * step];
    float sum = 0.0f;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // The first window covers −radius..radius, with values outside the row counting as zero, so
    // the edges darken toward the mask border.
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? scratch[size_t(i)] : 0.0f;
    for (int i = 0; i < n; ++i) {
        v[std::ptrdiff_t(i) * step] = sum * scale;
        const int out = i - radius, in = i + radius + 1;
        // The window slides by one: the value entering on the right is added and the one leaving
        // on the left is removed. Each output is the mean of 2 × radius + 1 inputs.
        sum += (in < n ? scratch[size_t(in)] : 0.0f) - (out >= 0 ? scratch[size_t(out)] : 0.0f);
    }
}

} // namespace

Mask blurred(const Mask& mask, int radius)
{
    Mask out = mask;
    std::vector<float> scratch;
    // Each round is a horizontal pass over every row, then a vertical pass over every column with
    // a stride of one row.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < out.height; ++y)
            boxPass(out.values.data() + size_t(y) * out.width, out.width, 1, radius, scratch);
        for (int x = 0; x < out.width; ++x) boxPass(out.values.data() + x, out.height, out.width, radius, scratch);
    }
    return out;
}

} // namespace tools
