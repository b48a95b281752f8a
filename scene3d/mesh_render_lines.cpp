/*
 * The wireframe render modes. The clipped modes set edge flags on the corners, then clip and fan
 * them. They draw an anti-aliased line from each output triangle corner whose flag is 1. Build-up
 * and jittered both use buildUpFaceCount to take only the first faces, and the newest edges grow
 * in. Jittered skips clipping and the clip buffers entirely, drawing straight from the transformed
 * vertices' screen positions.
 */
#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/vector2.h"
#include "scene3d/lines.h"
#include "scene3d/mesh_pipeline.h"
#include "scene3d/mesh_render_modes.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Edges P0-P1, P1-P2, P2-P0 of one output triangle, each when its start corner's flag is 1.
template <typename Edge>
void flaggedEdges(const ClipVertex* c, const ScreenVertex* p, Edge edge)
{
    // A corner's flag governs the edge that starts at it, so corner 2's flag covers the closing
    // edge back to corner 0.
    if (c[0].edgeFlag == 1) edge(p[0], p[1]);
    if (c[1].edgeFlag == 1) edge(p[1], p[2]);
    if (c[2].edgeFlag == 1) edge(p[2], p[0]);
}

// A growing edge: from its end back to the point at fraction f from start to end.
void growingLine(uint32_t* pixels, Vector2 start, Vector2 end, float f, int width, int height, uint32_t colour)
{
    // At f 0.25 the line runs from the end back to the point a quarter of the way along, covering
    // three quarters of the edge.
    start.lerp(end, f);
    drawLineAA(pixels, end.x, end.y, start.x, start.y, width, height, colour);
}

// Moves a vertex's screen position; a vertex shared by faces moves once per face.
void jitter(Vertex& v, int jx, int jy)
{
    v.screen.x += static_cast<float>(jx);
    v.screen.y += static_cast<float>(jy);
}

} // namespace

int buildUpFaceCount(const Mesh& mesh)
{
    // Truncated and capped at the face count: rate 0.1 after 45 time units shows 4 faces. A
    // negative product gives a count at which the face loops do nothing.
    return std::min(truncateToInt(mesh.buildRate * mesh.lastRenderTime), mesh.faceCount);
}

void renderWhiteEdges(Mesh& mesh, uint32_t* pixels)
{
    // allEdges gives every unclipped corner flag 1, so each edge of an unclipped triangle is
    // drawn.
    setUpCorners(mesh, mesh.faceCount, true, false);
    clipFaces(mesh, mesh.faceCount, false);
    fanClipped(mesh, mesh.faceCount, FanCopy::whole);
    forEachOutputTriangle(mesh, [&](int, const ClipVertex* c, const ScreenVertex* p) {
        mesh.light = 1;
        flaggedEdges(c, p, [pixels](const ScreenVertex& a, const ScreenVertex& b) {
            drawLineAA(pixels, a.x, a.y, b.x, b.y, kFrameWidth, kFrameHeight, kWhite);
        });
    });
}

void renderFlaggedEdges(Mesh& mesh, uint32_t* pixels, int width, int height)
{
    // The face's own edge flags travel through the flag-aware clip and the fan, so only edges the
    // file marks visible are drawn, in lineColour at the caller's size.
    setUpPositions(mesh, true);
    clipFaces(mesh, mesh.faceCount, true);
    fanClipped(mesh, mesh.faceCount, FanCopy::positionAndFlag);
    const uint32_t colour = mesh.lineColour;
    forEachOutputTriangle(mesh, [&](int, const ClipVertex* c, const ScreenVertex* p) {
        flaggedEdges(c, p, [&](const ScreenVertex& a, const ScreenVertex& b) {
            drawLineAA(pixels, a.x, a.y, b.x, b.y, width, height, colour);
        });
    });
}

void renderBuildUp(Mesh& mesh, uint32_t* pixels)
{
    mesh.facesToDraw = buildUpFaceCount(mesh);
    const int n = mesh.facesToDraw;
    setUpCorners(mesh, n, true, false);
    clipFaces(mesh, n, false);
    fanClipped(mesh, n, FanCopy::whole);
    // Output triangles are counted, not faces: a clipped face yields several.
    forEachOutputTriangle(mesh, [&](int k, const ClipVertex* c, const ScreenVertex* p) {
        mesh.light = 1;
        // k / 3 is the output triangle's index, compared against the face count less one.
        const bool whole = k / 3 < n - 1;
        flaggedEdges(c, p, [&](const ScreenVertex& a, const ScreenVertex& b) {
            if (whole)
                drawLineAA(pixels, a.x, a.y, b.x, b.y, kFrameWidth, kFrameHeight, kWhite);
            else
                growingLine(pixels, Vector2(a.x, a.y), Vector2(b.x, b.y), 1.0f, kFrameWidth, kFrameHeight, kWhite);
        });
    });
}

void renderJittered(Mesh& mesh, uint32_t* pixels, int width, int height)
{
    mesh.facesToDraw = buildUpFaceCount(mesh);
    const int n = mesh.facesToDraw;
    const uint32_t colour = mesh.lineColour;
    // The last face's edges cover 1 - buildProgress of their length, through growingLine.
    const float grown = 1.0f - mesh.buildProgress;
    for (int i = 0; i < n; ++i) {
        const Face& face = mesh.faces[i];
        Vertex& va = mesh.transformed[face.a];
        Vertex& vb = mesh.transformed[face.b];
        Vertex& vc = mesh.transformed[face.c];
        // Each face gets its own offset of -2 to 2 pixels on each axis, applied to all three of
        // its corners.
        const int jx = std::rand() % 5 - 2;
        const int jy = std::rand() % 5 - 2;
        jitter(va, jx, jy);
        jitter(vb, jx, jy);
        jitter(vc, jx, jy);
        const bool last = i == n - 1;
        // Edges run between the jittered screen positions directly, with no clipping, into the
        // caller's width and height.
        const auto edge = [&](const Vertex& a, const Vertex& b) {
            if (last)
                growingLine(pixels, a.screen, b.screen, grown, width, height, colour);
            else
                drawLineAA(pixels, a.screen.x, a.screen.y, b.screen.x, b.screen.y, width, height, colour);
        };
        if (face.edgeAB == 1) edge(va, vb);
        if (face.edgeBC == 1) edge(vb, vc);
        if (face.edgeCA == 1) edge(vc, va);
    }
}
