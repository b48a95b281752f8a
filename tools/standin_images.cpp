#include "tools/standin_images.h"

#include <algorithm>
#include <set>

#include "production/image_lists.h"
#include "tools/bitmap_font.h"
#include "tools/image.h"
#include "tools/image_patterns.h"
#include "tools/rng.h"

namespace tools {

const std::vector<std::vector<std::string>>& imageLists()
{
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> all;
        for (int list = 1; list <= imageListCount; ++list) {
            all.emplace_back();
            for (const char* const* file = imageListFiles(list); *file != nullptr; ++file)
                all.back().emplace_back(*file);
        }
        return all;
    }();
    return lists;
}

namespace {

struct Override {
    const char* path;
    int width;
    int height;
    ImageUse use;
};

// Pictures that are not plain full-screen copies, by how the schedule draws them.
const Override overrides[] = {
    {"data/overlays/interlace.png", 512, 384, ImageUse::Interlace},
    {"data/mess/over1.png", 512, 384, ImageUse::Veil},
    {"data/mess/over2.png", 512, 384, ImageUse::AlphaBlended},
    {"data/mess/over3.png", 512, 384, ImageUse::AlphaBlended},
    {"data/mess/over4.png", 512, 384, ImageUse::AlphaBlended},
    {"data/mess/over5.png", 512, 384, ImageUse::AlphaBlended},
    {"data/textpverlay/3.png", 512, 384, ImageUse::AlphaBlended},
    {"data/textpverlay/4.png", 512, 384, ImageUse::AlphaBlended},
    {"data/textpverlay/twe.png", 512, 384, ImageUse::AlphaBlended},
    {"data/textpverlay/2.png", 512, 384, ImageUse::AlphaBlended},
    {"data/mess/credend.png", 512, 384, ImageUse::AlphaBlended},
    // Randomly cropped: larger than the screen both ways.
    {"data/mess/masksi3.png", 768, 576, ImageUse::Subtracted},
    // The block grid's texture.
    {"data/mess/f2.jpg", 256, 256, ImageUse::Opaque},
    // Sprites that scroll up over the screen.
    {"data/mess/scroll2.png", 512, 768, ImageUse::Added},
    {"data/mess/scroll.png", 512, 768, ImageUse::Added},
};

ImageUse folderUse(const std::string& path)
{
    if (path.starts_with("data/greets/"))
        return ImageUse::AlphaBlended;
    if (path.starts_with("data/mess/noise/1/"))
        return ImageUse::Added;
    if (path.starts_with("data/mess/noise/3/"))
        return ImageUse::Subtracted;
    return ImageUse::Opaque;
}

PictureFile entryFor(const std::string& path)
{
    for (const Override& o : overrides)
        if (path == o.path)
            return {path, o.width, o.height, o.use};
    return {path, 512, 384, folderUse(path)};
}

struct Look {
    uint32_t dark;
    uint32_t bright;
    uint32_t text;
    uint32_t shadow;
};

Look lookFor(ImageUse use, int hue)
{
    switch (use) {
    case ImageUse::Added: return {0, hueColour(hue, 90), 0xF0F0F0, 0x202020};
    case ImageUse::Subtracted: return {0, hueColour(hue, 80), 0x909090, 0};
    case ImageUse::Interlace: return {0, 0x282828, 0x383838, 0};
    case ImageUse::AlphaBlended:
    case ImageUse::Veil: return {hueColour(hue, 60), hueColour(hue, 200), 0xFFFFFF, 0};
    default: return {hueColour(hue, 50), hueColour(hue, 230), 0xFFFFFF, 0};
    }
}

// Pattern alpha low, name nearly opaque: an overlay must leave the scene under it visible.
uint32_t alphaFor(ImageUse use, int value, bool isText)
{
    if (use == ImageUse::Veil)
        return isText ? 140u : static_cast<uint32_t>(4 + value * 16 / 255);
    if (use != ImageUse::AlphaBlended)
        return 255;
    return isText ? 220u : static_cast<uint32_t>(16 + value * 48 / 255);
}

void fillPattern(Image& img, const PictureFile& entry, const Look& look, int kind, int phase)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int v = entry.use == ImageUse::Interlace ? (y & 1) * 255
                                                    : patternValue(kind, x, y, img.width, img.height, phase);
            uint32_t c = mixColour(look.dark, look.bright, v);
            img.pixels[size_t(y) * img.width + x] = c | (alphaFor(entry.use, v, false) << 24);
        }
}

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void drawLabel(Image& img, const std::string& text, int y, int scale, const Look& look, uint32_t alpha)
{
    const int x = (img.width - textWidth(text, scale)) / 2;
    const int offset = std::max(1, scale / 3);
    if (look.shadow)
        drawText(img, text, x + offset, y + offset, scale, look.shadow | (alpha << 24));
    drawText(img, text, x, y, scale, look.text | (alpha << 24));
}

// The whole path small at the top; the file's name large, once per 256 rows of a tall strip.
void drawNames(Image& img, const PictureFile& entry, const Look& look)
{
    const uint32_t alpha = alphaFor(entry.use, 255, true);
    const int pathScale = std::clamp((img.width - 16) / textWidth(entry.path, 1), 1, 3);
    drawLabel(img, entry.path, 8, pathScale, look, alpha);
    const std::string name = baseName(entry.path);
    if (entry.use == ImageUse::Veil) {
        drawLabel(img, name, img.height - 8 - glyphHeight * 3, 3, look, alpha);
        return;
    }
    const int scale = std::clamp((img.width - 32) / textWidth(name, 1), 2, 12);
    const int block = std::min(img.height, 384);
    for (int top = 0; top + block <= img.height; top += 256)
        drawLabel(img, name, top + (block - glyphHeight * scale) / 2, scale, look, alpha);
}

} // namespace

std::vector<PictureFile> pictureFiles()
{
    std::vector<PictureFile> entries;
    std::set<std::string> seen;
    for (const auto& list : imageLists())
        for (const std::string& path : list)
            if (seen.insert(path).second)
                entries.push_back(entryFor(path));
    return entries;
}

bool writeStandinImage(const std::string& dir, const PictureFile& entry, int index, uint64_t seed)
{
    Rng rng{seed * 0x100000001B3ull + static_cast<uint64_t>(index)};
    const int hue = static_cast<int>(rng.below(360));
    const int phase = static_cast<int>(rng.below(64));
    const Look look = lookFor(entry.use, hue);
    Image img = makeImage(entry.width, entry.height, 0);
    fillPattern(img, entry, look, index % patternKinds, phase);
    drawNames(img, entry, look);
    const std::string path = dir + "/" + entry.path;
    if (entry.path.ends_with(".jpg"))
        return saveJpeg(path, img, 90);
    return savePng(path, img, entry.use == ImageUse::AlphaBlended || entry.use == ImageUse::Veil);
}

} // namespace tools
