#pragma once
// Lines into raw 0xAARRGGBB pixel arrays, index row * width + column.
#include <cstdint>

// Antialiased (Wu) line blended by coverage. Endpoints are clamped into the target, not
// clipped; only pixels inside both the target and the 512 x 384 screen are written, each
// with alpha 0. A line with a not-a-number coordinate draws nothing.
void drawLineAA(uint32_t* pixels, float x0, float y0, float x1, float y1, int width, int height, uint32_t colour);

// Endpoints clamped into the target; the end pixel is not drawn. A line at exactly 45
// degrees is drawn by the x-major pass alone.
void drawLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int width, int height);
// drawLine adding the colour scaled by level / 256 (alpha dropped), saturating per byte.
void drawBlendLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int width, int height, int level);
// drawLine on the 512 x 384 screen stamping a brushW x brushH block at each point; a brush
// that does not fit the screen draws nothing.
void drawBrushLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int pitch, int spare, int brushW,
                   int brushH);
// drawBrushLine tested against and writing zBuffer; depth steps by
// (z1 - z0) / (|x1 - x0| + 1) per point. Nothing is drawn for a pitch whose rows would
// leave zBuffer.
void drawBrushLineZ(uint32_t* pixels, int x0, int y0, float z0, int x1, int y1, float z1, uint32_t colour, int pitch,
                    int spare, int brushW, int brushH);

// Cohen-Sutherland outcode bits of the 512 x 384 screen.
extern int outcodeLeft;   // x < 0
extern int outcodeRight;  // x > 511
extern int outcodeBottom; // y > 383
extern int outcodeTop;    // y < 0

int outcode(int x, int y);
int outcodeFloat(float x, float y);
// 1 when 0 <= x <= 511 and 0 <= y <= 383.
int pointInScreen(int x, int y);
int pointInScreenFloat(float x, float y);
// Clips the segment to 0..511 x 0..383 in place; 1 when something remains.
int clipLine(int* x0, int* y0, int* x1, int* y1);
int clipLineFloat(float* x0, float* y0, float* x1, float* y1);

// Per byte, alpha included: *pixel = max(*pixel - colour, 0).
uint32_t* subSaturatePixel(uint32_t* pixel, uint32_t colour);
// Per byte, alpha included: *pixel = min(*pixel + colour, 255).
uint32_t* addSaturatePixel(uint32_t* pixel, uint32_t colour);

float floorOf(float t);
// t - floor(t).
float fracOf(float t);
// 1 - (t - floor(t)).
float oneMinusFracOf(float t);
float absOf(float t);
