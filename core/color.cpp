/*
 * Keeps a colour as float channels and a packed value, converting a packed 0xRRGGBB into 0..1
 * channels.
 */
#include "core/color.h"

#include "core/float_to_int.h"

Color::Color() : r(0.0f), g(0.0f), b(0.0f), rgb(0) {}

Color::Color(int packed) { setRGB(packed); }

Color::Color(float r, float g, float b) : r(r), g(g), b(b), rgb(0) {}

Color::Color(const Color& c) = default;

Color::~Color() = default;

void Color::setRGB(int v)
{
    // Each byte over 255: 0x804020 gives r = 128/255 ≈ 0.502, g ≈ 0.251, b ≈ 0.125.
    r = static_cast<float>(((v >> 16) & 255) / 255.0);
    g = static_cast<float>(((v >> 8) & 255) / 255.0);
    b = static_cast<float>((v & 255) / 255.0);
    rgb = v;
}

void Color::set(Color c)
{
    r = c.r;
    g = c.g;
    b = c.b;
    rgb = c.rgb;
}

void Color::set(float nr, float ng, float nb)
{
    // rgb keeps its earlier value here.
    r = nr;
    g = ng;
    b = nb;
}

int Color::toRGB() const { return truncateToInt(r * 255) << 16 | truncateToInt(g * 255) << 8 | truncateToInt(b * 255); }

void Color::addColorKey(LinearInterpolator<Color> key) { colorKeys.push_back(key); }
