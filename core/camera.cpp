/*
 * Moves the camera's position and angles to their keyed values at time t.
 */
#include "core/camera.h"

void Camera::updatePosition(float t)
{
    applyKeys(positionKeys, t, position);
    forActiveKeys(keys2D, t, [this](Vector2 p) { setPosition2D(p); });
}

void Camera::updateAngles(float t) { applyKeys(angleKeys, t, angles); }
