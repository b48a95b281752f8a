/*
 * Exercises Mesh::render in each render mode against a 512 x 384 pixel vector and the global
 * zBuffer, together with the helpers it relies on: projectCorner for the perspective step and
 * shadedFillColour for lighting. The fixture builds meshes by adding faces with every edge flag
 * set, then calling prepareClipBuffers, then resetVertices; render sets renderMode before each
 * draw. The tests cover fills, shading, clip output counts, texture choice by material, wireframe
 * edge flags, the time-based build-up modes, modes that do nothing, and writes staying inside
 * their buffers.
 */
#include "core/frame_buffers.h"
#include "scene3d/frustum.h"
#include "scene3d/mesh.h"
#include "scene3d/mesh_pipeline.h"
#include "scene3d/mesh_render_modes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
// Opaque black; untouched() and filled() compare every pixel against it.
constexpr uint32_t kBackground = 0xFF000000;

// Camera-space corners at z = -256, where the projection is x' = 256 - x, y' = 192 + y.
Vector3 at(float screenX, float screenY, float z = -256.0f) { return Vector3(256.0f - screenX, screenY - 192.0f, z); }

struct Rect {
    int left, top, right, bottom; // inclusive
};

class MeshRender : public testing::Test {
protected:
    // Row-major 512 x 384 frame, created full of kBackground for each test.
    std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, kBackground);
    Mesh mesh;

    void SetUp() override
    {
        // The projection then uses a focal length of 256 around (256, 192); at z = -256 a camera x
        // of 156 lands on column 100.
        setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
        clearZBuffer();
    }

    // A mesh from corners and faces (all edges flagged), its buffers made, its working
    // vertices reset as Scene::render leaves them.
    void build(const std::vector<Vector3>& corners, const std::vector<Face>& faces)
    {
        mesh.allocVertices(static_cast<int>(corners.size()));
        for (const Vector3& p : corners) mesh.addVertex(Vertex(p));
        mesh.allocFaces(static_cast<int>(faces.size()));
        for (Face f : faces) {
            // Every edge flag is set so that the wireframe modes draw all three edges.
            f.setEdgeFlags(1, 1, 1);
            mesh.addFace(f);
        }
        // The clip buffers are sized for the faces present at this point, so faces must be added
        // first; resetVertices fills the working vertices that render reads.
        mesh.prepareClipBuffers();
        mesh.resetVertices();
    }

    // Screen rectangle [100, 200] x [50, 150] as two faces.
    void buildQuad() { build({at(100, 50), at(200, 50), at(200, 150), at(100, 150)}, {Face(0, 1, 2), Face(0, 2, 3)}); }

    // materials defaults to nullptr, which leaves the textured modes with nothing to sample.
    void render(int mode, Material** materials = nullptr)
    {
        mesh.renderMode = mode;
        mesh.render(screen.data(), kW, kH, materials);
    }

    uint32_t pixel(int x, int y) const { return screen[static_cast<size_t>(y * kW + x)]; }

    // Every pixel inside r is inside, every other one is still the background.
    testing::AssertionResult filled(Rect r, uint32_t inside) const
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
                const uint32_t want = in ? inside : kBackground;
                if (pixel(x, y) != want)
                    return testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << std::hex << pixel(x, y) << ", want " << want;
            }
        return testing::AssertionSuccess();
    }

    bool untouched() const
    {
        for (uint32_t p : screen)
            if (p != kBackground) return false;
        return true;
    }
};

TEST(MeshProjection, ProjectsWithTheFocalLengthAroundTheScreenCentre)
{
    setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
    struct Case {
        Vector3 p;
        float x, y;
    };
    // (64, 32, -128): x = 256 + 256 * 64 / -128 = 128 and y = 192 - 256 * 32 / -128 = 256; the
    // origin at z = -256 lands on the centre.
    const Case cases[] = {{{64, 32, -128}, 128, 256}, {{0, 0, -256}, 256, 192}};
    for (const Case& c : cases) {
        ClipVertex v;
        v.position = c.p;
        v.u = 0.25f;
        // focalLength is the global set by setupFrustum above; z and u pass through unchanged.
        const ScreenVertex s = projectCorner(v, focalLength);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(s.z, c.p.z);
        EXPECT_EQ(s.u, 0.25f);
    }
}

