/*
 * Unit tests for the scene container and its colour helpers. They build a Scene through its add
 * methods, run its whole-scene passes (buffer preparation, mapping, normals, render mode) and
 * check the results on each mesh. They also load small point-list text files written to the test
 * temp folder and check the parsed records. The last two tests check how colours pack into and out
 * of ColorVector and how the bilinear splat writes into a 512 by 384 pixel array.
 */
#include "scene3d/color_vector.h"
#include "scene3d/scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Scene, ListsKeepAdditionOrderAndReturnNullOutsideTheirRange)
{
    Scene scene;
    Material* first = scene.addMaterial();
    Material* second = scene.addMaterial();
    EXPECT_EQ(scene.getMaterialCount(), 2);
    EXPECT_EQ(scene.getMaterial(0), first);
    EXPECT_EQ(scene.getMaterial(1), second);
    // Index -1 and an index equal to the count both fall outside the list and give null instead of
    // reading past the items.
    EXPECT_EQ(scene.getMaterial(-1), nullptr);
    EXPECT_EQ(scene.getMaterial(2), nullptr);
    // No mesh has been added, so even index 0 is out of range.
    EXPECT_EQ(scene.getMesh(0), nullptr);
    // A new camera starts with hierarchy -1.
    EXPECT_EQ(scene.addCamera()->hierarchy, -1);
}

// A small file may hold hundreds of thousands of bare mesh headers: the lists move a
// logarithmic number of times as they grow, and keep every entry in order.
TEST(Scene, LongListsGrowGeometrically)
{
    constexpr int kItems = 100000;
    PointerList<int> list;
    int moves = 0;
    // Tracks the address of the items array; a change after add means the list reallocated, and
    // that counts as one move.
    int** seen = list.items;
    for (int i = 0; i < kItems; ++i) {
        list.add(new int(i));
        if (list.items != seen) ++moves;
        seen = list.items;
    }
    // Growth by doubling needs about 17 moves for 100000 items (2^17 is 131072); 32 still allows a
    // factor of 1.5, whose 32nd power is about 431000, but fails a list that grows by a fixed
    // step.
    EXPECT_LE(moves, 32);
    ASSERT_EQ(list.count, kItems);
    // Each entry reads back its own index, so the order survived every reallocation.
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(*list.get(i), i);
    EXPECT_EQ(list.get(kItems), nullptr);
}

TEST(Scene, FirstLightCreatesTheLightBitmapsOnce)
{
    Scene scene;
    // Before any light exists the bitmaps are not allocated; the first addLight creates
    // kLightBitmapCount empty bitmaps.
    EXPECT_EQ(scene.lightBitmaps, nullptr);
    scene.addLight();
    Bitmap* bitmaps = scene.lightBitmaps;
    ASSERT_NE(bitmaps, nullptr);
    for (int i = 0; i < Scene::kLightBitmapCount; i++) {
        EXPECT_EQ(bitmaps[i].pixels, nullptr);
        EXPECT_EQ(bitmaps[i].width, 0);
        EXPECT_EQ(bitmaps[i].count, 0);
    }
    // A second light must reuse the same array rather than allocate another one.
    scene.addLight();
    EXPECT_EQ(scene.lightBitmaps, bitmaps);
    EXPECT_EQ(scene.getLightCount(), 2);
    // The canvas holds 512 * 384 = 196608 pixels.
    EXPECT_EQ(scene.canvas->count, 512 * 384);
}

