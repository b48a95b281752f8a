/*
 * Clips segments to the fixed 0..511 by 0..383 screen by Cohen-Sutherland, with one template
 * serving int and float. Outcode bits are read from mutable globals on each call. clipSegment
 * repeats: it rejects when both ends share an outside bit, accepts when both are inside, and
 * otherwise moves the outside end onto the first edge it crosses.
 */
#include "scene3d/lines.h"

#include <cstdint>
#include <utility>

int outcodeLeft = 1;
int outcodeRight = 2;
int outcodeBottom = 4;
int outcodeTop = 8;

namespace {

template <typename T>
int outcodeOf(T x, T y)
{
    int code = 0;
    if (x < 0) code |= outcodeLeft;
    if (x > static_cast<T>(511)) code |= outcodeRight;
    if (y > static_cast<T>(383)) code |= outcodeBottom;
    if (y < 0) code |= outcodeTop;
    return code;
}

// Differences and products of int coordinates are taken in 64 bits: far endpoints would
// overflow int. The clipped end lies between the two, so it fits int again.
int64_t difference(int a, int b) { return static_cast<int64_t>(a) - b; }
float difference(float a, float b) { return a - b; }
int64_t scaled(int64_t a, int64_t b, int64_t c) { return a * b / c; }
float scaled(float a, float b, float c) { return a * b / c; }

template <typename T>
int clipSegment(T* x0, T* y0, T* x1, T* y1)
{
    const T right = static_cast<T>(511);
    const T bottom = static_cast<T>(383);
    for (;;) {
        int c0 = outcodeOf(*x0, *y0);
        int c1 = outcodeOf(*x1, *y1);
        if ((c0 & c1) != 0) return 0;
        if (c0 == 0 && c1 == 0) return 1;
        // Only end 0 is ever moved, so an inside end 0 is swapped out; the caller may get its ends
        // back exchanged.
        if (c0 == 0) {
            std::swap(*x0, *x1);
            std::swap(*y0, *y1);
            std::swap(c0, c1);
        }
        const auto dx = difference(*x1, *x0);
        const auto dy = difference(*y1, *y0);
        // Each divisor is nonzero: if the partner end were past the same edge, the pair would have
        // been rejected. Example: (-10, 5) to (10, 15) moves end 0 to (0, 10).
        if (*y0 < 0) {
            *x0 = static_cast<T>(*x0 - scaled(dx, *y0, dy));
            *y0 = 0;
        } else if (*y0 > bottom) {
            *x0 = static_cast<T>(*x0 + scaled(dx, difference(bottom, *y0), dy));
            *y0 = bottom;
        } else if (*x0 < 0) {
            *y0 = static_cast<T>(*y0 - scaled(dy, *x0, dx));
            *x0 = 0;
        } else {
            *y0 = static_cast<T>(*y0 + scaled(dy, difference(right, *x0), dx));
            *x0 = right;
        }
    }
}

} // namespace

int outcode(int x, int y) { return outcodeOf(x, y); }
int outcodeFloat(float x, float y) { return outcodeOf(x, y); }
int pointInScreen(int x, int y) { return x >= 0 && x <= 511 && y >= 0 && y <= 383 ? 1 : 0; }
int pointInScreenFloat(float x, float y) { return x >= 0.0f && x <= 511.0f && y >= 0.0f && y <= 383.0f ? 1 : 0; }
int clipLine(int* x0, int* y0, int* x1, int* y1) { return clipSegment(x0, y0, x1, y1); }
int clipLineFloat(float* x0, float* y0, float* x1, float* y1) { return clipSegment(x0, y0, x1, y1); }
