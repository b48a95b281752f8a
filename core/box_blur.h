#pragma once
// Separable sliding-window box blur of kernel 2r + 1, horizontal then vertical, with one shared
// work state sized by the last initBoxBlur.
#include <cstdint>

// Sizes the work state for width x height pictures and radius r; replaces it for every user.
void initBoxBlur(int width, int height, int radius);
// Keeps the work state: it lives until the process ends.
void freeBoxBlur();
// Blurs src into dst (which may be src), alpha 255; edges repeat the outermost pixels. Does
// nothing for radius < 1, or for a picture or radius larger than the last initBoxBlur's (the
// state would be read past its end). A smaller radius sums its own window but divides through
// the last init's table, by that init's kernel.
void boxBlur(const uint32_t* src, uint32_t* dst, int width, int height, int radius);
