/*
 * Draws a mesh into a Bitmap without a camera projection. Corners get the transformed positions
 * and the face UVs, then pass through clipFaces and fanClipped. Each output triangle is then
 * mapped straight from -1..1 to frame pixels and texture-filled. drawPath joins the loaded
 * vertices' screen positions with lines.
 */
#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "scene3d/bitmap.h"
#include "scene3d/lines.h"
#include "scene3d/mesh.h"
#include "scene3d/mesh_pipeline.h"

namespace {

// Corners get the transformed positions and the face's texture coordinates, nothing else.
void setUpPositionsAndUVs(Mesh& mesh)
{
    for (int i = 0; i < mesh.faceCount; ++i) {
        const Face& face = mesh.faces[i];
        ClipVertex* corner = mesh.triangles[i].vertices;
        const Vector2 uv[3] = {face.uv0, face.uv1, face.uv2};
        const int index[3] = {face.a, face.b, face.c};
        for (int j = 0; j < 3; ++j) {
            corner[j].position = mesh.transformed[index[j]].position;
            corner[j].u = uv[j].x;
            corner[j].v = uv[j].y;
        }
    }
}

// Corner coordinates -1..1 across the frame, x mirrored.
ScreenVertex toFrame(const ClipVertex& c)
{
    // x 1 maps to column 0 and x -1 to 512; y -1 maps to row 0 and y 1 to 384. For example, (0.5,
    // 0.5) lands at (128, 288).
    return ScreenVertex {256.0f - c.position.x * 0.5f * 512.0f, c.position.y * 0.5f * 384.0f + 192.0f, c.position.z,
                         c.u, c.v};
}

} // namespace

void Mesh::renderToBitmap(Bitmap* target)
{
    if (!hasClipBuffers(*this)) return;
    setUpPositionsAndUVs(*this);
    clipFaces(*this, faceCount, false);
    // Clipping and fanning run before the target and texture checks, so clipOutput is refreshed
    // even when nothing is drawn.
    fanClipped(*this, faceCount, FanCopy::positionAndUV);
    // The fill writes a 512 x 384 frame, which a smaller bitmap cannot hold.
    if (target == nullptr || target->pixels == nullptr || target->count < kFrameWidth * kFrameHeight) return;
    if (texture == nullptr || texture->pixels == nullptr) return;
    for (int k = 0; k + 2 < clipOutputCount; k += 3) {
        const ScreenVertex p[3] = {toFrame(clipOutput[k]), toFrame(clipOutput[k + 1]), toFrame(clipOutput[k + 2])};
        drawTexturedTriangle(target->pixels, kFrameWidth, kFrameHeight, p, texture->pixels, texture->width,
                             texture->height);
    }
}

void Mesh::drawPath(Bitmap* target)
{
    if (target == nullptr || target->pixels == nullptr) return;
    // With fewer than two vertices the loop does not run and nothing is drawn.
    for (int i = 0; i + 1 < vertexCount; ++i) {
        const Vector2& from = vertices[i].screen;
        const Vector2& to = vertices[i + 1].screen;
        drawLine(target->pixels, truncateToInt(from.x), truncateToInt(from.y), truncateToInt(to.x), truncateToInt(to.y),
                 0xFFFFFFu, target->width, target->height);
    }
}