TEST(Scene, PrepareBuffersGivesSixClipStagesPerFaceAndTheClipOutput)
{
    Scene scene;
    Mesh* mesh = scene.addMesh();
    // Five vertices and two faces: the clip stages are sized by face count and the clip output by
    // vertex count.
    mesh->allocVertices(5);
    for (int i = 0; i < 5; i++) mesh->addVertex(Vertex(Vector3(0, 0, -1)));
    mesh->allocFaces(2);
    mesh->addFace(Face(0, 1, 2));
    mesh->addFace(Face(2, 3, 4));
    scene.prepareBuffers();
    // Each clip stage holds one empty Polygon per face with a kClipPolygonSize vertex buffer;
    // writing its last slot lets a memory checker catch a buffer that is too short.
    for (Polygon* stage : mesh->clipStages) {
        ASSERT_NE(stage, nullptr);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(stage[i].count, 0);
            ASSERT_NE(stage[i].vertices, nullptr);
            stage[i].vertices[Mesh::kClipPolygonSize - 1].u = 1.0f; // whole 9-vertex buffer
        }
    }
    // The clip output has 9 slots per vertex: 9 * 5 = 45, and its last slot is written for the
    // same reason.
    EXPECT_EQ(mesh->clipOutputCapacity, 9 * 5);
    mesh->clipOutput[9 * 5 - 1].u = 1.0f;
    // Each face also gets a triangle with three corners.
    EXPECT_EQ(mesh->triangles[0].count, 3);
    EXPECT_EQ(mesh->triangles[1].count, 3);
}

TEST(Scene, ApplyMappingTakesCoordinatesAtTheCornerIndices)
{
    Scene scene;
    Mesh* mapped = scene.addMesh();
    mapped->allocVertices(3);
    mapped->allocFaces(1);
    // Corners are (2, 0, 1), so uv0 comes from vertex 2, uv1 from vertex 0 and uv2 from vertex 1.
    mapped->addFace(Face(2, 0, 1));
    mapped->setHasMapping(1);
    mapped->allocUVs(2); // shorter than the vertex list: corner 2 has no pair
    mapped->addUV(0.1f, 0.2f);
    mapped->addUV(0.3f, 0.4f);
    Mesh* plain = scene.addMesh();
    plain->allocFaces(1);
    plain->addFace(Face(0, 0, 0));
    // The plain mesh, with no mapping flag and no vertices, must not stop the pass.
    scene.applyMapping();
    const Face& f = *mapped->getFace(0);
    // Corner 2 has no stored pair, so uv0 stays zero; corner 0 gives (0.1, 0.2) and corner 1 gives
    // (0.3, 0.4).
    EXPECT_EQ(f.uv0.x, 0.0f);
    EXPECT_EQ(f.uv0.y, 0.0f);
    EXPECT_EQ(f.uv1.x, 0.1f);
    EXPECT_EQ(f.uv1.y, 0.2f);
    EXPECT_EQ(f.uv2.x, 0.3f);
    EXPECT_EQ(f.uv2.y, 0.4f);
}

TEST(Scene, ComputeNormalsDividesTheSummedFaceNormalsByThree)
{
    Scene scene;
    Mesh* mesh = scene.addMesh();
    mesh->allocVertices(4);
    // Two triangles on the z = 0 plane that share the edge from vertex 1 to vertex 2.
    const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const Vector3& c : corners) mesh->addVertex(Vertex(c));
    mesh->allocFaces(2);
    mesh->addFace(Face(0, 1, 2));
    mesh->addFace(Face(1, 3, 2));
    scene.computeNormals();
    // Both faces face -z; vertex 0 has one face, vertex 1 two.
    EXPECT_EQ(mesh->faceNormals[0].z, -1.0f);
    // Each vertex sums the unit normals of its faces and divides by three whatever its face count:
    // vertex 0 gets -1 / 3, and vertex 1, with two faces, gets -2 / 3.
    EXPECT_EQ(mesh->vertices[0].normal.z, -1.0f / 3.0f);
    EXPECT_EQ(mesh->vertices[1].normal.z, -2.0f / 3.0f);
    EXPECT_EQ(mesh->vertices[0].normal.x, 0.0f);
}

TEST(Scene, SetRenderModeReachesEveryMesh)
{
    Scene scene;
    Mesh* a = scene.addMesh();
    Mesh* b = scene.addMesh();
    // The mode is stored on the scene and copied to every mesh added so far.
    scene.setRenderMode(7);
    EXPECT_EQ(scene.renderMode, 7);
    EXPECT_EQ(a->renderMode, 7);
    EXPECT_EQ(b->renderMode, 7);
}

