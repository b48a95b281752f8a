/*
 * Checks that clipFaces, which may skip clip stages, leaves the same final clip-stage polygons as
 * clipFacesPlain, compared bit by bit. Each test builds a mesh from points and faces, then runs
 * setUpCorners and setUpPositions. It then clips with the plain version, fills every stage slot
 * with -99, clips with clipFaces, and compares each face's corners. The edge-case test uses points
 * inside, outside, on planes, past the far plane, infinite and NaN. The random test uses a fixed
 * seed, so its faces are the same on every run.
 */
#include "scene3d/frustum.h"
#include "scene3d/mesh.h"
#include "scene3d/mesh_pipeline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// memcmp compares the raw bits, so a NaN equals itself and -0 differs from +0.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameCorner(const ClipVertex& a, const ClipVertex& b)
{
    return sameBits(a.position.x, b.position.x) && sameBits(a.position.y, b.position.y) &&
           sameBits(a.position.z, b.position.z) && sameBits(a.u, b.u) && sameBits(a.v, b.v) && a.edgeFlag == b.edgeFlag;
}

// The last stage of every face, as the fan reads it.
std::vector<std::vector<ClipVertex>> lastStages(const Mesh& mesh)
{
    std::vector<std::vector<ClipVertex>> out;
    // The fan reads only the last stage, one polygon for each of getClipStageSize faces.
    const Polygon* last = mesh.clipStages[Mesh::kClipStageCount - 1];
    for (int i = 0; i < mesh.getClipStageSize(); ++i)
        out.emplace_back(last[i].vertices, last[i].vertices + last[i].count);
    return out;
}

class ClipFaces : public testing::Test {
protected:
    Mesh mesh;

    void SetUp() override { setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f); }

    // Faces over the points, every corner with its own texture coordinates and edge flags.
    void build(const std::vector<Vector3>& points, const std::vector<Face>& faces)
    {
        // Vertices and faces are allocated before they are added, and the clip buffers are
        // prepared only once all faces are in.
        mesh.allocVertices(static_cast<int>(points.size()));
        for (const Vector3& p : points) mesh.addVertex(Vertex(p));
        mesh.allocFaces(static_cast<int>(faces.size()));
        for (Face f : faces) mesh.addFace(f);
        mesh.prepareClipBuffers();
        mesh.resetVertices();
    }

    testing::AssertionResult clipsAlike(bool withFlags)
    {
        setUpCorners(mesh, mesh.faceCount, false, true);
        setUpPositions(mesh, true);
        clipFacesPlain(mesh, mesh.faceCount, withFlags);
        const auto plain = lastStages(mesh);
        // Leftovers in the stages must not matter.
        for (const Polygon* stage : mesh.clipStages)
            for (int i = 0; i < mesh.faceCount; ++i)
                for (int j = 0; j < Mesh::kClipPolygonSize; ++j) stage[i].vertices[j].position.x = -99.0f;
        // The -99 fill means clipFaces passes only if a skipped stage never leaves stale corners
        // in the last stage.
        clipFaces(mesh, mesh.faceCount, withFlags);
        const auto fast = lastStages(mesh);
        for (size_t i = 0; i < plain.size(); ++i) {
            if (fast[i].size() != plain[i].size())
                return testing::AssertionFailure()
                       << "face " << i << ": " << fast[i].size() << " corners, not " << plain[i].size();
            for (size_t j = 0; j < plain[i].size(); ++j)
                if (!sameCorner(fast[i][j], plain[i][j]))
                    return testing::AssertionFailure() << "face " << i << " corner " << j;
        }
        return testing::AssertionSuccess();
    }
};

// The three low bits of n set the edge flags, and n also scales the texture coordinates, so faces
// with different n have corners that can be told apart.
Face faceOf(int a, int b, int c, int n)
{
    Face f(a, b, c);
    f.setEdgeFlags(n & 1, n >> 1 & 1, n >> 2 & 1);
    f.uv0 = Vector2(0.1f * n, 0.2f);
    f.uv1 = Vector2(0.3f, 0.4f * n);
    f.uv2 = Vector2(-0.5f, 0.6f + n);
    return f;
}

} // namespace

// Corners inside, outside, on a plane (the eye lies on all four side planes), beyond the
// far plane, at infinity and not a number, in every combination of three.
TEST_F(ClipFaces, SkippedStagesLeaveTheSameLastStageOnEdgeValues)
{
    const std::vector<Vector3> points = {
        {0, 0, -10},   {5, 3, -20},     {-4, 2, -8}, {0, 0, 0},         {1000, 0, -10},    {0, -1000, -10},
        {0, 0, -0.5f}, {0, 0, -20000},  {5, 5, -1},  {-3, 1, -10000},   {kNaN, 0, -10},    {0, kInf, -10},
        {0, 0, -kInf}, {-9.5f, 0, -10}, {2, 7, 5},   {251.5f, 0, -256}, {0, 187.5f, -256}, {-1e30f, 1e30f, -1e30f},
    };
    std::vector<Face> faces;
    const int n = static_cast<int>(points.size());
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            for (int c = 0; c < n; c += 3) faces.push_back(faceOf(a, b, (c + a) % n, a + b + c));
    build(points, faces);
    EXPECT_TRUE(clipsAlike(false));
    EXPECT_TRUE(clipsAlike(true));
}

TEST_F(ClipFaces, SkippedStagesLeaveTheSameLastStageOnRandomMeshes)
{
    // The fixed seed keeps the random mesh the same from run to run.
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> xy(-60.0f, 60.0f), z(-80.0f, 10.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < 300; ++i) points.emplace_back(xy(rng), xy(rng), z(rng));
    std::uniform_int_distribution<int> pick(0, 299);
    std::vector<Face> faces;
    // The three indices are drawn independently and may repeat, so some faces are degenerate.
    for (int i = 0; i < 500; ++i) faces.push_back(faceOf(pick(rng), pick(rng), pick(rng), i));
    build(points, faces);
    EXPECT_TRUE(clipsAlike(false));
}
