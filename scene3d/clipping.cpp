/*
 * Clips by classifying each edge from its ends' distances to the plane and writing the kept
 * corners and crossings, in order, into out. classify and writeCrossing serve both the single-edge
 * and the whole-polygon clip, so both interpolate position, u and v the same way.
 */
#include "scene3d/clipping.h"

namespace {

enum EdgeClass { kInside = 1, kOutside = 2, kEntering = 3, kLeaving = 4, kOnPlane = -1 };

// Classifies an edge by its ends' distances; for a crossing, t is the fraction of the way
// from its start to its end.
int classify(float sa, float sb, float& t)
{
    if (sa > 0.0f && sb > 0.0f) return kInside;
    if (sa < 0.0f && sb < 0.0f) return kOutside;
    if ((sa < 0.0f && sb > 0.0f) || (sa > 0.0f && sb < 0.0f)) {
        // For sa = 3 and sb = -1, t = 3 / 4, so the crossing lies three quarters of the way from a
        // to b.
        t = sa / (sa - sb);
        return sa < 0.0f ? kEntering : kLeaving;
    }
    return kOnPlane;
}

void writeCrossing(ClipVertex* out, const ClipVertex* a, const ClipVertex* b, float t)
{
    out->position = a->position + (b->position - a->position) * t;
    out->u = a->u + t * (b->u - a->u);
    out->v = a->v + t * (b->v - a->v);
}

} // namespace

int clipEdge(ClipVertex* out, const ClipVertex* a, const ClipVertex* b, const Plane* plane)
{
    float t = 0.0f;
    const int result = classify(plane->distance(a->position), plane->distance(b->position), t);
    if (result == kEntering || result == kLeaving) writeCrossing(out, a, b, t);
    return result;
}

void clipPolygon(Polygon* out, const Polygon* in, const Plane* plane)
{
    const int n = in->count;
    ClipVertex* o = out->vertices;
    int k = 0;
    // Returns before the distance of corner 0 is read, because an empty polygon has no such
    // corner.
    if (n <= 0) {
        out->count = 0;
        return;
    }
    // Each corner's distance is taken once and serves both edges that meet there.
    const float firstDistance = plane->distance(in->vertices[0].position);
    float sa = firstDistance;
    for (int i = 0; i < n; ++i) {
        const ClipVertex* a = &in->vertices[i];
        const ClipVertex* b = &in->vertices[i + 1 == n ? 0 : i + 1];
        // The last edge closes the polygon back to corner 0 and reuses its distance.
        const float sb = i + 1 == n ? firstDistance : plane->distance(b->position);
        float t = 0.0f;
        const int edge = classify(sa, sb, t);
        sa = sb;
        switch (edge) {
        // Each edge writes only its end corner, so each kept corner is written once, by the edge
        // arriving at it.
        case kInside: o[k++] = *b; break;
        case kEntering:
            writeCrossing(&o[k], a, b, t);
            o[k++].edgeFlag = a->edgeFlag;
            o[k++] = *b;
            break;
        case kLeaving:
            writeCrossing(&o[k], a, b, t);
            o[k++].edgeFlag = 0;
            break;
        default: break;
        }
    }
    out->count = k;
}