// Records of a word, an integer and three or four floats.
std::string writeLines(const char* name, int lines, bool fourFloats = true)
{
    // TempDir ends with a separator, so the name is appended directly.
    const std::string path = testing::TempDir() + name;
    FILE* file = std::fopen(path.c_str(), "w");
    // Record i is the word p<i>, the integer i, then 1.5, 2.5, 3.5 and, when fourFloats is set,
    // 4.5.
    for (int i = 0; i < lines; i++)
        std::fprintf(file, fourFloats ? "p%d %d\t1.5\t2.5\t3.5\t4.5\n" : "p%d %d\t1.5\t2.5\t3.5\n", i, i);
    std::fclose(file);
    return path;
}

TEST(Scene, PointList4RampsTheFourthFloatByRecordIndex)
{
    Scene scene;
    scene.loadPointList4(writeLines("points200.txt", 200).c_str());
    // Two files give two lists in load order: one long enough to reach both ends of the ramp, and
    // one that stays inside its flat start.
    scene.loadPointList4(writeLines("points10.txt", 10).c_str());
    ASSERT_EQ(scene.pointList4s.count, 2);
    const PointList4& big = *scene.pointList4s.items[0];
    ASSERT_EQ(big.count, 200);
    // The fourth float is replaced by a ramp on the record index instead of the file's 4.5: it is
    // 0 up to index 40, then rises by 4 per record (41 gives 4), and holds at 360 from 130 on,
    // since (130 - 40) * 4 = 360.
    const int index[] = {0, 39, 40, 41, 130, 131, 199};
    const float ramp[] = {0, 0, 0, 4, 360, 360, 360};
    for (int k = 0; k < 7; k++) EXPECT_EQ(big.records[4 * index[k] + 3], ramp[k]) << index[k];
    const PointList4& small = *scene.pointList4s.items[1];
    ASSERT_EQ(small.count, 10);
    // Records 0 to 9 all lie below index 40, so each one gets 0.
    for (int i = 0; i < 10; i++) EXPECT_EQ(small.records[4 * i + 3], 0.0f);
}

TEST(Scene, PointListKeepsTheThreeFloatsOfEveryRecord)
{
    Scene scene;
    scene.loadPointList(writeLines("points3.txt", 3, false).c_str());
    ASSERT_EQ(scene.pointLists.count, 1);
    const PointList& list = *scene.pointLists.items[0];
    ASSERT_EQ(list.count, 3);
    // The third record keeps all three floats as written.
    EXPECT_EQ(list.points[2].x, 1.5f);
    EXPECT_EQ(list.points[2].z, 3.5f);
}

TEST(ColorVector, PackedColourRoundTripsAndLargeChannelsSpill)
{
    // 0x123456 splits into the channels 0x12 = 18, 0x34 and 0x56 = 86, and packs back unchanged.
    EXPECT_EQ(ColorVector(0x123456).toRGB(), 0x123456);
    const ColorVector c(0x123456);
    EXPECT_EQ(c.x, 18.0f);
    EXPECT_EQ(c.z, 86.0f);
    // Channels are not clamped: a red of 300 shifted left by 16 runs into the bits above the red
    // byte.
    EXPECT_EQ(ColorVector(300, 0, 0).toRGB(), 300 << 16);
}

TEST(ColorVector, SplatSpreadsOverFourPixelsAndSkipsThoseOutside)
{
    // Static, so the 786432-byte array stays off the stack and starts zeroed.
    static uint32_t pixels[512 * 384] = {};
    // At 10.5, 20.5 each of the pixels at columns 10 to 11 and rows 20 to 21 gets the weight 0.5 *
    // 0.5.
    splatBilinear(pixels, 10.5f, 20.5f, 0xFF0000);
    const uint32_t quarter = 63u << 16; // 255 x 0.5 x 0.5, truncated
    EXPECT_EQ(pixels[10 + 512 * 20], quarter);
    EXPECT_EQ(pixels[11 + 512 * 21], quarter);
    splatBilinear(pixels, 511.5f, 383.5f, 0xFFFFFF); // only the corner pixel is inside
    // Each channel gets 255 * 0.25 = 63 (0x3F) at the one pixel inside; the three neighbours past
    // the right and bottom edges are skipped.
    EXPECT_EQ(pixels[511 + 512 * 383], 0x3F3F3Fu);
    // A point far outside has no pixel in range and must write nothing.
    splatBilinear(pixels, 1e9f, -1e9f, 0xFFFFFF);
}

} // namespace
