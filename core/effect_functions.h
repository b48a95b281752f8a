#pragma once
#include "core/blend.h"
#include "core/camera.h"
#include "core/color.h"
#include "core/noise.h"
#include "core/rotation.h"

// The animatable parameters every effect carries, as mix-ins whose member names
// do not overlap, so each is reached directly through the effect.
class EffectFunctions : public Color, public Blend, public Camera, public Noise, public Rotation {
public:
    EffectFunctions() = default;
};
