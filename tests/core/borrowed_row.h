#pragma once
// A w x 1 PixelArray over someone else's pixels: a test can start an operation at any address
// and guard the pixels around it. It never frees them.
#include "core/pixel_array.h"

#include <cstdint>

class BorrowedRow : public PixelArray {
public:
    BorrowedRow(uint32_t* p, int w)
    {
        pixels = p;
        width = w;
        height = 1;
        count = w;
    }
    ~BorrowedRow() { pixels = nullptr; }
};
