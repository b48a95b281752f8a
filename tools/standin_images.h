#pragma once
// The production's pictures: every path its image lists name, with a size and a look that
// suit how the production draws it.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

enum class ImageUse {
    Opaque,       // copied over the screen, or never drawn
    Added,        // added to the screen: dark ground, bright name
    Subtracted,   // subtracted from the screen: moderate values
    Interlace,    // subtracted over the whole production: faint lines
    AlphaBlended, // level blend by its alpha: mostly transparent, name opaque
    Veil,         // blended over the whole production: faint, its name small at the bottom
};

struct PictureFile {
    std::string path;
    int width = 512;
    int height = 384;
    ImageUse use = ImageUse::Opaque;
};

// The eleven image lists in load order, 71 names ("data/mess/none.png" three times).
const std::vector<std::vector<std::string>>& imageLists();
// Each distinct picture once, with its size and use.
std::vector<PictureFile> pictureFiles();
// Draws and writes one picture under dir; false when it cannot be written.
bool writeStandinImage(const std::string& dir, const PictureFile& entry, int index, uint64_t seed);

} // namespace tools
