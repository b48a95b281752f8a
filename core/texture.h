#pragma once
// An image file loaded into a pixel buffer.
#include "core/pixel_array.h"

class Texture : public PixelArray {
public:
    Texture() = default;
    // Ends the process with "Texture file not found!" when the image cannot be loaded.
    void load(const char* fileName);
};
