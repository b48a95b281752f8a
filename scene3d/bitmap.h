#pragma once
// A raw 32-bit image record apart from PixelArray; nothing draws with it.
#include <cstdint>

class Bitmap {
public:
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int count = 0;
    int spare = 0;

    Bitmap() = default;
    ~Bitmap() { release(); }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Pixels not filled.
    uint32_t* create(int w, int h);
    Bitmap* init(int w, int h);
    void release();

    uint32_t* getPixels() const { return pixels; }
    void setPixels(uint32_t* p) { pixels = p; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getCount() const { return count; }

    void fill(uint32_t colour);
    // Uncompressed 32-bit TGA, bottom row first in the file. A file that cannot be opened,
    // has no full header or more pixels than an int counts changes nothing; pixels past a
    // short file's end are 0.
    void loadRawTGA(const char* path);
};
