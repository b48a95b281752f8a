#pragma once
// Sutherland-Hodgman clipping of mesh polygons against one frustum plane. Output goes
// into out's existing vertex array, which must hold in's count + 1 vertices (a convex
// polygon gains at most one per plane: 9 for a triangle through six planes).
#include "scene3d/frustum.h"
#include "scene3d/polygon.h"
#include "scene3d/vertex.h"

// Edge a -> b against plane: 1 both inside, 2 both outside, 3 entering, 4 leaving (3 and 4
// write the crossing's position, u and v into out), -1 when a distance is 0 or not a number.
int clipEdge(Vertex* out, const Vertex* a, const Vertex* b, const Plane* plane);

// Kept vertices are copied whole. A vertex on the plane drops both edges that meet there.
// An entering crossing carries the edge flag of the edge it lies on; a leaving crossing
// starts an edge along the plane and carries 0.
void clipPolygon(Polygon* out, const Polygon* in, const Plane* plane);

// clipPolygon writing only position, u, v and the edge flag of each output vertex.
void clipPolygonWithFlags(Polygon* out, const Polygon* in, const Plane* plane);
