/*
 * Checks Mesh::renderToBitmap, which clips one textured face and fills it into a 512 x 384 Bitmap
 * while writing the global zBuffer, and Mesh::drawPath, which joins the loaded vertices' screen
 * positions with lines. SetUp sets the frustum, clears the depth buffer and fills the target
 * before each test. build then adds the face, makes the clip buffers and resets the working
 * vertices in that order, because render reads the working copies and a face added after the
 * buffers has none.
 */
#include "core/frame_buffers.h"
#include "core/pixel_array.h"
#include "scene3d/bitmap.h"
#include "scene3d/frustum.h"
#include "scene3d/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
// Opaque black; untouched() counts this value, so a count of kW * kH means no pixel was written.
constexpr uint32_t kBackground = 0xFF000000u;
// Texels (column, row): (0, 0), (1, 0), (0, 1), (1, 1).
constexpr uint32_t kTexels[4] = {0xFF110000u, 0xFF220000u, 0xFF330000u, 0xFF440000u};

class MeshToBitmap : public ::testing::Test {
protected:
    Mesh mesh;
    Bitmap target;
    // A 2 x 2 texture filled row by row from kTexels, so texel (column, row) sits at index row * 2
    // + column.
    PixelArray texture {2, 2};

    void SetUp() override
    {
        setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
        // zBuffer is global and outlives each test, so it is cleared first; only strictly nearer
        // pixels win, so a stale value at the same depth would block the fill.
        clearZBuffer();
        target.init(kW, kH);
        target.fill(kBackground);
        std::copy(std::begin(kTexels), std::end(kTexels), texture.pixels);
    }

    // One face with texture coordinates (0, 0), (1, 0), (1, 1), working vertices reset.
    void build(Vector3 a, Vector3 b, Vector3 c)
    {
        mesh.allocVertices(3);
        mesh.addVertex(Vertex(a));
        mesh.addVertex(Vertex(b));
        mesh.addVertex(Vertex(c));
        mesh.allocFaces(1);
        Face f(0, 1, 2);
        f.uv0 = Vector2(0.0f, 0.0f);
        f.uv1 = Vector2(1.0f, 0.0f);
        f.uv2 = Vector2(1.0f, 1.0f);
        mesh.addFace(f);
        mesh.prepareClipBuffers();
        mesh.resetVertices();
        mesh.texture = &texture;
    }
    // Row-major index into the 512-wide target.
    uint32_t at(int x, int y) const { return target.pixels[y * kW + x]; }
    long untouched() const { return std::count(target.pixels, target.pixels + kW * kH, kBackground); }
};

} // namespace

// Corners map as x = 256 - 256 cx, y = 192 + 192 cy: (0.5, -0.5) to (128, 96),
// (-0.5, -0.5) to (384, 96), (-0.5, 0.5) to (384, 288); the diagonal is x = y + 32.
TEST_F(MeshToBitmap, ClipOutputCornersMapOntoTheFrameMirrored)
{
    build(Vector3(0.5f, -0.5f, -2.0f), Vector3(-0.5f, -0.5f, -2.0f), Vector3(-0.5f, 0.5f, -2.0f));
    mesh.renderToBitmap(&target);
    EXPECT_EQ(mesh.clipOutputCount, 3);
    // Each probe sits a few pixels inside a corner: (140, 100) near the uv (0, 0) corner reads
    // index 0, (380, 100) near uv (1, 0) reads index 1, and (380, 284) near uv (1, 1) reads index
    // 3.
    EXPECT_EQ(at(140, 100), kTexels[0]);
    EXPECT_EQ(at(380, 100), kTexels[1]);
    EXPECT_EQ(at(380, 284), kTexels[3]);
    EXPECT_EQ(at(300, 110), kTexels[1]);
    EXPECT_EQ(at(300, 200), kTexels[3]);
    // At y = 200 the diagonal is at x = 232, so column 200 is outside the face; row 90 is above
    // row 96 and column 390 is past 384.
    EXPECT_EQ(at(200, 200), kBackground);
    EXPECT_EQ(at(380, 90), kBackground);
    EXPECT_EQ(at(390, 200), kBackground);
    // Depth is stored as 1/z, and the face at z = -2 gives -0.5.
    EXPECT_EQ(zBuffer[200 * kW + 300], -0.5f);
}

TEST_F(MeshToBitmap, FaceOutsideTheFrustumDrawsNothing)
{
    // Positive z lies behind the eye, so clipping leaves no corners and every pixel keeps the
    // background.
    build(Vector3(0.5f, -0.5f, 0.5f), Vector3(-0.5f, -0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f));
    mesh.renderToBitmap(&target);
    EXPECT_EQ(mesh.clipOutputCount, 0);
    EXPECT_EQ(untouched(), kW * kH);
}

// The fill writes a whole 512 x 384 frame, so a smaller bitmap is left alone.
TEST_F(MeshToBitmap, NothingIsDrawnWithoutTextureOrOnASmallerTarget)
{
    build(Vector3(0.5f, -0.5f, -2.0f), Vector3(-0.5f, -0.5f, -2.0f), Vector3(-0.5f, 0.5f, -2.0f));
    mesh.texture = nullptr;
    mesh.renderToBitmap(&target);
    EXPECT_EQ(untouched(), kW * kH);

    mesh.texture = &texture;
    Bitmap small;
    // One row short of 384, so the renderer leaves this bitmap unwritten.
    small.init(kW, kH - 1);
    small.fill(kBackground);
    mesh.renderToBitmap(&small);
    EXPECT_EQ(std::count(small.pixels, small.pixels + small.count, kBackground), small.count);
    // A null target must return without writing; the test only needs this call to come back.
    mesh.renderToBitmap(nullptr);
}

// Screen positions truncated: (10, 20) to (30, 20), then (30, 20) to (30, 40), each
// without its end pixel; the transformed vertices are not used.
TEST(MeshPath, JoinsTheLoadedVerticesInListOrder)
{
    Mesh mesh;
    mesh.allocVertices(3);
    // The constructor projects each position, but the screen values are overwritten next, so that
    // projection plays no part.
    for (int i = 0; i < 3; ++i) mesh.addVertex(Vertex(Vector3(0.0f, 0.0f, -1.0f)));
    mesh.vertices[0].screen = Vector2(10.7f, 20.2f);
    mesh.vertices[1].screen = Vector2(30.9f, 20.9f);
    mesh.vertices[2].screen = Vector2(30.0f, 40.0f);
    // The working copies get a different screen position; the expected pixels show drawPath reads
    // the loaded vertices instead.
    for (int i = 0; i < 3; ++i) mesh.transformed[i].screen = Vector2(1.0f, 1.0f);
    Bitmap target;
    target.init(64, 48);
    target.fill(0);
    mesh.drawPath(&target);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Only two runs are drawn, in the line colour 0xFFFFFF with no alpha byte; there is no
            // third segment from vertex 2 back to vertex 0.
            const bool on = (y == 20 && x >= 10 && x <= 29) || (x == 30 && y >= 20 && y <= 39);
            EXPECT_EQ(target.pixels[y * 64 + x], on ? 0xFFFFFFu : 0u) << "(" << x << ", " << y << ")";
        }

    Mesh single;
    single.allocVertices(1);
    single.addVertex(Vertex(Vector3(0.0f, 0.0f, -1.0f)));
    target.fill(0);
    single.drawPath(&target);
    // With one vertex there is no pair to join, so the cleared target stays all zero.
    EXPECT_EQ(std::count(target.pixels, target.pixels + target.count, 0u), target.count);
}
