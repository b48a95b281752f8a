/*
 * Hands the rotation keys, the time t and rotation to applyKeys.
 */
#include "core/rotation.h"

void Rotation::updateRotation(float t) { applyKeys(rotationKeys, t, rotation); }
