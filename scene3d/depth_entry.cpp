/*
 * Orders two depth records for qsort by their depth alone; the face index plays no part.
 */
#include "scene3d/depth_entry.h"

int compareDepth(const void* a, const void* b)
{
    const float da = static_cast<const DepthEntry*>(a)->depth;
    const float db = static_cast<const DepthEntry*>(b)->depth;
    if (da < db) return -1;
    if (da == db) return 0;
    return 1;
}
