#pragma once
// Sutherland-Hodgman clipping of mesh polygons against one frustum plane. Output goes
// into out's existing corner array, which must hold in's count + 1 corners (a convex
// polygon gains at most one per plane: 9 for a triangle through six planes).
#include "scene3d/clip_vertex.h"
#include "scene3d/frustum.h"
#include "scene3d/polygon.h"

// Edge a -> b against plane: 1 both inside, 2 both outside, 3 entering, 4 leaving (3 and 4
// write the crossing's position, u and v into out), -1 when a distance is 0 or not a number.
int clipEdge(ClipVertex* out, const ClipVertex* a, const ClipVertex* b, const Plane* plane);

// Kept corners are copied whole. A corner on the plane drops both edges that meet there.
// An entering crossing carries the edge flag of the edge it lies on; a leaving crossing
// starts an edge along the plane and carries 0.
void clipPolygon(Polygon* out, const Polygon* in, const Plane* plane);

// A corner is only position, u, v and edge flag, all of which clipPolygon writes: the
// flag-keeping clip is the same operation.
inline void clipPolygonWithFlags(Polygon* out, const Polygon* in, const Plane* plane) { clipPolygon(out, in, plane); }
