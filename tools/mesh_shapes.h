#pragma once
// Geometry builders for the stand-in scenes. Each appends vertices, texture coordinates and
// faces to a mesh; quads are split into two triangles whose shared diagonal is not an edge.
#include "tools/three_ds_scene.h"

namespace tools {

// A w x h grid of quads from origin along edgeU and edgeV; the texture repeats once per
// uvUnit units of length along each edge.
void addQuadGrid(MeshDesc& mesh, Vec3 origin, Vec3 edgeU, Vec3 edgeV, int nu, int nv, float uvUnit);
// An axis-aligned box, each side split into cells of at most cell units.
void addBox(MeshDesc& mesh, Vec3 lo, Vec3 hi, float cell, float uvUnit);
// An upright prism of the given number of sides on the base centre, split into rings
// of at most cell units high; the texture wraps once around it.
void addPrism(MeshDesc& mesh, Vec3 base, float radius, float height, int sides, float cell);
// A ball of the given core radius with a spike on each face of a split icosahedron.
void addSpikyBall(MeshDesc& mesh, float coreRadius, float spikeRadius);

} // namespace tools