TEST(MeshShading, LightFactorAndUnclampedChannels)
{
    struct Case {
        uint32_t colour;
        float s;
        uint32_t fill;
    };
    // Channels are scaled and truncated: 0xFF at 0.5 gives 127 (0x7F), and 0x80, 0xFF, 0x40 at
    // 0.75 give 96, 191, 48; s = 1.5 still leaves 0xFF.
    const Case cases[] = {
        {0xFFFFFF, 0.5f, 0x7F7F7F},
        {0xFFFFFF, 0.0f, 0x000000},
        {0xFFFFFF, 1.5f, 0xFFFFFF},
        // Factor 1.2: channels of 306 carry their ninth bit into the byte above.
        {0xFFFFFF, -0.2f, (306u << 16) | (306u << 8) | 306u},
        {0x80FF40, 0.75f, 0x60BF30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shadedFillColour(c.colour, c.s), c.fill) << std::hex << c.colour << " s " << c.s;
}

TEST_F(MeshRender, ShadedQuadFillsItsRectangleWithDepth)
{
    buildQuad();
    mesh.colour = 0x808080;
    // Mode 1 fills with the shaded mesh colour: 0x80 at s = 0.75 gives 0x60.
    render(1);
    // Screen-space normal (0, 0, -1): s = 0.75 on both triangles.
    EXPECT_TRUE(filled({100, 50, 200, 149}, 0x606060));
    // The filled rows run 50 to 149 because the bottom row is excluded, while columns 100 and 200
    // are both drawn. The quad at z = -256 stores 1/z.
    EXPECT_EQ(zBuffer[100 * 512 + 150], 1.0f / -256.0f);
    // Row 150 keeps the value clearZBuffer wrote, 2147483648.
    EXPECT_EQ(zBuffer[150 * 512 + 150], 2147483648.0f);
    // Two unclipped triangles give 3 output corners each.
    EXPECT_EQ(mesh.clipOutputCount, 6);
}

TEST_F(MeshRender, FacingAwayFromTheLightBrightensAboveTheColour)
{
    // The corners run in the opposite order to buildQuad's first face, turning the face away; 0x80
    // times 1.75 is 224, 0xE0.
    build({at(100, 50), at(200, 150), at(200, 50)}, {Face(0, 1, 2)});
    mesh.colour = 0x808080;
    render(1);
    EXPECT_EQ(pixel(190, 60), 0xE0E0E0u); // factor 1.75
}

TEST_F(MeshRender, FillModesColourAndVisibility)
{
    struct Case {
        int mode;
        uint8_t shade;
        uint8_t visible;
        bool drawn;
        uint32_t colour;
    };
    // Mode 2 draws white with no alpha byte and mode 4 blue; a zero visible flag hides the mesh in
    // modes 1 and 2 but not in mode 4.
    const Case cases[] = {
        {1, 0, 1, true, 0x123456}, // unshaded: the mesh colour
        {1, 1, 0, false, 0},       {2, 1, 1, true, 0x00FFFFFF}, {2, 1, 0, false, 0},
        {4, 1, 1, true, 0x0000FF}, {4, 1, 0, true, 0x0000FF}, // no visibility test
    };
    buildQuad();
    mesh.colour = 0x123456;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Screen and depth are reset per case: only strictly nearer pixels win, so without
        // clearZBuffer a later case at the same depth would draw nothing.
        std::fill(screen.begin(), screen.end(), kBackground);
        clearZBuffer();
        mesh.shade = c.shade;
        mesh.visible = c.visible;
        render(c.mode);
        if (c.drawn)
            EXPECT_TRUE(filled({100, 50, 200, 149}, c.colour));
        else
            EXPECT_TRUE(untouched());
    }
}

TEST_F(MeshRender, ClippingKeepsSplitsOrDropsFaces)
{
    struct Case {
        Vector3 a, b, c;
        int outputVertices;
    };
    // A face with one corner past the far plane becomes a quadrilateral, fanned into two triangles
    // of 3 corners (6). With two corners past it a triangle remains (3), and a face wholly behind
    // the eye yields none.
    const Case cases[] = {
        {at(100, 50), at(200, 50), at(200, 150), 3},
        {{0, 0, 10}, {10, 0, 10}, {0, 10, 10}, 0},           // behind the eye
        {{0, 0, -20000}, {10, 0, -100}, {0, 10, -100}, 6},   // one corner past the far plane
        {{0, 0, -20000}, {10, 0, -20000}, {0, 10, -100}, 3}, // two corners past it
    };
    for (const Case& c : cases) {
        // A fresh mesh per case, so each count reflects that one face alone.
        Mesh m;
        m.allocVertices(3);
        m.addVertex(Vertex(c.a));
        m.addVertex(Vertex(c.b));
        m.addVertex(Vertex(c.c));
        m.allocFaces(1);
        m.addFace(Face(0, 1, 2));
        m.prepareClipBuffers();
        m.resetVertices();
        // Mode 2 uses no materials, so nullptr is enough.
        m.renderMode = 2;
        m.render(screen.data(), kW, kH, nullptr);
        EXPECT_EQ(m.clipOutputCount, c.outputVertices) << c.a.z << " " << c.b.z;
    }
    // An unclipped face keeps its set-up corner order.
    buildQuad();
    render(1);
    // Output corner i matches face corner i: x tells corners 0 and 1 apart (156 and 56), and y
    // picks out corner 2 (-42).
    EXPECT_EQ(mesh.clipOutput[0].position.x, at(100, 50).x);
    EXPECT_EQ(mesh.clipOutput[1].position.x, at(200, 50).x);
    EXPECT_EQ(mesh.clipOutput[2].position.y, at(200, 150).y);
}

