#include "scene3d/clipping.h"

namespace {

enum EdgeClass { kInside = 1, kOutside = 2, kEntering = 3, kLeaving = 4, kOnPlane = -1 };

// Classifies a -> b; for a crossing, t is the fraction of the way from a to b.
int classify(const Vertex* a, const Vertex* b, const Plane* plane, float& t)
{
    const float sa = plane->distance(a->position);
    const float sb = plane->distance(b->position);
    if (sa > 0.0f && sb > 0.0f) return kInside;
    if (sa < 0.0f && sb < 0.0f) return kOutside;
    if ((sa < 0.0f && sb > 0.0f) || (sa > 0.0f && sb < 0.0f)) {
        t = sa / (sa - sb);
        return sa < 0.0f ? kEntering : kLeaving;
    }
    return kOnPlane;
}

void writeCrossing(Vertex* out, const Vertex* a, const Vertex* b, float t)
{
    out->position = a->position + (b->position - a->position) * t;
    out->u = a->u + t * (b->u - a->u);
    out->v = a->v + t * (b->v - a->v);
}

void copyPoint(Vertex* out, const Vertex* source)
{
    out->position = source->position;
    out->u = source->u;
    out->v = source->v;
    out->edgeFlag = source->edgeFlag;
}

} // namespace

int clipEdge(Vertex* out, const Vertex* a, const Vertex* b, const Plane* plane)
{
    float t = 0.0f;
    const int result = classify(a, b, plane, t);
    if (result == kEntering || result == kLeaving) writeCrossing(out, a, b, t);
    return result;
}

void clipPolygon(Polygon* out, const Polygon* in, const Plane* plane)
{
    const int n = in->count;
    Vertex* o = out->vertices;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const Vertex* a = &in->vertices[i];
        const Vertex* b = &in->vertices[i + 1 == n ? 0 : i + 1];
        float t = 0.0f;
        switch (classify(a, b, plane, t)) {
        case kInside:
            o[k++] = *b;
            break;
        case kEntering:
            writeCrossing(&o[k], a, b, t);
            o[k++].edgeFlag = a->edgeFlag;
            o[k++] = *b;
            break;
        case kLeaving:
            writeCrossing(&o[k], a, b, t);
            o[k++].edgeFlag = 0;
            break;
        default:
            break;
        }
    }
    out->count = k;
}

void clipPolygonWithFlags(Polygon* out, const Polygon* in, const Plane* plane)
{
    Vertex crossing;
    Vertex* o = out->vertices;
    int k = 0;
    for (int i = 0; i < in->count; ++i) {
        const Vertex* a = &in->vertices[i];
        const Vertex* b = &in->vertices[i + 1 == in->count ? 0 : i + 1];
        switch (clipEdge(&crossing, a, b, plane)) {
        case kInside:
            copyPoint(&o[k++], b);
            break;
        case kEntering:
            crossing.edgeFlag = a->edgeFlag;
            copyPoint(&o[k++], &crossing);
            copyPoint(&o[k++], b);
            break;
        case kLeaving:
            crossing.edgeFlag = 0;
            copyPoint(&o[k++], &crossing);
            break;
        default:
            break;
        }
    }
    out->count = k;
}
