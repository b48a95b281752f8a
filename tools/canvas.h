#pragma once
// A painting surface for the stand-in artwork: premultiplied float RGBA, so soft shapes, glows
// and plates layer the way a paint program layers them, and only the finished picture is
// rounded to bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image.h"

namespace tools {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1.0f - t) + b * t; }
// Hue in degrees, saturation and value 0..1.
Rgb hsv(float hue, float saturation, float value);

constexpr float kPi = 3.14159265f;

// 0 at edge0, 1 at edge1, smooth between.
float smoothStep(float edge0, float edge1, float x);

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0; // premultiplied by a
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Pixel& at(int x, int y) { return pixels[size_t(y) * w + x]; }

    // Paint c over the pixel with the given coverage.
    void over(int x, int y, Rgb c, float alpha);
    // Light added to the pixel; the alpha stays.
    void add(int x, int y, Rgb c, float amount);
    // Every pixel fully covered by a colour from colourAt(x, y).
    template <class F>
    void paint(F colourAt)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgb c = colourAt(x, y);
                pixels[size_t(y) * w + x] = {c.r, c.g, c.b, 1.0f};
            }
    }

    // A disc with a soft rim feather pixels wide.
    void disc(float cx, float cy, float radius, float feather, Rgb c, float alpha);
    // A ring of the given line width.
    void ring(float cx, float cy, float radius, float width, Rgb c, float alpha);
    // A stroke between two points with round ends.
    void line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha);
    // Added light falling off as 1 / (1 + (d / radius)^2), cut at reach radii.
    void glow(float cx, float cy, float radius, float reach, Rgb c, float strength);
    // Darkens (or, with alpha, fades in) toward the corners: amount at the far corners.
    void vignette(Rgb c, float amount);

    // Rounded to bytes; with opaque the alpha byte is 255 everywhere.
    Image toImage(bool opaque) const;

private:
    template <class F>
    void inBox(float x0, float y0, float x1, float y1, F f);

    int w;
    int h;
    std::vector<Pixel> pixels;
};

// A coverage mask, for text and its glow.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> values {};

    float at(int x, int y) const { return values[size_t(y) * width + x]; }
};

// text in the built-in font at scale, with pad pixels of room around it.
Mask textMask(const std::string& text, int scale, int pad);
// Three box passes each way: close to a Gaussian of the given radius.
Mask blurred(const Mask& mask, int radius);

} // namespace tools