TEST_F(MeshRender, TexturedModesSampleTheLastFacesMaterial)
{
    buildQuad();
    // Face 0 covers the upper-right half (x above y + 50) and face 1 the lower-left; with these
    // uvs each quarter-point probe reads one texel, e.g. (175, 75) at uv (0.75, 0.25) gives column
    // 1, row 0.
    mesh.faces[0].uv0 = {0, 0};
    mesh.faces[0].uv1 = {1, 0};
    mesh.faces[0].uv2 = {1, 1};
    mesh.faces[1].uv0 = {0, 0};
    mesh.faces[1].uv1 = {1, 1};
    mesh.faces[1].uv2 = {0, 1};
    Material first;
    Material second;
    // This texel never appears among the expected values, so any read from the first material
    // shows up as a wrong pixel.
    PixelArray* unused = first.textures.add(new PixelArray(1, 1));
    unused->pixels[0] = 0x11111111;
    PixelArray* checks = second.textures.add(new PixelArray(2, 2));
    const uint32_t texels[4] = {0xFF0000AA, 0xFF00BB00, 0xFFCC0000, 0x80DDDDDD};
    std::copy(texels, texels + 4, checks->pixels);
    Material* materials[2] = {&first, &second};
    // Only face 1 names material 1, yet face 0's pixels at (125, 75) and (175, 75) also read from
    // checks: one texture, taken from the last face, serves the whole mesh.
    mesh.faces[1].material = 1;

    for (int mode : {3, 6}) {
        SCOPED_TRACE(mode);
        std::fill(screen.begin(), screen.end(), kBackground);
        clearZBuffer();
        render(mode, materials);
        EXPECT_EQ(mesh.texture, checks);
        EXPECT_EQ(pixel(125, 75), texels[0]);
        EXPECT_EQ(pixel(175, 75), texels[1]);
        EXPECT_EQ(pixel(125, 125), texels[2]);
        EXPECT_EQ(pixel(175, 125), texels[3]); // alpha copied
    }
}

TEST_F(MeshRender, TexturedModeWithoutMaterialOrTextureDrawsNothing)
{
    buildQuad();
    Material bare;
    Material* materials[1] = {&bare};
    // A textured mode without a materials array, then with a material that has no textures;
    // neither writes a pixel.
    render(3, nullptr);
    render(6, materials);
    EXPECT_TRUE(untouched());
}

TEST_F(MeshRender, WireframesFollowTheEdgeFlags)
{
    // Edges: top horizontal, right vertical, and the diagonal back.
    build({at(100, 50), at(200, 50), at(200, 150)}, {Face(0, 1, 2)});
    // Mode 7 draws the flagged edges in 0x00FEFEFE. (150, 100) lies on the diagonal x = y + 50,
    // while (180, 70) is inside the face and stays background.
    render(7);
    EXPECT_EQ(pixel(150, 50), 0x00FEFEFEu);
    EXPECT_EQ(pixel(200, 100), 0x00FEFEFEu);
    EXPECT_NE(pixel(150, 100), kBackground);
    EXPECT_EQ(pixel(180, 70), kBackground);

    std::fill(screen.begin(), screen.end(), kBackground);
    // Only the first edge, corner 0 to corner 1 along row 50, stays flagged; mode 16 draws it in
    // the line colour, where 0xFF0000 comes out as 0x00FE0000.
    mesh.faces[0].setEdgeFlags(1, 0, 0);
    mesh.lineColour = 0xFF0000;
    render(16);
    EXPECT_EQ(pixel(150, 50), 0x00FE0000u);
    EXPECT_EQ(pixel(200, 100), kBackground);
    EXPECT_EQ(pixel(150, 100), kBackground);
}

