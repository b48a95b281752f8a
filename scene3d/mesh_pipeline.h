#pragma once
// The shared steps of the clipped render modes: corner set-up, six-plane clipping, the
// fan into clipOutput and the projection of its corners with focalLength.
#include "scene3d/frustum.h"
#include "scene3d/mesh.h"
#include "scene3d/rasterisers.h"

// Which fields of a clipped corner the fan copies into clipOutput.
enum class FanCopy { whole, positionAndFlag, position, positionAndUV };

// The working buffers of Scene::prepareBuffers are in place (a mesh added later has none).
bool hasClipBuffers(const Mesh& mesh);

// Corners of faces [0, faceLimit) from the transformed vertices: position and edge flag,
// u and v 0; allEdges sets every corner's edge flag to 1, withUVs takes u and v from the face.
void setUpCorners(Mesh& mesh, int faceLimit, bool allEdges, bool withUVs);
// Positions only, and with faceFlags the face's ab, bc, ca flags on corners 0, 1, 2.
void setUpPositions(Mesh& mesh, bool faceFlags);

// Faces [0, faceLimit) through frustum planes 0 to 5, stage k into clipStages[k]; both
// steps stop at the faces that had stages when the buffers were made. Only the last stage
// is meant to be read: stages that a face's corners pass unclipped may be skipped.
void clipFaces(Mesh& mesh, int faceLimit, bool withFlags);
// clipFaces through every stage of every face: the reference of its last stage.
void clipFacesPlain(Mesh& mesh, int faceLimit, bool withFlags);
// Fans each final polygon (corner 0, j + 1, j + 2) into clipOutput; sets clipOutputCount.
void fanClipped(Mesh& mesh, int faceLimit, FanCopy copy);

// x' = (x f) / z + 256, y' = 192 - (y f) / z through one reciprocal; z' = z; u, v carried.
inline ScreenVertex projectCorner(const ClipVertex& c, float f)
{
    const float iz = 1.0f / c.position.z;
    return ScreenVertex {c.position.x * f * iz + 256.0f, 192.0f - c.position.y * f * iz, c.position.z, c.u, c.v};
}

// Calls draw(k, corners, projected) for every output triangle k = 0, 3, 6, ...
template <typename Draw>
void forEachOutputTriangle(const Mesh& mesh, Draw draw)
{
    const float f = focalLength;
    for (int k = 0; k + 2 < mesh.clipOutputCount; k += 3) {
        const ClipVertex* c = mesh.clipOutput + k;
        const ScreenVertex p[3] = {projectCorner(c[0], f), projectCorner(c[1], f), projectCorner(c[2], f)};
        draw(k, c, p);
    }
}
