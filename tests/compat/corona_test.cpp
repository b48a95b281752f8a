/*
 * Checks the image loader against files that SDL and SDL_image write into a per-process temporary
 * directory. Each image is built as a 2 x 2 SDL surface from kPixels and saved as PNG, BMP or
 * JPEG. It is then opened with CorOpenImage using autodetection and converted with CorConvertImage
 * to COR_PF_B8G8R8A8, and the bytes are compared pixel by pixel in row order. The failure cases
 * check that missing, malformed or null inputs and unknown format values give a null image.
 */
#include "compat/corona/corona.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class Corona : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side from sharing files;
        // TearDown removes the whole directory.
        dir = std::filesystem::path(testing::TempDir()) / ("morvane_corona_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }

    // A 2 x 2 image in the given SDL format, pixels given as R, G, B, A.
    SDL_Surface* makeSurface(Uint32 format, const uint8_t rgba[4][4])
    {
        // 32 bits per pixel, so each row holds two uint32_t; the row start is taken from pitch
        // rather than assumed to be 8 bytes.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, format);
        for (int i = 0; i < 4; ++i) {
            // Pixel i sits at row i / 2, column i % 2: i = 2 is the bottom left, i = 3 the bottom
            // right.
            auto* row = reinterpret_cast<uint8_t*>(s->pixels) + (i / 2) * s->pitch;
            // SDL_MapRGBA packs the values in the surface's own format, so the same kPixels serve
            // RGBA32 and RGB888; RGB888 has no alpha, so alpha is dropped there.
            reinterpret_cast<uint32_t*>(row)[i % 2] =
                SDL_MapRGBA(s->format, rgba[i][0], rgba[i][1], rgba[i][2], rgba[i][3]);
        }
        return s;
    }

    std::filesystem::path dir;
};

// Four distinct colours with alphas of 255, 128, 0 and 40, so a swapped channel or a lost alpha
// shows up.
constexpr uint8_t kPixels[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}};

} // namespace

TEST_F(Corona, PngConvertsToBlueGreenRedAlphaBytesTopRowFirst)
{
    SDL_Surface* s = makeSurface(SDL_PIXELFORMAT_RGBA32, kPixels);
    ASSERT_EQ(IMG_SavePNG(s, path("a.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);

    // The opened image is passed straight into the conversion, so a failed open reaches
    // CorConvertImage as null.
    CorImage* image = CorConvertImage(CorOpenImage(path("a.png").c_str(), COR_FF_AUTODETECT), COR_PF_B8G8R8A8);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getFormat(), COR_PF_B8G8R8A8);
    // B8G8R8A8 stores each pixel as blue, green, red, alpha bytes, top row first: byte 4 * i is
    // pixel i's blue.
    const auto* bytes = static_cast<const uint8_t*>(image->getPixels());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bytes[4 * i + 0], kPixels[i][2]) << "blue " << i;
        EXPECT_EQ(bytes[4 * i + 1], kPixels[i][1]) << "green " << i;
        EXPECT_EQ(bytes[4 * i + 2], kPixels[i][0]) << "red " << i;
        EXPECT_EQ(bytes[4 * i + 3], kPixels[i][3]) << "alpha " << i;
    }
    delete image;
}

TEST_F(Corona, ImagesWithoutAlphaArriveOpaque)
{
    SDL_Surface* s = makeSurface(SDL_PIXELFORMAT_RGB888, kPixels);
    ASSERT_EQ(SDL_SaveBMP(s, path("b.bmp").c_str()), 0);
    // JPEG at quality 90 is lossy, so only its alpha is checked exactly.
    ASSERT_EQ(IMG_SaveJPG(s, path("c.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);

    for (const char* name : {"b.bmp", "c.jpg"}) {
        CorImage* image = CorConvertImage(CorOpenImage(path(name).c_str(), COR_FF_AUTODETECT), COR_PF_B8G8R8A8);
        ASSERT_NE(image, nullptr) << name;
        const auto* px = static_cast<const uint32_t*>(image->getPixels());
        for (int i = 0; i < image->getWidth() * image->getHeight(); ++i)
            EXPECT_EQ(px[i] >> 24, 255u) << name << " " << i;
        image->destroy();
    }
    // BMP is lossless: red 255 at the top left, blue 255 at the bottom left.
    CorImage* bmp = CorOpenImage(path("b.bmp").c_str(), COR_FF_AUTODETECT);
    ASSERT_NE(bmp, nullptr);
    // Opened without conversion the pixels read as 0xAARRGGBB words: pixel 0 is opaque red and
    // pixel 2 opaque blue, even though kPixels gives that pixel alpha 0.
    EXPECT_EQ(static_cast<const uint32_t*>(bmp->getPixels())[0], 0xFFFF0000u);
    EXPECT_EQ(static_cast<const uint32_t*>(bmp->getPixels())[2], 0xFF0000FFu);
    bmp->destroy();
}

TEST_F(Corona, FailuresGiveNoImage)
{
    std::FILE* f = std::fopen(path("junk.png").c_str(), "wb");
    // Contents that are not a valid image, so the file must be refused when read, not by its name.
    std::fputs("\x89PNG but not really", f);
    std::fclose(f);
    EXPECT_EQ(CorOpenImage(path("missing.png").c_str(), COR_FF_AUTODETECT), nullptr);
    EXPECT_EQ(CorOpenImage(path("junk.png").c_str(), COR_FF_AUTODETECT), nullptr);
    EXPECT_EQ(CorOpenImage(nullptr, COR_FF_AUTODETECT), nullptr);
    EXPECT_EQ(CorConvertImage(nullptr, COR_PF_B8G8R8A8), nullptr);

    SDL_Surface* s = makeSurface(SDL_PIXELFORMAT_RGBA32, kPixels);
    ASSERT_EQ(IMG_SavePNG(s, path("a.png").c_str()), 0);
    SDL_FreeSurface(s);
    // A file-format value the loader does not know gives no image, even for a good PNG.
    EXPECT_EQ(CorOpenImage(path("a.png").c_str(), 0x101), nullptr);
    // An unknown pixel format releases the image and gives none.
    EXPECT_EQ(CorConvertImage(CorOpenImage(path("a.png").c_str(), COR_FF_AUTODETECT), 0x201), nullptr);
}
