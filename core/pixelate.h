#pragma once
#include <cstdint>

// Replaces each block x block square, from the top-left, by its average colour (each channel
// summed and divided, truncating), alpha 0. Squares cut by the right or bottom edge average the
// pixels they hold. block <= 0 does nothing.
void pixelate(uint32_t* pixels, int width, int height, int block);
