/*
 * Unit tests for Vertex and the parts of Mesh that do not draw: projection on construction,
 * whole-object copies, defaults, allocation and the limits on adding, transforms on the working
 * vertices, setColor, morph, depth sorting, the built-in cube and the clip buffer size. Meshes are
 * filled by allocating first and then adding. Transforms act on the transformed array after
 * resetVertices and leave the loaded vertices alone.
 */
#include "scene3d/mesh.h"

#include <gtest/gtest.h>

namespace {

struct ProjectionCase {
    Vector3 position;
    float screenX;
    float screenY;
};

TEST(Vertex, ProjectsWithScale256AroundTheScreenCentre)
{
    // (64, 32, -128) lands at x = 256 + 256 * 64 / -128 = 128 and y = 192 - 256 * 32 / -128 = 256.
    const ProjectionCase cases[] = {
        {{64, 32, -128}, 128, 256},
        {{0, 0, -256}, 256, 192},
    };
    for (const ProjectionCase& c : cases) {
        const Vertex v(c.position);
        EXPECT_EQ(v.screen.x, c.screenX) << c.position.x << "," << c.position.y << "," << c.position.z;
        EXPECT_EQ(v.screen.y, c.screenY);
        // A new Vertex starts with its edge flag clear.
        EXPECT_EQ(v.edgeFlag, 0);
    }
}

TEST(Vertex, CopiesAreWhole)
{
    Vertex source(Vector3(0, 0, -256));
    source.u = 0.5f;
    source.v = 0.25f;
    source.edgeFlag = 1;
    source.colour = 0xFF0000;
    source.normal = Vector3(1, 2, 3);
    source.screen.set(1, 2);

    Vertex assigned;
    // Both copy construction and assignment are checked. Screen (1, 2) differs from the (256, 192)
    // the position would project to, so any recomputed projection would fail.
    assigned = source;
    for (const Vertex& copy : {Vertex(source), assigned}) {
        EXPECT_EQ(copy.position.z, -256.0f);
        EXPECT_EQ(copy.u, 0.5f);
        EXPECT_EQ(copy.v, 0.25f);
        EXPECT_EQ(copy.edgeFlag, 1);
        EXPECT_EQ(copy.colour, 0xFF0000u);
        EXPECT_EQ(copy.normal.z, 3.0f);
        EXPECT_EQ(copy.screen.x, 1.0f); // copied, not projected again
    }
}

// The caller owns the returned mesh and deletes it; the second vertex's z = 3 feeds the
// composition test.
Mesh* twoVertexMesh()
{
    Mesh* mesh = new Mesh();
    mesh->allocVertices(2);
    mesh->addVertex(Vertex(Vector3(64, 32, -128)));
    mesh->addVertex(Vertex(Vector3(1, 2, 3)));
    return mesh;
}

TEST(Mesh, DefaultsOfANewMesh)
{
    const Mesh mesh;
    EXPECT_EQ(mesh.renderMode, 1);
    EXPECT_EQ(mesh.colour, 0xFFFFFFu);
    EXPECT_EQ(mesh.lineColour, 0xFFFFFFu);
    EXPECT_EQ(mesh.buildRate, 0.1f);
    EXPECT_EQ(mesh.visible, 1);
    EXPECT_EQ(mesh.shade, 1);
    EXPECT_EQ(mesh.vertexCount, 0);
    EXPECT_EQ(mesh.faceCount, 0);
}

TEST(Mesh, ResetThenIdentityTransformKeepsPositionsAndRecomputesScreen)
{
    Mesh* mesh = twoVertexMesh();
    // A stale screen value that resetVertices must overwrite; the identity transform then
    // reprojects (64, 32, -128) to (128, 256).
    mesh->transformed[0].screen.set(-1, -1);
    mesh->resetVertices();
    const Matrix identity;
    mesh->transform(&identity);
    EXPECT_EQ(mesh->transformed[0].position.x, 64.0f);
    EXPECT_EQ(mesh->transformed[0].position.z, -128.0f);
    EXPECT_EQ(mesh->transformed[0].screen.x, 128.0f);
    EXPECT_EQ(mesh->transformed[0].screen.y, 256.0f);
    EXPECT_EQ(mesh->transformed[1].position.y, 2.0f);
    delete mesh;
}

TEST(Mesh, TransformsComposeInCallOrderAndLeaveTheLoadedVertices)
{
    Mesh* mesh = twoVertexMesh();
    Matrix scale;
    scale.setScale(Vector3(2, 2, 2));
    Matrix move;
    move.setTranslation(Vector3(0, 0, -10));
    mesh->resetVertices();
    mesh->transform(&scale);
    mesh->transform(&move);
    EXPECT_EQ(mesh->transformed[1].position.z, -4.0f); // (3 x 2) - 10, not (3 - 10) x 2
    // The loaded vertices keep z = 3.
    EXPECT_EQ(mesh->vertices[1].position.z, 3.0f);

    // transformPositions starts again from the loaded vertices, not the working ones: 3 - 10 = -7,
    // not -4 - 10 = -14.
    mesh->transformPositions(&move);
    EXPECT_EQ(mesh->transformed[1].position.z, -7.0f);
    delete mesh;
}

TEST(Mesh, AllocationFillsInOrderAndASecondAllocationStartsAnEmptyList)
{
    Mesh mesh;
    mesh.allocVertices(4);
    mesh.allocFaces(2);
    mesh.allocUVs(2);
    for (int i = 0; i < 4; i++) mesh.addVertex(Vertex(Vector3(static_cast<float>(i), 0, -1)));
    mesh.addFace(Face(0, 1, 2));
    mesh.addUV(0.5f, 0.5f);
    EXPECT_EQ(mesh.getVertexCount(), 4);
    EXPECT_EQ(mesh.getVertex(3)->position.x, 3.0f);

    // Allocating again empties each list, so the next add lands at index 0.
    mesh.allocVertices(4);
    mesh.allocFaces(2);
    mesh.allocUVs(2);
    EXPECT_EQ(mesh.getVertexCount(), 0);
    EXPECT_EQ(mesh.getFaceCount(), 0);
    EXPECT_EQ(mesh.uvCount, 0);
    mesh.addVertex(Vertex(Vector3(9, 0, -1)));
    EXPECT_EQ(mesh.getVertexCount(), 1);
    EXPECT_EQ(mesh.getVertex(0)->position.x, 9.0f);
}

TEST(Mesh, AddsBeyondTheAllocationAreIgnored)
{
    Mesh mesh;
    mesh.allocVertices(1);
    mesh.allocFaces(1);
    mesh.allocUVs(1);
    // With capacity 1, the second and third adds of each kind are dropped, leaving every count at
    // 1.
    for (int i = 0; i < 3; i++) {
        mesh.addVertex(Vertex(Vector3(1, 1, 1)));
        mesh.addFace(Face(0, 0, 0));
        mesh.addUV(0.5f, 0.5f);
    }
    EXPECT_EQ(mesh.vertexCount, 1);
    EXPECT_EQ(mesh.faceCount, 1);
    EXPECT_EQ(mesh.uvCount, 1);
}

TEST(Mesh, SetColorChoosesFillOrLineColourOrNothing)
{
    struct Case {
        int which;
        uint32_t fill;
        uint32_t line;
    };
    // which = 1 sets the fill colour, 0 the line colour and 2 neither; the untouched one keeps its
    // default 0xFFFFFF.
    const Case cases[] = {{1, 0x123456, 0xFFFFFF}, {0, 0xFFFFFF, 0x123456}, {2, 0xFFFFFF, 0xFFFFFF}};
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.setColor(c.which, 0x123456);
        EXPECT_EQ(mesh.colour, c.fill) << c.which;
        EXPECT_EQ(mesh.lineColour, c.line) << c.which;
    }
}