TEST_F(MeshRender, ClippedBuildUpDrawsAllButTheFaceBeingBuilt)
{
    // Three separate horizontal strips; only their top edges are checked.
    build({at(100, 50), at(200, 50), at(200, 60), at(100, 150), at(200, 150), at(200, 160), at(100, 250), at(200, 250),
           at(200, 260)},
          {Face(0, 1, 2), Face(3, 4, 5), Face(6, 7, 8)});
    // The number of faces built is lastRenderTime times buildRate, truncated and capped at the
    // face count: none at first, 25 x 0.1 = 2.5 gives 2, and 1000 x 0.1 gives 3.
    mesh.buildRate = 0.1f;
    render(-2);
    EXPECT_EQ(mesh.facesToDraw, 0);
    EXPECT_TRUE(untouched());

    mesh.lastRenderTime = 25.0f;
    render(-2);
    EXPECT_EQ(mesh.facesToDraw, 2);
    // Both built faces are clipped (6 corners), but only face 0 is drawn; face 1, the one being
    // built, is left out.
    EXPECT_EQ(mesh.clipOutputCount, 6);
    EXPECT_EQ(pixel(150, 50), 0x00FEFEFEu);
    EXPECT_EQ(pixel(150, 150), kBackground);
    EXPECT_EQ(pixel(150, 250), kBackground);

    mesh.lastRenderTime = 1000.0f;
    render(-2);
    // All three faces are built, so faces 0 and 1 draw and face 2 is the one left out.
    EXPECT_EQ(mesh.facesToDraw, 3);
    EXPECT_EQ(pixel(150, 150), 0x00FEFEFEu);
    EXPECT_EQ(pixel(150, 250), kBackground);
}

TEST_F(MeshRender, JitteredBuildUpMovesEachFacesCornersTogether)
{
    // Faces (0, 1, 2) and (2, 3, 0) share corners 0 and 2.
    build({at(100, 50), at(200, 50), at(200, 150), at(100, 150)}, {Face(0, 1, 2), Face(2, 3, 0)});
    // Snapshot of the working vertices, since the jitter mode moves them in place.
    const Vertex before[4] = {mesh.transformed[0], mesh.transformed[1], mesh.transformed[2], mesh.transformed[3]};
    mesh.buildRate = 0.1f;
    mesh.lastRenderTime = 20.0f;
    // The expected offsets come from the same seed render uses: two rand calls per face, x then y,
    // each mapped to -2..2 by % 5 - 2.
    std::srand(1234);
    int jx[2];
    int jy[2];
    for (int i = 0; i < 2; ++i) {
        jx[i] = std::rand() % 5 - 2;
        jy[i] = std::rand() % 5 - 2;
    }
    // Reseeding replays the sequence, so render gets the same offsets the loop computed.
    std::srand(1234);
    render(-1);
    EXPECT_EQ(mesh.facesToDraw, 2);
    // Each face moves all its corners by its own offset. Corners 0 and 2, shared by both faces,
    // move by the sum; corner 1 moves with face 0 only and corner 3 with face 1 only.
    const int movesX[4] = {jx[0] + jx[1], jx[0], jx[0] + jx[1], jx[1]};
    const int movesY[4] = {jy[0] + jy[1], jy[0], jy[0] + jy[1], jy[1]};
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(mesh.transformed[v].screen.x, before[v].screen.x + static_cast<float>(movesX[v])) << v;
        EXPECT_EQ(mesh.transformed[v].screen.y, before[v].screen.y + static_cast<float>(movesY[v])) << v;
    }
    // Face 0's top edge is drawn near row 50; face 1, the last built, draws nothing.
    bool top = false;
    // Rows 46 to 54 leave room for the top edge to shift after its corners move by up to 4 pixels.
    for (int y = 46; y <= 54; ++y) top = top || pixel(150, y) != kBackground;
    EXPECT_TRUE(top);
    // Face 1's edge along row 150 would fall in these rows, so none of them may be drawn.
    for (int y = 144; y <= 156; ++y) EXPECT_EQ(pixel(150, y), kBackground) << y;
}

TEST_F(MeshRender, UnlistedModesTouchNothing)
{
    buildQuad();
    for (int mode : {0, 5, 8, -3}) {
        // light and clipOutputCount are zeroed first, so any write by an ignored mode would show.
        mesh.light = 0;
        mesh.clipOutputCount = 0;
        render(mode);
        EXPECT_TRUE(untouched()) << mode;
        EXPECT_EQ(mesh.light, 0) << mode;
        EXPECT_EQ(mesh.clipOutputCount, 0) << mode;
    }
}

