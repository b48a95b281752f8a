#include "core/pixel_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Each source pixel holds its own index, so a destination pixel names where it came from.
std::vector<uint32_t> indexedSource(int w, int h)
{
    std::vector<uint32_t> s(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint32_t>(i);
    return s;
}

} // namespace

TEST(CopyWindow, ClampsTheOriginIntoTheSource)
{
    const int srcW = 640, srcH = 480, w = 512, h = 384;
    const std::vector<uint32_t> src = indexedSource(srcW, srcH);
    struct Case {
        int x, y, column, row;
    };
    const Case cases[] = {
        {200, 200, 128, 96}, // past the right and bottom: srcW - w, srcH - h
        {-7, -7, 0, 0},
        {50, 30, 50, 30},   // inside: kept
        {128, 96, 128, 96}, // exactly the last origin
    };
    std::vector<uint32_t> dst(static_cast<size_t>(w) * h);
    for (const Case& c : cases) {
        copyWindow(dst.data(), w, h, c.x, c.y, src.data(), srcW, srcH);
        EXPECT_EQ(dst[0], static_cast<uint32_t>(c.row * srcW + c.column)) << c.x << "," << c.y;
        // Last pixel of row 5: rows are packed at stride w in the destination, srcW in the source.
        EXPECT_EQ(dst[5 * w + w - 1], static_cast<uint32_t>((c.row + 5) * srcW + c.column + w - 1));
        EXPECT_EQ(dst.back(), static_cast<uint32_t>((c.row + h - 1) * srcW + c.column + w - 1));
    }
}

TEST(AddSubWindow, CombineTheWindowSaturating)
{
    const uint32_t src[3 * 2] = {0, 0x00F01010, 0x01010101, 0, 0x00000020, 0xFFFFFFFF};
    uint32_t added[2] = {0x10203030, 0x10203030};
    uint32_t subbed[2] = {0x10203030, 0x10203030};
    addWindow(added, 2, 1, 5, 9, src, 3, 2); // clamped to (1, 1)
    subWindow(subbed, 2, 1, 1, 0, src, 3, 2);
    EXPECT_EQ(added[0], 0x10203050u);
    EXPECT_EQ(added[1], 0xFFFFFFFFu);
    EXPECT_EQ(subbed[0], 0x10002020u);
    EXPECT_EQ(subbed[1], 0x0F1F2F2Fu);
}

TEST(CopyWindow, LeavesTheDestinationAloneWhenNothingFits)
{
    const std::vector<uint32_t> src = indexedSource(4, 4);
    struct Case {
        int w, h, srcW, srcH;
    };
    // Empty windows, and sources smaller than the window, which would be read past their end.
    const Case cases[] = {{2, 0, 4, 4}, {0, 2, 4, 4}, {5, 2, 4, 4}, {2, 5, 4, 4}, {2, 2, 1, 16}};
    for (const Case& c : cases) {
        std::vector<uint32_t> dst(32, 0xDEADBEEF);
        copyWindow(dst.data(), c.w, c.h, 0, 0, src.data(), c.srcW, c.srcH);
        EXPECT_EQ(dst, std::vector<uint32_t>(32, 0xDEADBEEF))
            << c.w << "x" << c.h << " from " << c.srcW << "x" << c.srcH;
    }
}
