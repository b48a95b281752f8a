/*
 * Turns the production's image lists into picture entries and paints each one. imageLists reads
 * the lists once. pictureFiles keeps each path's first appearance and gives it a size and role
 * from the named table, from a flip-book folder, or as a default backdrop. writeStandinImage seeds
 * a generator from the seed and a hash of the path, paints by role, stamps the path in a corner
 * and saves a JPEG or PNG, so the same seed and path repeat the same painting.
 */
#include "tools/standin_images.h"

#include <cstdlib>
#include <set>

#include "production/image_lists.h"
#include "tools/art.h"
#include "tools/bitmap_font.h"
#include "tools/image.h"

namespace tools {

// Built once on the first call from lists 1 to kImageListCount; each list is read until its null
// entry.
const std::vector<std::vector<std::string>>& imageLists()
{
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> all;
        for (int list = 1; list <= kImageListCount; ++list) {
            all.emplace_back();
            for (const char* const* file = imageListFiles(list); *file != nullptr; ++file)
                all.back().emplace_back(*file);
        }
        return all;
    }();
    return lists;
}

namespace {

using enum ImageRole;

// Size stays 512 by 384, frames 1 and alpha off unless a later helper changes them.
PictureFile art(const char* path, ImageRole role, int variant = 0)
{
    PictureFile e;
    e.path = path;
    e.role = role;
    e.variant = variant;
    return e;
}

PictureFile sized(const char* path, int width, int height, ImageRole role, const char* words = "")
{
    PictureFile e = art(path, role);
    e.width = width;
    e.height = height;
    e.words = words;
    return e;
}

// Takes a copy and returns it with alpha set, so it can wrap any other helper.
PictureFile blended(PictureFile e)
{
    e.alpha = true;
    return e;
}

enum Ground { Opaque, Blended };

// Blended plates keep their alpha and, in paint, skip the dark backdrop, leaving the ground around
// the words transparent.
PictureFile plate(const char* path, const char* words, Ground ground)
{
    PictureFile e = sized(path, 512, 384, TextPlate, words);
    return ground == Blended ? blended(e) : e;
}

// Every picture that is not a flip-book frame, by how the schedule draws it.
const PictureFile named[] = {
    // Interlace variants: a dark line every so many rows.
    art("data/overlays/interlace.png", Interlace, 2),
    art("data/overlays/interlace4x.png", Interlace, 4),
    art("data/overlays/noise.png", NoiseField),
    art("data/overlays/noisebg.png", NoiseField),
    art("data/mess/test.png", Backdrop, Plasma),
    blended(art("data/mess/over1.png", Veil)),
    blended(art("data/mess/over2.png", Overlay, Sight)),
    blended(art("data/mess/over3.png", Overlay, StripedBand)),
    blended(art("data/mess/over4.png", Overlay, Letterbox)),
    blended(art("data/mess/over5.png", Overlay, Halftone)),
    plate("data/mess/brask.png", "MORVANE|A PRODUCTION IN REALTIME", Opaque),
    plate("data/mess/cred1.png", "CODE", Opaque),
    plate("data/mess/cred2.png", "MUSIC", Opaque),
    plate("data/mess/cred3.png", "GRAPHICS", Opaque),
    plate("data/mess/cred4.png", "MODELS", Opaque),
    plate("data/mess/cred5.png", "THANKS", Opaque),
    plate("data/mess/text1.png", "LISTEN", Opaque),
    plate("data/mess/text2.png", "WATCH", Opaque),
    plate("data/mess/text3.png", "REPEAT", Opaque),
    plate("data/mess/title.png", "MORVANE", Opaque),
    plate("data/textpverlay/twe.png", "MORVANE", Blended),
    plate("data/textpverlay/2.png", "PRESENTS|A SHORT PIECE OF MOTION", Blended),
    plate("data/textpverlay/3.png", "REALTIME|EVERY PIXEL BY HAND", Blended),
    plate("data/textpverlay/4.png", "NO SHADERS|JUST ARITHMETIC", Blended),
    plate("data/textpverlay/ogk.png", "ONCE MORE", Opaque),
    // Randomly cropped: larger than the screen both ways.
    sized("data/mess/masksi3.png", 768, 576, FilmDirt),
    art("data/mess/none.png", Backdrop, DarkGround),
    sized("data/mess/f2.jpg", 256, 256, PanelTile),
    art("data/mess/over.png", Backdrop, Plasma),
    art("data/mess/eg1.png", Backdrop, Planet),
    art("data/mess/egqueen.png", Backdrop, Mountains),
    art("data/mess/vn.png", Backdrop, SunsetGrid),
    // Sprites that scroll up over the screen: at least 384 + 300 rows.
    sized("data/mess/scroll2.png", 512, 768, StarStrip),
    sized("data/mess/scroll.png", 512, 768, TextStrip,
          "MORVANE||A REALTIME PIECE|DRAWN IN SOFTWARE|512 BY 384 PIXELS|TIMED BY ITS MUSIC||"
          "SCENES IN 3D|TUNNELS AND GRIDS|NOISE AND FLASHES||MADE WITH CARE|SEE YOU AGAIN"),
    // Shown one after another for a fraction of a second each.
    art("data/mess/iyf.png", Backdrop, SunsetGrid),
    art("data/mess/iyf2.png", Backdrop, Planet),
    art("data/mess/iyf3.png", Backdrop, Sunburst),
    art("data/mess/iyf4.png", Backdrop, Mountains),
    plate("data/greets/ulm.png", "GREETINGS|TO EVERYONE WHO MAKES THINGS", Blended),
    plate("data/greets/1.png", "KESTREL", Blended),
    plate("data/greets/2.png", "HALCYON", Blended),
    plate("data/greets/3.png", "NOCTURNE", Blended),
    plate("data/greets/4.png", "VERTIGO", Blended),
    plate("data/greets/5.png", "MONOLITH", Blended),
    plate("data/greets/6.png", "LANTERN", Blended),
    plate("data/mess/credend.png", "THE END|MORVANE", Blended),
};

// The flip-books: added light, never drawn, subtracted shade.
struct FlipBook {
    // Ends in '/', so starts_with matches only files inside that folder.
    const char* folder;
    ImageRole role;
};
const FlipBook flipBooks[] = {
    {"data/mess/noise/1/", GlowFrame},
    {"data/mess/noise/2/", GlowFrame},
    {"data/mess/noise/3/", ShadeFrame},
};

// Keeps the trailing '/'; a path without one gives an empty string, as npos + 1 wraps to 0.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// A flip-book frame's place is its file's number, counted from 1. A picture neither table
// knows yet still gets a full-screen picture.
PictureFile entryFor(const std::string& path, const std::vector<std::string>& list)
{
    // The named table is checked first, so a named path wins over a flip-book folder.
    for (const PictureFile& e : named)
        if (path == e.path) return e;
    for (const FlipBook& book : flipBooks)
        if (path.starts_with(book.folder)) {
            // The digits after the last '/' give the place: "data/mess/noise/1/7.png" reads 7
            // (atoi stops at '.') and becomes variant 6.
            PictureFile frame = art(path.c_str(), book.role, std::atoi(path.c_str() + path.rfind('/') + 1) - 1);
            // The length is that of the whole list which named the file.
            frame.frames = static_cast<int>(list.size());
            return frame;
        }
    return art(path.c_str(), Backdrop, SunsetGrid);
}

// A 64-bit xor-multiply hash over the bytes; it depends only on the text, so a path gives the same
// generator on every run.
uint64_t hashOf(const std::string& text)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
    return h;
}