TEST(Mesh, MorphMovesFromBTowardA)
{
    Mesh a, b, mesh;
    for (Mesh* m : {&a, &b, &mesh}) m->allocVertices(1);
    a.addVertex(Vertex(Vector3(4, 0, 0)));
    b.addVertex(Vertex(Vector3(0, 0, 0)));
    mesh.addVertex(Vertex(Vector3(9, 9, 9)));
    // The result is b + (a - b) * t = 0 + 4 * 0.25 = 1, written over the mesh's own (9, 9, 9) in
    // its loaded vertices.
    mesh.morph(&a, &b, 0.25f);
    EXPECT_EQ(mesh.vertices[0].position.x, 1.0f);
    EXPECT_EQ(mesh.vertices[0].position.y, 0.0f);
}

TEST(Mesh, DepthSortOrdersFacesByAscendingDepth)
{
    Mesh mesh;
    mesh.allocVertices(6);
    // The depth of a face is the sum of its three corners' z, read from the working vertices after
    // resetVertices.
    const float z[6] = {-1, -4, -5, -10, -10, -10}; // face 0 sums to -10, face 1 to -30
    for (float v : z) mesh.addVertex(Vertex(Vector3(0, 0, v)));
    mesh.allocFaces(2);
    mesh.addFace(Face(0, 1, 2));
    mesh.addFace(Face(3, 4, 5));
    mesh.resetVertices();
    // Ascending order puts the most negative sum, face 1's -30, first.
    mesh.depthSort();
    ASSERT_EQ(mesh.depthOrderCount, 2);
    EXPECT_EQ(mesh.depthOrder[0].face, 1);
    EXPECT_EQ(mesh.depthOrder[0].depth, -30.0f);
    EXPECT_EQ(mesh.depthOrder[1].face, 0);
    EXPECT_EQ(mesh.depthOrder[1].depth, -10.0f);

    DepthEntry p, q;
    p.depth = q.depth = 2.0f;
    // compareDepth returns -1, 0 or 1 according to the order of the two depths.
    EXPECT_EQ(compareDepth(&p, &q), 0);
    q.depth = 3.0f;
    EXPECT_EQ(compareDepth(&p, &q), -1);
    EXPECT_EQ(compareDepth(&q, &p), 1);
}

