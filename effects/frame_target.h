#pragma once
#include "core/effect.h"

// The in-place effects walk their own width x height over the target; a missing or smaller
// target would be written past its end, so such a frame is skipped.
inline bool targetHoldsFrame(const Effect& effect)
{
    return effect.target != nullptr && effect.count > 0 && effect.target->count >= effect.count;
}
