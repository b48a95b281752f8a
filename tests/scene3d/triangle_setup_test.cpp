#include "core/pixel_path.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/triangle_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Both tables, the rows to fill and their columns, as one set-up left them.
struct SetUpResult {
    std::vector<EdgeEntry> left;
    std::vector<EdgeEntry> right;
    std::vector<int> columns;
    bool any;
    int yFirst;
    int yEnd;
};

using SetUp = bool (*)(const ScreenVertex*, int, int, int&, int&, EdgeScan, float);

// Tables start from the same leftovers of earlier triangles: the set-up resets only x,
// so the other fields of a row no edge reaches are read as they were.
SetUpResult runSetUp(SetUp setUp, const ScreenVertex v[3], int width, int height, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> junk(-600.0f, 600.0f);
    for (int y = 0; y < kEdgeTableRows; ++y) {
        leftEdges[y] = EdgeEntry {junk(rng), junk(rng), junk(rng), junk(rng)};
        rightEdges[y] = EdgeEntry {junk(rng), junk(rng), junk(rng), junk(rng)};
    }
    SetUpResult r {};
    r.yFirst = -7;
    r.yEnd = -7;
    r.any = setUp(v, width, height, r.yFirst, r.yEnd, scanEdge, 512.0f);
    r.left.assign(leftEdges, leftEdges + kEdgeTableRows);
    r.right.assign(rightEdges, rightEdges + kEdgeTableRows);
    for (int y = r.yFirst; r.any && y < r.yEnd; ++y)
        r.columns.insert(r.columns.end(), {rowColumns.first[y], rowColumns.count[y], rowColumns.skip[y]});
    return r;
}

bool sameBits(const std::vector<EdgeEntry>& a, const std::vector<EdgeEntry>& b)
{
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(EdgeEntry)) == 0;
}

// The fast set-up on every path this machine runs, against the plain one.
testing::AssertionResult setUpsAgree(const ScreenVertex v[3], int width, int height, uint32_t seed)
{
    const SetUpResult plain = runSetUp(setUpTrianglePlain, v, width, height, seed);
    PixelPath failed = PixelPath::Plain;
    bool agree = true;
    for (PixelPath path : runnablePixelPaths()) {
        const PixelPathScope scope(path);
        const SetUpResult fast = runSetUp(setUpTriangle, v, width, height, seed);
        if (fast.any == plain.any && fast.yFirst == plain.yFirst && fast.yEnd == plain.yEnd &&
            sameBits(fast.left, plain.left) && sameBits(fast.right, plain.right) && fast.columns == plain.columns)
            continue;
        agree = false;
        failed = path;
        break;
    }
    if (agree) return testing::AssertionSuccess();
    return testing::AssertionFailure() << pixelPathName(failed) << " path, corners (" << v[0].x << ", " << v[0].y
                                       << ", " << v[0].z << ") (" << v[1].x << ", " << v[1].y << ", " << v[1].z << ") ("
                                       << v[2].x << ", " << v[2].y << ", " << v[2].z << ")";
}

ScreenVertex sv(float x, float y, float z, float u = 0.25f, float v = 0.75f) { return ScreenVertex {x, y, z, u, v}; }

} // namespace

