/*
 * Tests the flat-colour span and triangle fillers that depth-test against the shared integer
 * buffer meshIntZBuffer, as well as the two point projections. Before each test the fixture sizes
 * its pixel vector and calls createMeshIntZBuffer with the same width and height, because both are
 * indexed as y * width + x. The tests check that spans swap their ends, step depth per column,
 * write only where the new depth is equal or larger, and stay inside the 512 x 384 frame. They
 * also check that triangles cover rows from top to bottom with the bottom excluded, even when
 * corners are two billion rows away.
 */
#include "scene3d/mesh_int_z_buffer.h"
#include "scene3d/point_projection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// This is the value clearMeshIntZBuffer leaves in each depth slot, as the second test checks.
constexpr int kEmpty = INT32_MIN;

class MeshIntZ : public testing::Test {
protected:
    int width = 512;
    int height = 384;
    std::vector<uint32_t> pixels;

    // Call this again whenever a test needs another size, so the pixels and the depth buffer stay
    // the same shape.
    void make(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w * h), 0);
        createMeshIntZBuffer(w, h);
    }
    void SetUp() override { make(512, 384); }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    int& depth(int x, int y) { return meshIntZBuffer[y * width + x]; }
};

TEST_F(MeshIntZ, SpanExchangesItsEndsAndStepsTheDepth)
{
    // The span is x 5 to x 2 with depths 50 and 20 on row 7. After the swap it covers columns 2 to
    // 4, and the right end is excluded. Depth steps by (50 - 20) / 3 = 10 per column.
    drawIntZFlatSpan(pixels.data(), width, height, 5, 2, 50, 20, 7, 0xAB);
    EXPECT_EQ(at(1, 7), 0u);
    EXPECT_EQ(at(2, 7), 0xABu);
    EXPECT_EQ(at(4, 7), 0xABu);
    EXPECT_EQ(at(5, 7), 0u);
    EXPECT_EQ(depth(2, 7), 20); // z1's depth at the left column
    EXPECT_EQ(depth(3, 7), 30);
    EXPECT_EQ(depth(4, 7), 40);
}

TEST_F(MeshIntZ, SpanWritesEqualOrNearerDepthsOnly)
{
    drawIntZFlatSpan(pixels.data(), width, height, 0, 3, 10, 10, 0, 0x1);
    drawIntZFlatSpan(pixels.data(), width, height, 0, 1, 10, 10, 0, 0x2); // equal: overwritten
    // Depth 9 is below the stored 10, so it fails the test and these pixels keep colour 0x1.
    drawIntZFlatSpan(pixels.data(), width, height, 1, 2, 9, 9, 0, 0x3);   // farther: kept
    drawIntZFlatSpan(pixels.data(), width, height, 2, 3, 11, 11, 0, 0x4); // nearer
    EXPECT_EQ(at(0, 0), 0x2u);
    EXPECT_EQ(at(1, 0), 0x1u);
    EXPECT_EQ(at(2, 0), 0x4u);
    clearMeshIntZBuffer(width * height);
    EXPECT_EQ(depth(2, 0), kEmpty);
}

TEST_F(MeshIntZ, SpanStaysInsideTheFrameEvenInAWiderBuffer)
{
    // The buffer is 600 x 400, but the checks show writes limited to columns below 512 and rows
    // below 384.
    make(600, 400);
    drawIntZFlatSpan(pixels.data(), width, height, 510, 520, 0, 0, 383, 0x7);
    drawIntZFlatSpan(pixels.data(), width, height, 0, 5, 0, 0, 384, 0x7);
    drawIntZFlatSpan(pixels.data(), width, height, -5, 2, 0, 70, 10, 0x7);
    EXPECT_EQ(at(511, 383), 0x7u);
    EXPECT_EQ(at(512, 383), 0u);
    EXPECT_EQ(at(0, 384), 0u);
    EXPECT_EQ(at(0, 10), 0x7u);
    // The span starts at x -5 with depth 0 and steps 10 per column, so at column 0 the depth is
    // 50.
    EXPECT_EQ(depth(0, 10), 50); // stepped over the five columns cut off
}

TEST_F(MeshIntZ, TriangleFillsRowsFromTopToBottomExclusive)
{
    // The apex is at row 20 and is excluded, so only rows 10 to 19 are filled.
    drawIntZFlatTriangle(pixels.data(), width, height, 10, 10, 0, 20, 10, 0, 15, 20, 0, 0x5);
    for (int y = 0; y < height; ++y) {
        bool row = false;
        for (int x = 0; x < width; ++x) row = row || at(x, y) != 0;
        EXPECT_EQ(row, y >= 10 && y <= 19) << y;
    }
    EXPECT_EQ(at(15, 10), 0x5u);
}

TEST_F(MeshIntZ, DegenerateTrianglesDrawNothing)
{
    // Collinear corners, on a row or on a column, give zero area and draw nothing.
    drawIntZFlatTriangle(pixels.data(), width, height, 10, 10, 0, 20, 10, 0, 30, 10, 0, 0x5);
    drawIntZFlatTriangle(pixels.data(), width, height, 10, 10, 0, 10, 20, 0, 10, 30, 0, 0x5);
    for (uint32_t p : pixels) ASSERT_EQ(p, 0u);
}

// Corners two billion rows away: only the frame's rows are walked, the edges stepped over
// the rest, so the far ends do not cost a pass over every row.
TEST_F(MeshIntZ, FarCornersDrawOnlyTheFramesRows)
{
    struct Case {
        int x0, y0, x1, y1, x2, y2;
        int lastRow;
    };
    // The second triangle's bottom corner is on row 383, which is excluded, so its last drawn row
    // is 382.
    const Case cases[] = {
        {100, 0, 300, 0, 200, 2000000000, 383},
        {100, -2000000000, 300, -2000000000, 200, 383, 382},
    };
    for (const Case& c : cases) {
        make(512, 384);
        drawIntZFlatTriangle(pixels.data(), width, height, c.x0, c.y0, 0, c.x1, c.y1, 0, c.x2, c.y2, 0, 0x9);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(at(x, y), x >= 100 && x < 300 && y <= c.lastRow ? 0x9u : 0u) << x << "," << y;
    }
}

TEST(PointProjection, FlipZNegatesTheCallersDepthFirst)
{
    Vector3 p(0, 0, 5);
    Vector3 out(0, 0, 0);
    // The call negates the input's z in place before it projects, so the caller's point changes.
    projectPointFlipZ(&out, &p, 256.0f);
    EXPECT_EQ(p.z, -5.0f);
    EXPECT_EQ(out.x, 256.0f);
    EXPECT_EQ(out.y, 192.0f);
    EXPECT_EQ(out.z, -5.0f);
    const Vector3 q(64, 32, -128);
    // x 64 at depth -128 with focal 256 gives 256 + 64 * 256 / -128 = 128. y 32 gives 192 + 64 =
    // 256, which shows that y is mirrored against x about the centre (256, 192).
    projectPoint(&out, &q, 256.0f);
    EXPECT_EQ(out.x, 128.0f);
    EXPECT_EQ(out.y, 256.0f);
}

} // namespace
