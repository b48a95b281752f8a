/*
 * Builds a vertex from a point and its screen projection.
 */
#include "scene3d/vertex.h"

Vertex::Vertex(const Vector3& p) : position(p), screen(p.project()) {}
