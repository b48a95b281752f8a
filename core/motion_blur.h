#pragma once
#include <cstdint>

// passes times: each of the n pixels = ((history & 0x00FEFEFE) + (pixel & 0x00FEFEFE)) >> 1,
// alpha 0, then history = pixels. history belongs to the caller and holds n pixels.
void motionBlur(uint32_t* pixels, int n, uint32_t* history, int passes);
