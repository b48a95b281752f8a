#include "scene3d/mesh_pipeline.h"

#include "scene3d/clipping.h"
#include "scene3d/frustum.h"

bool hasClipBuffers(const Mesh& mesh)
{
    if (mesh.triangles == nullptr || mesh.clipOutput == nullptr) return false;
    for (const Polygon* stage : mesh.clipStages)
        if (stage == nullptr) return false;
    return true;
}

void setUpCorners(Mesh& mesh, int faceLimit, bool allEdges, bool withUVs)
{
    for (int i = 0; i < faceLimit; ++i) {
        const Face& face = mesh.faces[i];
        ClipVertex* corner = mesh.triangles[i].vertices;
        const Vertex* from[3] = {&mesh.transformed[face.a], &mesh.transformed[face.b], &mesh.transformed[face.c]};
        const Vector2 uv[3] = {face.uv0, face.uv1, face.uv2};
        for (int j = 0; j < 3; ++j) {
            corner[j].position = from[j]->position;
            corner[j].edgeFlag = allEdges ? 1 : from[j]->edgeFlag;
            corner[j].u = withUVs ? uv[j].x : 0.0f;
            corner[j].v = withUVs ? uv[j].y : 0.0f;
        }
    }
}

void setUpPositions(Mesh& mesh, bool faceFlags)
{
    for (int i = 0; i < mesh.faceCount; ++i) {
        const Face& face = mesh.faces[i];
        ClipVertex* corner = mesh.triangles[i].vertices;
        corner[0].position = mesh.transformed[face.a].position;
        corner[1].position = mesh.transformed[face.b].position;
        corner[2].position = mesh.transformed[face.c].position;
        if (faceFlags) {
            corner[0].edgeFlag = face.edgeAB;
            corner[1].edgeFlag = face.edgeBC;
            corner[2].edgeFlag = face.edgeCA;
        }
    }
}

namespace {

// A face added after the clip buffers were made has no stages and is left out.
int facesWithStages(const Mesh& mesh, int faceLimit)
{
    return faceLimit < mesh.getClipStageSize() ? faceLimit : mesh.getClipStageSize();
}

} // namespace

void clipFaces(Mesh& mesh, int faceLimit, bool withFlags)
{
    void (*clip)(Polygon*, const Polygon*, const Plane*) = withFlags ? clipPolygonWithFlags : clipPolygon;
    const int n = facesWithStages(mesh, faceLimit);
    for (int i = 0; i < n; ++i) {
        const Polygon* in = &mesh.triangles[i];
        for (int k = 0; k < Mesh::kClipStageCount; ++k) {
            Polygon* out = &mesh.clipStages[k][i];
            clip(out, in, &frustumPlanes[k]);
            in = out;
        }
    }
}

namespace {

template <FanCopy copy>
void copyCorner(ClipVertex& out, const ClipVertex& in)
{
    if constexpr (copy == FanCopy::whole) {
        out = in;
    } else {
        out.position = in.position;
        if constexpr (copy == FanCopy::positionAndFlag) out.edgeFlag = in.edgeFlag;
        if constexpr (copy == FanCopy::positionAndUV) {
            out.u = in.u;
            out.v = in.v;
        }
    }
}

template <FanCopy copy>
void fanWith(Mesh& mesh, int faceLimit)
{
    int count = 0;
    const int n = facesWithStages(mesh, faceLimit);
    for (int i = 0; i < n; ++i) {
        const Polygon& polygon = mesh.clipStages[Mesh::kClipStageCount - 1][i];
        const ClipVertex* corner = polygon.vertices;
        // The output is sized for the worst case; the bound only guards a mesh whose
        // faces grew after its buffers were made.
        for (int j = 0; j + 2 < polygon.count && count + 3 <= mesh.clipOutputCapacity; ++j) {
            copyCorner<copy>(mesh.clipOutput[count], corner[0]);
            copyCorner<copy>(mesh.clipOutput[count + 1], corner[j + 1]);
            copyCorner<copy>(mesh.clipOutput[count + 2], corner[j + 2]);
            count += 3;
        }
    }
    mesh.clipOutputCount = count;
}

} // namespace

void fanClipped(Mesh& mesh, int faceLimit, FanCopy copy)
{
    switch (copy) {
    case FanCopy::whole: fanWith<FanCopy::whole>(mesh, faceLimit); break;
    case FanCopy::positionAndFlag: fanWith<FanCopy::positionAndFlag>(mesh, faceLimit); break;
    case FanCopy::position: fanWith<FanCopy::position>(mesh, faceLimit); break;
    case FanCopy::positionAndUV: fanWith<FanCopy::positionAndUV>(mesh, faceLimit); break;
    }
}
