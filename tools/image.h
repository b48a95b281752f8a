#pragma once
// An RGBA picture in memory (0xAARRGGBB words, rows top first) and its PNG and JPEG files.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels {};
};

Image makeImage(int width, int height, uint32_t fill);
// withAlpha false writes an RGB file (the alpha bytes are dropped).
bool savePng(const std::string& path, const Image& image, bool withAlpha);
bool saveJpeg(const std::string& path, const Image& image, int quality);

} // namespace tools
