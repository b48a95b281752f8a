/*
 * Tests image loading against files made once per suite. SetUpTestSuite writes a patterned PNG, a
 * small PNG, a single-colour JPEG and a text file with a PNG name into a per-process temporary
 * folder, and TearDownTestSuite deletes it. The tests read those files through PixelArray,
 * Texture, openImage and TextureList, and check size, channel and row order, and alpha. openImage
 * is expected to fail quietly with nullptr. PixelArray::load and TextureList::add are expected to
 * end the process with status 1 and a message naming the file and folder, which death tests check
 * in a child process.
 */
#include "core/image_loader.h"
#include "core/pixel_array.h"
#include "core/texture.h"
#include "core/texture_list.h"
#include "tests/without_display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Alpha, red, green and blue differ per pixel, so a swapped channel or row shows.
uint32_t patternPixel(int x, int y)
{
    // Each channel is a line in x or y that stays inside one byte for the sizes written here. For
    // 20 by 10, alpha runs from 255 down to 165, red up to 228, green up to 225 and blue from 100
    // to 119. Pixel (3, 2) packs alpha 235, red 36, green 50 and blue 103.
    return static_cast<uint32_t>(255 - 10 * y) << 24 | static_cast<uint32_t>(12 * x) << 16 |
           static_cast<uint32_t>(25 * y) << 8 | static_cast<uint32_t>(x + 100);
}

// Text for a death test's pattern, with the pattern's special characters escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Each listed character, such as the dot or backslash in a file path, gets a backslash
        // before it. So a.png becomes a\.png and matches only itself.
        if (std::strchr(".[]{}()*+?^$|\\", c) != nullptr) out += '\\';
        out += c;
    }
    return out;
}

class ImageLoading : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps the folders of parallel runs apart; every test in the suite reads
        // its files from here.
        dir = std::filesystem::path(testing::TempDir()) / ("morvane_images_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        writePattern(path("pattern.png"), 20, 10);
        writePattern(path("small.png"), 3, 2);
        writeFlatJpeg(path("flat.jpg"), 16, 8);
        // Text under a PNG name, for the loaders to reject as an image.
        std::FILE* f = std::fopen(path("garbage.png").c_str(), "wb");
        std::fputs("not an image at all", f);
        std::fclose(f);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    static std::string path(const char* name) { return (dir / name).string(); }

    static void writePattern(const std::string& file, int w, int h)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_BGRA32);
        // A fatal assertion here returns from this helper only, leaving the surface and file
        // unmade.
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            // Rows are addressed through the surface's pitch, since a row may be longer in bytes
            // than w pixels; each pixel is written as one 32-bit word from patternPixel.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) row[x] = patternPixel(x, y);
        }
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    static void writeFlatJpeg(const std::string& file, int w, int h)
    {
        // JPEG stores no alpha, so a 24-bit RGB surface in one colour is written at quality 95,
        // and the flat colour keeps the lossy error small.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
        ASSERT_EQ(IMG_SaveJPG(s, file.c_str(), 95), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Set once in SetUpTestSuite and shared by all tests of the suite through path().
    static std::filesystem::path dir;
};

std::filesystem::path ImageLoading::dir;

} // namespace

TEST_F(ImageLoading, PngLoadsWithSizeAlphaAndTopRowFirst)
{
    PixelArray p;
    p.load(path("pattern.png").c_str());
    ASSERT_EQ(p.width, 20);
    ASSERT_EQ(p.height, 10);
    ASSERT_EQ(p.count, 200);
    // Index 43 is row 2, column 3 of a 20-wide image, so this fails if rows come bottom first or
    // the stride is wrong.
    EXPECT_EQ(p.pixels[43], patternPixel(3, 2));
    // Then every pixel is checked, with index i mapped to column i % 20 and row i / 20.
    for (int i = 0; i < p.count; ++i) ASSERT_EQ(p.pixels[i], patternPixel(i % 20, i / 20)) << "index " << i;
}

TEST_F(ImageLoading, JpegArrivesOpaque)
{
    Texture t;
    // A JPEG has no alpha to load, so each pixel must come out with alpha 255.
    t.load(path("flat.jpg").c_str());
    ASSERT_EQ(t.count, 16 * 8);
    for (int i = 0; i < t.count; ++i) {
        ASSERT_EQ(t.pixels[i] >> 24, 255u) << "index " << i;
        // Lossy, but a flat colour stays close to 200, 100, 50.
        EXPECT_NEAR(static_cast<int>((t.pixels[i] >> 16) & 0xFF), 200, 4);
        EXPECT_NEAR(static_cast<int>((t.pixels[i] >> 8) & 0xFF), 100, 4);
        EXPECT_NEAR(static_cast<int>(t.pixels[i] & 0xFF), 50, 4);
    }
}