TEST(Mesh, MakeCubeBuildsEightCornersAndTwelveFacesWithoutDiagonals)
{
    Mesh mesh;
    mesh.makeCube();
    EXPECT_EQ(mesh.vertexCount, 8);
    ASSERT_EQ(mesh.faceCount, 12);
    // Corner 6 has x and z at 1, and face 11 starts at corner 2 and ends at corner 7.
    EXPECT_EQ(mesh.vertices[6].position.x, 1.0f);
    EXPECT_EQ(mesh.vertices[6].position.z, 1.0f);
    EXPECT_EQ(mesh.faces[11].a, 2);
    EXPECT_EQ(mesh.faces[11].c, 7);
    // Every face flags its first two edges and leaves the third, from corner c back to a, clear.
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(mesh.faces[i].edgeAB, 1);
        EXPECT_EQ(mesh.faces[i].edgeBC, 1);
        EXPECT_EQ(mesh.faces[i].edgeCA, 0);
        EXPECT_EQ(mesh.faces[i].material, 0);
    }
}

TEST(Mesh, ClipBuffersAreSizedOnceForTheWorstCaseFan)
{
    Mesh mesh;
    mesh.makeCube();
    mesh.prepareClipBuffers();
    // Each face's triangle list starts with its own 3 corners before any clipping.
    for (int i = 0; i < mesh.faceCount; i++) EXPECT_EQ(mesh.triangles[i].count, 3);
    // 12 faces each fanned into 7 triangles outgrow 9 x 8 vertices.
    EXPECT_EQ(mesh.clipOutputCapacity, 12 * 21);
}

} // namespace
