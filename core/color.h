#pragma once
#include "core/linear_interpolator.h"

#include <vector>

// Three float channels (0..1 for colours made from a packed value) and the packed
// 0xRRGGBB value as last given to setRGB. As an effect's mix-in it also holds the
// colour keys. Only setRGB writes rgb; other constructors and the arithmetic leave it 0.
class Color {
public:
    float r;
    float g;
    float b;
    int rgb;
    std::vector<LinearInterpolator<Color>> colorKeys;

    Color();
    explicit Color(int packed);
    Color(float r, float g, float b);
    Color(const Color& c);
    Color& operator=(const Color& c)
    {
        r = c.r;
        g = c.g;
        b = c.b;
        rgb = c.rgb;
        // Interpolated colours and key ends carry no keys: skip the list copy for them.
        if (!c.colorKeys.empty() || !colorKeys.empty()) colorKeys = c.colorKeys;
        return *this;
    }
    ~Color();

    void setRGB(int v);
    // Channels and packed value only: the keys stay, so an effect evaluates its own
    // colour keys into itself with set, never with assignment.
    void set(Color c);
    void set(float nr, float ng, float nb);
    // Truncated channel x 255, not clamped.
    int toRGB() const;
    void addColorKey(LinearInterpolator<Color> key);

    Color operator+(const Color& c) const { return Color(r + c.r, g + c.g, b + c.b); }
    Color operator-(const Color& c) const { return Color(r - c.r, g - c.g, b - c.b); }
    Color operator*(float s) const { return Color(r * s, g * s, b * s); }
};
