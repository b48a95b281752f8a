#pragma once
// Single-point projections onto the 512 x 384 screen with focal length f; nothing in the
// production calls them.
#include "core/vector3.h"

// out = (x f / z + 256, 192 - f y / z, z).
void projectPoint(Vector3* out, const Vector3* p, float f);
// Negates p's z in place first, then projects as projectPoint.
void projectPointFlipZ(Vector3* out, Vector3* p, float f);