TEST(TriangleSetUp, LanesEqualThePlainScanOnEdgeValues)
{
    const ScreenVertex cases[][3] = {
        {sv(10, 10, -2), sv(30, 20, -3), sv(5, 40, -4)},
        // Flat top and flat bottom, all corners on one row, all on one point.
        {sv(10, 10, -2), sv(30, 10, -3), sv(20, 40, -4)},
        {sv(10, 10, -2), sv(30, 40, -3), sv(20, 40, -4)},
        {sv(10, 10, -2), sv(30, 10.5f, -3), sv(20, 10.9f, -4)},
        {sv(7.5f, 7.5f, -2), sv(7.5f, 7.5f, -2), sv(7.5f, 7.5f, -2)},
        // Edges meeting with equal x but other values: collinear corners, and a middle corner
        // on an integer row where both short edges reach it.
        {sv(10, 10, -2, 0, 0), sv(20, 20, -3, 1, 1), sv(30, 30, -9, 0.5f, 2)},
        {sv(30, 30, -9, 0.5f, 2), sv(10, 10, -2, 0, 0), sv(20, 20, -3, 1, 1)},
        {sv(10, 10, -2, 0, 0), sv(20, 20, -3, 1, 1), sv(10, 30, -7, 0.3f, 0.1f)},
        {sv(30, 10, -2, 0, 0), sv(20, 20, -3, 1, 1), sv(30, 30, -7, 0.3f, 0.1f)},
        // Ties in y, in both orders.
        {sv(40, 20, -2), sv(10, 20, -3), sv(25, 5, -4)},
        {sv(25, 30, -2), sv(40, 5, -3), sv(10, 5, -4)},
        // Rows above and below the tables, columns left and right of the screen.
        {sv(-300, -250, -2), sv(700, 100, -3), sv(200, 900, -4)},
        {sv(100, -0.5f, -2), sv(300, 383.5f, -3), sv(50, 384.5f, -4)},
        {sv(-1048575, 10, -2), sv(1048575, 20, -3), sv(3, 1048575, -4)},
        {sv(5, -1048575, -2), sv(500, -1048570, -3), sv(3, 1048575, -4)},
        // Beyond +-2^20 and not a number: skipped before any scan. Corners just outside
        // the tables' columns and rows, and -0.
        {sv(1048576, 10, -2), sv(30, 20, -3), sv(5, 40, -4)},
        {sv(10, 10, -2), sv(30, 20, -3), sv(5, -1048576, -4)},
        {sv(512, 10, -2), sv(30, 383.99f, -3), sv(-0.0f, -0.0f, -4)},
        {sv(511.99f, 10, -2), sv(30, 384, -3), sv(0, 0, -4)},
        {sv(10, 10, -2), sv(-1e-45f, 20, -3), sv(5, 40, -4)},
        {sv(10, kNaN, -2), sv(30, 20, -3), sv(5, 40, -4)},
        {sv(10, 10, -2), sv(kInf, 20, -3), sv(5, 40, -4)},
        // Depths and texture coordinates that make the walked values inf or NaN.
        {sv(10, 10, 0.0f), sv(30, 20, -0.0f), sv(5, 40, -4)},
        {sv(10, 10, kNaN), sv(30, 20, -3), sv(5, 40, kInf)},
        {sv(10, 10, -2, kNaN, kInf), sv(30, 20, -3, -kInf, 1e38f), sv(5, 40, -1e-38f, 3, 4)},
        {sv(10, 10, -1e-30f, 1e30f, -1e30f), sv(30, 20, -1e30f), sv(5, 40, -4)},
        // Nearly flat edges: huge steps.
        {sv(0, 100, -2), sv(511, 100.0001f, -3), sv(256, 300, -4)},
    };
    // Heights below the tables, and widths at which the zBuffer holds fewer rows than the tables.
    const int sizes[][2] = {{512, 384}, {512, 100}, {682, 384}, {683, 384}, {1000, 400}, {0, 384}, {512, 0}};
    for (const auto& tri : cases)
        for (const auto& size : sizes) EXPECT_TRUE(setUpsAgree(tri, size[0], size[1], 1));
}

TEST(TriangleSetUp, LanesEqualThePlainScanOnRandomTriangles)
{
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-400.0f, 900.0f), offY(-400.0f, 800.0f);
    std::uniform_real_distribution<float> small(-12.0f, 12.0f), depth(-80.0f, -0.5f), uv(-2.0f, 3.0f);
    for (int n = 0; n < 600; ++n) {
        ScreenVertex tri[3];
        const float cx = onX(rng);
        const float cy = onY(rng);
        for (ScreenVertex& p : tri) {
            switch (n % 3) {
            case 0: p = sv(onX(rng), onY(rng), depth(rng), uv(rng), uv(rng)); break;
            case 1: p = sv(offX(rng), offY(rng), depth(rng), uv(rng), uv(rng)); break;
            default: p = sv(cx + small(rng), cy + small(rng), depth(rng), uv(rng), uv(rng)); break;
            }
        }
        ASSERT_TRUE(setUpsAgree(tri, 512, 384, static_cast<uint32_t>(n))) << "triangle " << n;
    }
}