TEST_F(ImageLoading, OpenImageReturnsNoneQuietly)
{
    // Stderr is captured to show that openImage, unlike PixelArray::load, reports failure only by
    // returning nullptr and prints nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(openImage(path("missing.png").c_str(), COR_PF_B8G8R8A8, COR_FF_AUTODETECT), nullptr);
    EXPECT_EQ(openImage(path("garbage.png").c_str(), COR_PF_B8G8R8A8, COR_FF_AUTODETECT), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    CorImage* image = openImage(path("small.png").c_str(), COR_PF_B8G8R8A8, COR_FF_AUTODETECT);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    // The image is released through its own destroy().
    image->destroy();
}

TEST_F(ImageLoading, TextureListNumbersTexturesInOrder)
{
    TextureList empty;
    // With nothing added, every index gives nullptr, 0 included.
    for (int i : {-1, 0, 1}) EXPECT_EQ(empty.get(i), nullptr);

    TextureList list;
    list.add(path("pattern.png").c_str());
    list.add(path("small.png").c_str());
    list.add(path("flat.jpg").c_str());
    ASSERT_EQ(list.count, 3);
    ASSERT_NE(list.get(0), nullptr);
    ASSERT_NE(list.get(1), nullptr);
    ASSERT_NE(list.get(2), nullptr);
    // Widths 20, 3 and 16 tell the three files apart, so the index follows the order of add.
    EXPECT_EQ(list.get(0)->width, 20);
    EXPECT_EQ(list.get(1)->width, 3);
    EXPECT_EQ(list.get(2)->width, 16);
    EXPECT_EQ(list.get(-1), nullptr);
    EXPECT_EQ(list.get(3), nullptr);

    // destroyAll leaves the list empty: count is 0 and get(0) is back to nullptr.
    list.destroyAll();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.get(0), nullptr);
}

TEST_F(ImageLoading, UnloadableFileEndsTheProcessWithStatusOne)
{
    runDeathTestsWithoutDisplay();
    for (const char* name : {"missing.png", "garbage.png"}) {
        const std::string file = path(name);
        // EXPECT_EXIT runs the block in a child process and passes when the child exits with
        // status 1 and its stderr matches the message. A missing file and an unreadable one both
        // take this path.
        EXPECT_EXIT(
            {
                PixelArray p;
                p.load(file.c_str());
            },
            testing::ExitedWithCode(1), "Error: Texture file not found!")
            << name;
    }
    // TextureList::add ends the process the same way, checked here with a JPEG name.
    const std::string missing = path("missing.jpg");
    EXPECT_EXIT(
        {
            TextureList list;
            list.add(missing.c_str());
        },
        testing::ExitedWithCode(1), "Error: Texture file not found!");
}

// The line before the message names the file and where it was looked for: the working folder
// for a relative name, the file's own folder for an absolute one.
TEST_F(ImageLoading, UnloadableFileIsNamedWithTheFolderLookedIn)
{
    runDeathTestsWithoutDisplay();
    // Not the suite's folder: its name holds the process id, and the child process differs.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "morvane_image_names";
    // Each case pairs a file name with the folder that the message must report for it.
    const struct {
        std::string name;
        std::string folder;
    } cases[] = {
        {"data/missing.png", folder.string()},
        {(folder / "sub" / "gone.png").string(), (folder / "sub").string()},
    };
    for (const auto& c : cases) {
        // Both parts are escaped because temporary paths hold dots and possibly other pattern
        // characters; the two expected lines are joined by a newline.
        const std::string expected = "morvane: the image \"" + escaped(c.name) +
                                     "\" is missing or unreadable; looked for in the folder \"" + escaped(c.folder) +
                                     "\"\nError: Texture file not found!";
        EXPECT_EXIT(
            {
                std::filesystem::create_directories(folder);
                std::filesystem::current_path(folder);
                PixelArray p;
                p.load(c.name.c_str());
            },
            testing::ExitedWithCode(1), expected)
            << c.name;
    }
    std::error_code ignored;
    // remove deletes only an empty folder, and the error_code form reports failure instead of
    // throwing.
    std::filesystem::remove(folder, ignored);
}
