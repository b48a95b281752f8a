/*
 * Tests loading raw TGA files into a Bitmap from small files written by hand. One file holds fewer
 * pixels than its header promises. The other has a size whose pixel count cannot fit an int.
 */
#include "scene3d/bitmap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes an uncompressed true-colour TGA to the temp folder. Byte 2 holds image type 2, bytes 12
// to 15 hold the width and height as little-endian 16-bit values, and byte 16 says 32 bits per
// pixel. The pixels follow the 18-byte header as given, even when there are fewer than width times
// height.
std::string writeTga(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels)
{
    const std::string path = testing::TempDir() + name;
    unsigned char header[18] = {};
    header[2] = 2;
    header[12] = static_cast<unsigned char>(w & 0xFF);
    header[13] = static_cast<unsigned char>(w >> 8);
    header[14] = static_cast<unsigned char>(h & 0xFF);
    header[15] = static_cast<unsigned char>(h >> 8);
    header[16] = 32;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
    return path;
}

} // namespace

TEST(Bitmap, RawTgaComesBottomRowFirstAndAShortFileEndsInZeros)
{
    Bitmap b;
    b.loadRawTGA(writeTga("bitmap_short.tga", 2, 2, {1, 2, 3}).c_str());
    ASSERT_EQ(b.getCount(), 4);
    // The file's first row, pixels 1 and 2, is the bottom row and lands at indices 2 and 3. The
    // second row holds 3 and a missing pixel that reads as 0.
    EXPECT_EQ(b.pixels[0], 3u);
    EXPECT_EQ(b.pixels[1], 0u);
    EXPECT_EQ(b.pixels[2], 1u);
    EXPECT_EQ(b.pixels[3], 2u);
}

// 65535 x 65535 pixels do not fit an int count: the file is refused like one without a header.
TEST(Bitmap, RawTgaTooLargeToCountLeavesTheBitmapAsItWas)
{
    Bitmap b;
    b.create(1, 1)[0] = 7;
    // 65535 times 65535 is 4294836225, above the int maximum of 2147483647. Only 64 pixels follow
    // the header.
    b.loadRawTGA(writeTga("bitmap_huge.tga", 65535, 65535, std::vector<uint32_t>(64, 0xAB)).c_str());
    EXPECT_EQ(b.getWidth(), 1);
    EXPECT_EQ(b.getHeight(), 1);
    ASSERT_EQ(b.getCount(), 1);
    EXPECT_EQ(b.pixels[0], 7u);
}
