#include "scene3d/mesh_pipeline.h"

#include "scene3d/clipping.h"
#include "scene3d/frustum.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {

using ClipStep = void (*)(Polygon*, const Polygon*, const Plane*);

// Face i through planes [from, 5], from stage from - 1 (or the face itself when from is 0).
void clipStagesFrom(Mesh& mesh, int i, int from, ClipStep clip)
{
    const Polygon* in = from == 0 ? &mesh.triangles[i] : &mesh.clipStages[from - 1][i];
    for (int k = from; k < Mesh::kClipStageCount; ++k) {
        Polygon* out = &mesh.clipStages[k][i];
        clip(out, in, &frustumPlanes[k]);
        in = out;
    }
}

#ifdef __SSE2__

// The six planes side by side: lanes 0-3 hold planes 0-3, lanes 0-1 of the second set
// planes 4 and 5 (its other lanes repeat them).
class PlaneLanes {
public:
    __m128 nx[2];
    __m128 ny[2];
    __m128 nz[2];
    __m128 d[2];

    PlaneLanes()
    {
        const Plane* p = frustumPlanes;
        nx[0] = _mm_setr_ps(p[0].normal.x, p[1].normal.x, p[2].normal.x, p[3].normal.x);
        ny[0] = _mm_setr_ps(p[0].normal.y, p[1].normal.y, p[2].normal.y, p[3].normal.y);
        nz[0] = _mm_setr_ps(p[0].normal.z, p[1].normal.z, p[2].normal.z, p[3].normal.z);
        d[0] = _mm_setr_ps(p[0].d, p[1].d, p[2].d, p[3].d);
        nx[1] = _mm_setr_ps(p[4].normal.x, p[5].normal.x, p[4].normal.x, p[5].normal.x);
        ny[1] = _mm_setr_ps(p[4].normal.y, p[5].normal.y, p[4].normal.y, p[5].normal.y);
        nz[1] = _mm_setr_ps(p[4].normal.z, p[5].normal.z, p[4].normal.z, p[5].normal.z);
        d[1] = _mm_setr_ps(p[4].d, p[5].d, p[4].d, p[5].d);
    }

    // Bits 0-5: the planes p lies strictly inside of (Plane::distance > 0); bits 8-13: strictly
    // outside of (< 0). A NaN distance sets neither.
    int sides(const Vector3& p) const
    {
        const __m128 x = _mm_set1_ps(p.x);
        const __m128 y = _mm_set1_ps(p.y);
        const __m128 z = _mm_set1_ps(p.z);
        const __m128 zero = _mm_setzero_ps();
        int inside = 0;
        int outside = 0;
        for (int h = 0; h < 2; ++h) {
            const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx[h], x), _mm_mul_ps(ny[h], y)), _mm_mul_ps(nz[h], z));
            const __m128 distance = _mm_sub_ps(dot, d[h]);
            inside |= _mm_movemask_ps(_mm_cmpgt_ps(distance, zero)) << (4 * h);
            outside |= _mm_movemask_ps(_mm_cmplt_ps(distance, zero)) << (4 * h);
        }
        return (inside & kAllPlanes) | (outside & kAllPlanes) << kOutsideShift;
    }

    static constexpr int kAllPlanes = (1 << Mesh::kClipStageCount) - 1;
    static constexpr int kOutsideShift = 8;
};

// Clips face i knowing where its corners lie. Through planes its three corners are all
// strictly inside, a stage only turns the triangle one place (corner j + 1 first), so the
// stage before the first other plane is that turn; a plane all three are strictly outside
// leaves that stage and every later one empty.
void clipFaceFast(Mesh& mesh, int i, const PlaneLanes& planes, ClipStep clip)
{
    const Polygon& face = mesh.triangles[i];
    if (face.count != 3) {
        clipStagesFrom(mesh, i, 0, clip);
        return;
    }
    const ClipVertex* c = face.vertices;
    const int s0 = planes.sides(c[0].position);
    const int s1 = planes.sides(c[1].position);
    const int s2 = planes.sides(c[2].position);
    const int inside = s0 & s1 & s2 & PlaneLanes::kAllPlanes;
    const int outside = (s0 & s1 & s2) >> PlaneLanes::kOutsideShift;
    // Planes 0 .. first - 1 hold all three corners strictly inside.
    const int first = __builtin_ctz(~inside);
    if (first == Mesh::kClipStageCount) {
        Polygon& last = mesh.clipStages[Mesh::kClipStageCount - 1][i];
        std::copy(c, c + 3, last.vertices);
        last.count = 3;
        return;
    }
    if (outside >> first & 1) {
        mesh.clipStages[Mesh::kClipStageCount - 1][i].count = 0;
        return;
    }
    if (first > 0) {
        Polygon& turned = mesh.clipStages[first - 1][i];
        for (int j = 0; j < 3; ++j) turned.vertices[j] = c[(j + first) % 3];
        turned.count = 3;
    }
    clipStagesFrom(mesh, i, first, clip);
}

#endif

} // namespace

void clipFacesPlain(Mesh& mesh, int faceLimit, bool withFlags)
{
    const ClipStep clip = withFlags ? clipPolygonWithFlags : clipPolygon;
    const int n = facesWithStages(mesh, faceLimit);
    for (int i = 0; i < n; ++i) clipStagesFrom(mesh, i, 0, clip);
}

void clipFaces(Mesh& mesh, int faceLimit, bool withFlags)
{
#ifdef __SSE2__
    const ClipStep clip = withFlags ? clipPolygonWithFlags : clipPolygon;
    const int n = facesWithStages(mesh, faceLimit);
    const PlaneLanes planes;
    for (int i = 0; i < n; ++i) clipFaceFast(mesh, i, planes, clip);
#else
    clipFacesPlain(mesh, faceLimit, withFlags);
#endif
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