TEST_F(MeshRender, MeshWithoutClipBuffersIsNotDrawn)
{
    mesh.allocVertices(3);
    mesh.addVertex(Vertex(at(100, 50)));
    mesh.addVertex(Vertex(at(200, 50)));
    mesh.addVertex(Vertex(at(200, 150)));
    mesh.allocFaces(1);
    mesh.addFace(Face(0, 1, 2));
    // prepareClipBuffers is never called, so every mode, including build-up, must skip the mesh.
    mesh.resetVertices();
    for (int mode : {-2, 1, 2, 3, 4, 7, 16}) render(mode);
    EXPECT_TRUE(untouched());
}

// Buffers are made for the faces present; a face added later within the allocation has
// none, so it is left out and the others draw as they would alone.
TEST_F(MeshRender, FaceAddedAfterTheBuffersIsNotDrawn)
{
    Mesh late;
    late.allocVertices(4);
    for (const Vector3& p : {at(100, 50), at(200, 50), at(200, 150), at(100, 150)}) late.addVertex(Vertex(p));
    late.allocFaces(2);
    late.addFace(Face(0, 1, 2));
    late.faces[0].setEdgeFlags(1, 1, 1);
    // The buffers cover only face 0; the second face, added next within the allocation of 2, gets
    // none.
    late.prepareClipBuffers();
    late.addFace(Face(0, 2, 3));
    late.faces[1].setEdgeFlags(1, 1, 1);
    late.resetVertices();
    // The fixture mesh holds the same first face alone and serves as the reference.
    build({at(100, 50), at(200, 50), at(200, 150), at(100, 150)}, {Face(0, 1, 2)});
    for (int mode : {1, 2, 4, 7, 16}) {
        std::fill(screen.begin(), screen.end(), kBackground);
        clearZBuffer();
        render(mode);
        // Snapshot of the single-face render; late must give the same pixels and the same clip
        // output count.
        const std::vector<uint32_t> alone = screen;
        std::fill(screen.begin(), screen.end(), kBackground);
        clearZBuffer();
        late.renderMode = mode;
        late.render(screen.data(), kW, kH, nullptr);
        EXPECT_EQ(late.clipOutputCount, mesh.clipOutputCount) << mode;
        EXPECT_TRUE(screen == alone) << mode;
    }
}

// Random triangles through every plane and behind the eye, in every mode: the sanitizer
// build catches any write outside the screen, depth buffer or mesh buffers.
TEST_F(MeshRender, EveryModeStaysInsideItsBuffers)
{
    std::srand(77);
    // Uniform integer in [-range, range]. z = coord(12000) - 100 spans -12100 to 11900, crossing
    // both the eye and the far plane at -10000.
    const auto coord = [](int range) { return static_cast<float>(std::rand() % (2 * range + 1) - range); };
    std::vector<Vector3> corners;
    std::vector<Face> faces;
    for (int i = 0; i < 60; ++i) {
        corners.push_back(Vector3(coord(3000), coord(3000), coord(12000) - 100.0f));
        // Each new corner closes a face with the two before it, so 60 corners give 58 faces.
        if (i >= 2) faces.push_back(Face(i - 2, i - 1, i));
    }
    build(corners, faces);
    for (int i = 0; i < mesh.faceCount; ++i)
        mesh.faces[i].setEdgeFlags(static_cast<uint8_t>(i & 1), 1, static_cast<uint8_t>((i >> 1) & 1));
    Material material;
    // A 3 x 5 texture, whose sizes are not powers of two.
    PixelArray* texture = material.textures.add(new PixelArray(3, 5));
    std::fill(texture->pixels, texture->pixels + texture->count, 0xFF336699u);
    Material* materials[1] = {&material};
    // 1000 x 0.1 = 100 exceeds the 58 faces, so the build-up modes build them all.
    mesh.lastRenderTime = 1000.0f;
    for (int mode : {-2, -1, 16, 1, 2, 7, 6, 3, 4, 5}) {
        // The jitter mode moves the working vertices, so they are reset before each mode.
        mesh.resetVertices();
        render(mode, materials);
        // Clip output must stay within the capacity prepareClipBuffers reserved.
        EXPECT_LE(mesh.clipOutputCount, mesh.clipOutputCapacity);
    }
    EXPECT_FALSE(untouched());
}

} // namespace
