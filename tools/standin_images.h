#pragma once
// The production's pictures: every path its image lists name, each painted as artwork that
// suits how the production draws it, with its file name small in a corner for debugging.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

enum class ImageRole {
    Backdrop,   // copied over the whole screen, or never drawn
    NoiseField, // never drawn: grey clouds
    GlowFrame,  // a frame of a flip-book added to the screen: light on black
    ShadeFrame, // a frame of a flip-book subtracted from it: moderate shade on black
    Interlace,  // subtracted over the whole production: faint lines
    Veil,       // level-blended over the whole production: a faint vignette
    Overlay,    // level-blended over a scene: graphic lines, mostly transparent
    TextPlate,  // a word on a soft plate; level-blended ones transparent around it
    StarStrip,  // a tall sprite added while it scrolls up: stars
    TextStrip,  // a tall sprite added while it scrolls up: lines of text
    FilmDirt,   // subtracted at a random place each frame: dust and scratches
    PanelTile,  // the block grid's texture, wrapping at its edges
};

struct PictureFile {
    std::string path;
    int width = 512;
    int height = 384;
    ImageRole role = ImageRole::Backdrop;
    int variant = 0;    // the design of the role, an interlace's line spacing, a flip-book frame's place
    int frames = 1;     // a flip-book's length
    std::string words;  // a text plate's or strip's lines, '|' between them
    bool alpha = false; // drawn by a level blend, so written with its alpha channel
};

// The eleven image lists in load order, 71 names ("data/mess/none.png" three times).
const std::vector<std::vector<std::string>>& imageLists();
// Each distinct picture once, with its size and role.
std::vector<PictureFile> pictureFiles();
// Paints and writes one picture under dir; false when it cannot be written.
bool writeStandinImage(const std::string& dir, const PictureFile& entry, uint64_t seed);

} // namespace tools
