/*
 * Draws a zooming Mandelbrot picture, column by column, into the effect's own pixels. Each render
 * shrinks the shared half extents by 0.85, builds the view rectangle about the fixed centre,
 * refills the shared palette and colours every point from its escape count. Points for which
 * mandelbrot returns 0 are left untouched, and one marker pixel is set white at the end.
 */
#include "effects/fx_fractal.h"
#include "core/frame_size.h"

double fractalHalfWidth = -1.0;
double fractalHalfHeight = -1.0;
int32_t fractalPalette[256] = {};

namespace {

constexpr double kCentreRe = -0.735245001047738;
constexpr double kCentreIm = -0.1969452235178;
constexpr double kZoomStep = 0.85;
constexpr int kMarker = 255 + 192 * kFrameWidth;
constexpr int32_t kWhite = 0xFFFFFF;

constexpr int32_t rgb(int r, int g, int b) { return r << 16 | g << 8 | b; }

// 0x00RRGGBB in four ramps of 63 or 64 entries; entry 255 black.
void buildPalette(int32_t* palette)
{
    for (int n = 0; n <= 62; ++n) palette[n] = rgb(0x22 + 2 * n, 0x33 + 2 * n, 0x77 + 2 * n);
    for (int k = 0; k <= 63; ++k) palette[63 + k] = rgb(0xA0, 0xA0 - 2 * k, 0x7E - k);
    for (int k = 0; k <= 63; ++k) palette[127 + k] = rgb(0xA0 + k, 0x22 + 3 * k, 0x3F + 3 * k);
    for (int k = 0; k <= 63; ++k) palette[191 + k] = rgb(0xDF - 3 * k, 0xDF - 3 * k, 0xFC - 4 * k);
    palette[255] = 0;
}

} // namespace

int FX_Fractal::mandelbrot(double re, double im)
{
    if (re >= 4) return 0;
    double zr = re;
    double zi = im;
    for (int n = 1; n <= kFractalMaxIterations; ++n) {
        const double nr = zr * zr - zi * zi + re;
        zi = 2 * zr * zi + im;
        zr = nr;
        if (!(zr * zr + zi * zi < 4)) return n;
    }
    return kFractalMaxIterations;
}

void FX_Fractal::render()
{
    if (width != kFrameWidth || height != kFrameHeight || pixels == nullptr) return;
    // First render: -1 becomes -0.85, so xMin = centre + 0.85 and dx = -1.7 / 512; the negative
    // step walks the picture right to left.
    fractalHalfWidth *= kZoomStep;
    fractalHalfHeight *= kZoomStep;
    const double xMin = kCentreRe - fractalHalfWidth;
    const double xMax = fractalHalfWidth + kCentreRe;
    const double dx = (xMax - xMin) / width;
    const double yMin = kCentreIm - fractalHalfHeight;
    const double yMax = fractalHalfHeight + kCentreIm;
    const double dy = (yMax - yMin) / height;
    buildPalette(fractalPalette);
    for (int i = 0; i < width; ++i) {
        const double re = xMin + i * dx;
        // Column i, stepping one row stride down for each j.
        uint32_t* d = pixels + i;
        for (int j = 0; j < height; ++j, d += kFrameWidth) {
            // Points that never iterate keep the previous frame's colour.
            const int n = mandelbrot(re, yMin + j * dy);
            if (n != 0) *d = static_cast<uint32_t>(fractalPalette[n]);
        }
    }
    // Column 255, row 192 of the 512-wide frame.
    pixels[kMarker] = kWhite;
}
