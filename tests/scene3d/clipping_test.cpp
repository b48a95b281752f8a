/*
 * Tests the six frustum planes set up for the production view and the clipper that cuts a polygon
 * against one plane at a time. OwnedPolygon gives each clip stage its own buffer of nine vertices.
 * The stages are chained so that each plane's output is the next plane's input. The tests cover
 * the plane normals and offsets, which points count as inside, the order and edge flags of the
 * vertices that come out, the positions and texture coordinates of crossings, clipEdge's return
 * codes, and a random run that bounds the vertex count.
 */
#include "scene3d/clipping.h"
#include "scene3d/frustum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

ClipVertex vertexAt(float x, float y, float z, float u = 0.0f, float v = 0.0f, uint8_t flag = 0)
{
    ClipVertex out;
    out.position = Vector3(x, y, z);
    out.u = u;
    out.v = v;
    out.edgeFlag = flag;
    return out;
}

// A polygon over its own buffer of nine vertices, as the clip stages hold.
class OwnedPolygon {
public:
    // Nine is the triangle's three vertices plus at most one more for each of the six planes.
    std::vector<ClipVertex> buffer = std::vector<ClipVertex>(9);
    Polygon polygon;

    // polygon points into this object's own buffer. A copy would point at the source's buffer, so
    // copying is deleted.
    OwnedPolygon() { polygon.vertices = buffer.data(); }
    OwnedPolygon(const OwnedPolygon&) = delete;
    OwnedPolygon& operator=(const OwnedPolygon&) = delete;
    explicit OwnedPolygon(std::initializer_list<ClipVertex> vs) : OwnedPolygon()
    {
        // Each listed vertex raises count by one. More than nine would run past the buffer.
        for (const ClipVertex& v : vs) buffer[polygon.count++] = v;
    }
    const ClipVertex& operator[](int i) const { return buffer[i]; }
};

void expectAt(const ClipVertex& v, float x, float y, float z)
{
    EXPECT_EQ(v.position.x, x);
    EXPECT_EQ(v.position.y, y);
    EXPECT_EQ(v.position.z, z);
}

class Frustum6 : public ::testing::Test {
protected:
    void SetUp() override { setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f); }
    static bool insideAll(const Vector3& p)
    {
        // The distance must be strictly positive, so a point on a plane counts as outside.
        for (const Plane& plane : frustumPlanes)
            if (!(plane.distance(p) > 0.0f)) return false;
        return true;
    }
};

} // namespace

TEST_F(Frustum6, PlanesOfTheProductionView)
{
    EXPECT_EQ(focalLength, 256.0f);
    // tan a = 251.5 / 256, tan b = 187.5 / 256.
    EXPECT_NEAR(-frustumPlanes[0].normal.z / frustumPlanes[0].normal.x, 0.982421875, 1e-6);
    EXPECT_NEAR(-frustumPlanes[2].normal.z / frustumPlanes[2].normal.y, 0.732421875, 1e-6);
    EXPECT_GT(frustumPlanes[0].normal.x, 0.0f);
    EXPECT_EQ(frustumPlanes[1].normal.x, -frustumPlanes[0].normal.x);
    EXPECT_EQ(frustumPlanes[1].normal.z, frustumPlanes[0].normal.z);
    EXPECT_EQ(frustumPlanes[3].normal.y, -frustumPlanes[2].normal.y);
    EXPECT_EQ(frustumPlanes[0].normal.y, 0.0f);
    // The side planes pass through the eye, so their offset is zero.
    EXPECT_EQ(frustumPlanes[0].d, 0.0f);
    EXPECT_EQ(frustumPlanes[4].normal.z, -1.0f);
    // With distance equal to normal dot point minus d, the near plane keeps z < 1. The far plane,
    // with normal z 1 and d -10000, keeps z > -10000.
    EXPECT_EQ(frustumPlanes[4].d, -1.0f);
    EXPECT_EQ(frustumPlanes[5].normal.z, 1.0f);
    EXPECT_EQ(frustumPlanes[5].d, -10000.0f);
}

