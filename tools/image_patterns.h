#pragma once
// Patterns for the scenes' texture maps: each kind looks plainly different from the others.
#include <cstdint>

#include "tools/image.h"

namespace tools {

constexpr int kPatternKinds = 9;

// Pattern value 0..255 of kind at (x, y) in a w x h picture; phase shifts the pattern.
int patternValue(int kind, int x, int y, int w, int h, int phase);
// Packs (a, r, g, b).
inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
// A colour of the given hue (0..359) at brightness 0..255, fully saturated but for a floor.
uint32_t hueColour(int hue, int brightness);
// Each channel of a and b mixed by t / 255; the alpha byte is 0.
uint32_t mixColour(uint32_t a, uint32_t b, int t);

} // namespace tools
