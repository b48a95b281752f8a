#pragma once
// Image library stand-in over SDL2_image: open a file with format detection, convert it to
// 32-bit B8G8R8A8. Decodes PNG, JPEG, BMP, TGA, GIF and PCX (whatever SDL2_image offers).
#include <cstdint>
#include <memory>

// File format for CorOpenImage: detect it from the file itself.
constexpr int COR_FF_AUTODETECT = 0x100;
// Pixel format: 32 bits, bytes blue, green, red, alpha in memory (0xAARRGGBB as a word).
constexpr int COR_PF_B8G8R8A8 = 0x204;

// A decoded image: packed rows, top row first, no gap between rows. Our own choice: an opened
// image already holds B8G8R8A8 pixels, so converting to that format keeps it as it is.
// Release with delete or destroy().
struct CorImage {
    int width = 0;
    int height = 0;
    int format = COR_PF_B8G8R8A8;
    std::unique_ptr<uint32_t[]> data;

    void destroy() { delete this; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getFormat() const { return format; }
    void* getPixels() { return data.get(); }
};

// Opens and decodes an image file; none when the file is missing or cannot be decoded, or when
// fileFormat is not COR_FF_AUTODETECT. Images without alpha arrive with alpha 255.
CorImage* CorOpenImage(const char* fileName, int fileFormat);

// Converts an image to pixelFormat. Takes ownership of image: returns it converted, or releases
// it and returns none when the format is not COR_PF_B8G8R8A8. Given none, returns none.
CorImage* CorConvertImage(CorImage* image, int pixelFormat);