TEST_F(Frustum6, InsideExactlyWithinTheViewVolume)
{
    // The eye and points behind it fail the side planes. Just past 0.982 and 0.732 of the depth
    // falls outside the side planes, and z = -10000 lies on the far plane.
    struct Case {
        Vector3 p;
        bool inside;
    } cases[] = {
        {Vector3(0, 0, -1), true},
        {Vector3(0, 0, 0), false},
        {Vector3(0, 0, 0.5f), false},
        {Vector3(0.98f * 10, 0.73f * 10, -10), true},
        {Vector3(-0.98f * 10, -0.73f * 10, -10), true},
        {Vector3(0.985f * 10, 0, -10), false},
        {Vector3(-0.985f * 10, 0, -10), false},
        {Vector3(0, 0.735f * 10, -10), false},
        {Vector3(0, -0.735f * 10, -10), false},
        {Vector3(0, 0, -9999), true},
        {Vector3(0, 0, -10000), false},
    };
    for (const Case& c : cases) EXPECT_EQ(insideAll(c.p), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST_F(Frustum6, UnclippedTriangleTurnsOnePlacePerStage)
{
    // Stage 0 is the input, and each of the six planes adds one stage.
    OwnedPolygon stage[7];
    stage[0].buffer[0] = vertexAt(0, 0, -10, 0, 0, 1);
    stage[0].buffer[1] = vertexAt(1, 0, -10, 1, 0, 0);
    stage[0].buffer[2] = vertexAt(0, 1, -10, 0, 1, 1);
    stage[0].polygon.count = 3;
    // Each pass starts its output at the second vertex, so the triangle turns one place per plane.
    // Six turns of a three-vertex cycle bring it back to its first order.
    for (int k = 0; k < 6; ++k) clipPolygon(&stage[k + 1].polygon, &stage[k].polygon, &frustumPlanes[k]);
    ASSERT_EQ(stage[1].polygon.count, 3);
    EXPECT_EQ(stage[1][0].position.x, 1.0f); // (P, Q, R) -> (Q, R, P)
    EXPECT_EQ(stage[1][1].position.y, 1.0f);
    ASSERT_EQ(stage[6].polygon.count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stage[6][i].position.x, stage[0][i].position.x);
        EXPECT_EQ(stage[6][i].position.y, stage[0][i].position.y);
        EXPECT_EQ(stage[6][i].edgeFlag, stage[0][i].edgeFlag);
        EXPECT_EQ(stage[6][i].u, stage[0][i].u);
    }
}

TEST_F(Frustum6, TriangleBehindTheEyeIsRemovedBySidePlanes)
{
    // Two vertices lie behind the eye and the third sits on it, so the two side planes remove the
    // whole triangle.
    OwnedPolygon behind {vertexAt(1, 0, 5), vertexAt(-1, 0, 5), vertexAt(0, 1, 0)};
    OwnedPolygon out0, out1;
    clipPolygon(&out0.polygon, &behind.polygon, &frustumPlanes[0]);
    clipPolygon(&out1.polygon, &out0.polygon, &frustumPlanes[1]);
    EXPECT_EQ(out1.polygon.count, 0);
    OwnedPolygon empty;
    // An empty input gives an empty output.
    clipPolygon(&out0.polygon, &empty.polygon, &frustumPlanes[4]);
    EXPECT_EQ(out0.polygon.count, 0);
}

// Near plane z < 1: a vertex at z = 1 has distance exactly 0.
TEST_F(Frustum6, VertexOnThePlaneDropsBothItsEdges)
{
    // P lies on the plane. Both edges that touch it are dropped whole, so Q, which only the edge
    // ending at it would write, goes too, and only R remains.
    OwnedPolygon tri {vertexAt(0, 0, 1), vertexAt(0, 0, -5), vertexAt(1, 0, -5)};
    OwnedPolygon out;
    clipPolygon(&out.polygon, &tri.polygon, &frustumPlanes[4]);
    ASSERT_EQ(out.polygon.count, 1);
    expectAt(out[0], 1, 0, -5);
    clipPolygonWithFlags(&out.polygon, &tri.polygon, &frustumPlanes[4]);
    EXPECT_EQ(out.polygon.count, 1);
}

TEST_F(Frustum6, ClipEdgeClassifiesAndWritesOnlyCrossings)
{
    const Plane& near = frustumPlanes[4];
    ClipVertex out = vertexAt(7, 7, 7, 7, 7, 1);
    const ClipVertex in1 = vertexAt(0, 0, -2, 0.0f, 0.0f);
    const ClipVertex in2 = vertexAt(0, 0, -4);
    const ClipVertex outside = vertexAt(2, 4, 3, 1.0f, 0.5f);
    const ClipVertex onPlane = vertexAt(0, 0, 1);
    const ClipVertex nan = vertexAt(0, 0, NAN);
    // Return codes: 1 when both ends are inside, 2 when both are outside, and -1 when an end lies
    // on the plane or is not a number. None of these writes out, as the check that follows shows.
    EXPECT_EQ(clipEdge(&out, &in1, &in2, &near), 1);
    EXPECT_EQ(clipEdge(&out, &outside, &outside, &near), 2);
    EXPECT_EQ(clipEdge(&out, &in1, &onPlane, &near), -1);
    EXPECT_EQ(clipEdge(&out, &nan, &in1, &near), -1);
    expectAt(out, 7, 7, 7);
    // Distances: outside -2, in1 3: t = -2 / -5 = 0.4.
    EXPECT_EQ(clipEdge(&out, &outside, &in1, &near), 3);
    // The crossing lands on z = 1. For example, 3 + 0.4 * -5 = 1.
    expectAt(out, 2 + 0.4f * -2, 4 + 0.4f * -4, 3 + 0.4f * -5);
    // u = 1 + 0.4 * (0 - 1) = 0.6 and v = 0.5 + 0.4 * (0 - 0.5) = 0.3.
    EXPECT_FLOAT_EQ(out.u, 0.6f);
    EXPECT_FLOAT_EQ(out.v, 0.3f);
    EXPECT_EQ(out.edgeFlag, 1);
    // Leaving: t = 3 / 5.
    EXPECT_EQ(clipEdge(&out, &in1, &outside, &near), 4);
    EXPECT_FLOAT_EQ(out.u, 0.6f);
}

// P outside the near plane: (P, Q, R) becomes (crossing on PQ, Q, R, crossing on RP).
TEST_F(Frustum6, CrossingVerticesAndTheirEdgeFlags)
{
    OwnedPolygon tri {vertexAt(0, 0, 3, 0, 0, 1), vertexAt(0, 0, -1, 1, 0, 0), vertexAt(4, 0, -1, 1, 1, 1)};
    OwnedPolygon whole;
    OwnedPolygon flagged;
    for (OwnedPolygon* p : {&whole, &flagged}) {
        // Every output slot starts with flag 1, so a flag the clipper never wrote would read 1 and
        // fail the checks for 0.
        for (ClipVertex& v : p->buffer) v.edgeFlag = 1;
    }

    clipPolygon(&whole.polygon, &tri.polygon, &frustumPlanes[4]);
    clipPolygonWithFlags(&flagged.polygon, &tri.polygon, &frustumPlanes[4]);
    for (const OwnedPolygon* out : {&whole, &flagged}) {
        ASSERT_EQ(out->polygon.count, 4);
        // P -> Q: distances -2 and 2, t = 0.5; R -> P: 2 and -2, t = 0.5.
        expectAt((*out)[0], 0, 0, 1);
        EXPECT_EQ((*out)[0].u, 0.5f);
        EXPECT_EQ((*out)[0].edgeFlag, 1); // lies on P -> Q
        expectAt((*out)[1], 0, 0, -1);
        EXPECT_EQ((*out)[1].edgeFlag, 0);
        expectAt((*out)[2], 4, 0, -1);
        EXPECT_EQ((*out)[2].edgeFlag, 1);
        expectAt((*out)[3], 2, 0, 1);
        EXPECT_EQ((*out)[3].v, 0.5f);
        EXPECT_EQ((*out)[3].edgeFlag, 0); // starts the edge along the plane
    }
}

// Each stage must leave a convex polygon inside the planes passed so far, never more
// than nine vertices after six planes.
TEST_F(Frustum6, RandomTrianglesStayWithinNineVerticesAndInside)
{
    // A fixed seed makes every run clip the same 2000 triangles.
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> xy(-40.0f, 40.0f), z(-60.0f, 10.0f);
    int maxCount = 0;
    for (int n = 0; n < 2000; ++n) {
        OwnedPolygon stage[7];
        for (int i = 0; i < 3; ++i) stage[0].buffer[i] = vertexAt(xy(rng), xy(rng), z(rng));
        stage[0].polygon.count = 3;
        for (int k = 0; k < 6; ++k) {
            clipPolygon(&stage[k + 1].polygon, &stage[k].polygon, &frustumPlanes[k]);
            // A convex polygon gains at most one vertex per plane, so stage k + 1 holds at most 3
            // + k + 1.
            ASSERT_LE(stage[k + 1].polygon.count, 3 + k + 1);
            for (int i = 0; i < stage[k + 1].polygon.count; ++i)
                ASSERT_GT(frustumPlanes[k].distance(stage[k + 1][i].position), -1e-3f) << n << " " << k;
        }
        maxCount = std::max(maxCount, stage[6].polygon.count);
    }
    EXPECT_LE(maxCount, 9);
    // At least six vertices must occur, so that the random triangles really test the bound.
    EXPECT_GE(maxCount, 6);
}