void paint(Canvas& c, const PictureFile& e, Rng& rng)
{
    // The palette is drawn before anything else, even for roles that never use it, so every role's
    // later draws start at the same point; reordering this changes every picture.
    const Palette p = paletteFrom(rng);
    switch (e.role) {
    case Backdrop: paintBackdrop(c, e.variant, rng); break;
    case NoiseField: paintNoiseField(c, rng); break;
    case GlowFrame: paintGlowFrame(c, p, e.variant, e.frames); break;
    case ShadeFrame: paintShadeFrame(c, p, e.variant, e.frames); break;
    case Interlace: paintInterlace(c, e.variant); break;
    case Veil: paintVeil(c); break;
    case Overlay: paintOverlay(c, p, e.variant); break;
    case TextPlate:
        // Opaque plates get a dark ground; blended ones keep a transparent one.
        if (!e.alpha) paintBackdrop(c, DarkGround, rng);
        paintTextPlate(c, p, e.words);
        break;
    case StarStrip: paintStarStrip(c, p, rng); break;
    case TextStrip: paintTextStrip(c, p, e.words); break;
    case FilmDirt: paintFilmDirt(c, rng); break;
    case PanelTile: paintPanelTile(c, p, rng); break;
    }
}

// right and top choose the corner; colour and shadow are the two text colours.
struct NameStyle {
    bool right;
    bool top;
    uint32_t colour;
    uint32_t shadow;
};

