#pragma once
// A Mandelbrot set zooming in on a fixed point by 0.85 per rendered frame, drawn into the
// effect's own pixels with a fixed row stride of 512.
#include "core/effect.h"

#include <cstdint>

constexpr int kFractalMaxIterations = 192;

// Shared by every instance and never reset: the view's half extents (negative, so the picture
// is mirrored) and the palette, rebuilt on every render.
extern double fractalHalfWidth;
extern double fractalHalfHeight;
extern int32_t fractalPalette[256];

class FX_Fractal : public Effect {
public:
    FX_Fractal(int width, int height) : Effect(width, height) {}

    void update() override { Effect::update(); }
    // Draws only into a 512 x 384 effect, the one shape its stride and marker pixel fit.
    void render() override;

    // Iterations until |z|^2 reaches 4, 1..192 (192 inside the set); 0 for re >= 4.
    static int mandelbrot(double re, double im);
};