// The pictures drawn over the whole production each keep a corner of their own, so their
// names do not land on each other; subtracted ones get a grey that darkens only a little.
NameStyle nameStyle(ImageRole role)
{
    constexpr uint32_t light = 0xFFD8D8D8, black = 0xFF000000;
    switch (role) {
    // Veil goes bottom right, Interlace top right, the strips top left, and all others bottom
    // left.
    case Veil: return {true, false, 0x78D8D8D8, 0x78000000};
    case Interlace: return {true, true, 0xFF484848, black};
    case ShadeFrame:
    case FilmDirt: return {false, false, 0xFF707070, black};
    case StarStrip:
    case TextStrip: return {false, true, light, black};
    default: return {false, false, light, black};
    }
}

// The path in the font's smallest size, for whoever wonders which picture is on the screen.
void drawName(Image& img, const PictureFile& e)
{
    constexpr int margin = 3;
    const NameStyle style = nameStyle(e.role);
    // Right-aligned names end 3 pixels from the edge: a 100-pixel name on a 512-wide picture
    // starts at 409.
    const int x = style.right ? img.width - margin - textWidth(e.path, 1) : margin;
    const int y = style.top ? margin : img.height - margin - kGlyphHeight;
    // Shadow first, one pixel down and right, then the name over it.
    drawText(img, e.path, x + 1, y + 1, 1, style.shadow);
    drawText(img, e.path, x, y, 1, style.colour);
}

} // namespace

std::vector<PictureFile> pictureFiles()
{
    std::vector<PictureFile> entries;
    std::set<std::string> seen;
    // The set drops repeats, keeping the first appearance and the list it came from, so
    // "data/mess/none.png" gives one entry.
    for (const auto& list : imageLists())
        for (const std::string& path : list)
            if (seen.insert(path).second) entries.push_back(entryFor(path, list));
    return entries;
}

bool writeStandinImage(const std::string& dir, const PictureFile& entry, uint64_t seed)
{
    // The frames of one flip-book share their colours: the folder picks them, not the file.
    const bool frame = entry.role == GlowFrame || entry.role == ShadeFrame;
    // Frames share their folder's hash, so "data/mess/noise/1/3.png" and "data/mess/noise/1/4.png"
    // get one generator and palette, differing only by variant.
    Rng rng {seed * 0x100000001B3ull ^ hashOf(frame ? folderOf(entry.path) : entry.path)};
    Canvas canvas(entry.width, entry.height);
    paint(canvas, entry, rng);
    Image img = canvas.toImage(!entry.alpha);
    drawName(img, entry);
    const std::string path = dir + "/" + entry.path;
    // The extension decides the format: JPEG at quality 90, otherwise PNG with an alpha channel
    // only when alpha is set.
    if (entry.path.ends_with(".jpg")) return saveJpeg(path, img, 90);
    return savePng(path, img, entry.alpha);
}

} // namespace tools
