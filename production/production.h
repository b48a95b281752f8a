#pragma once
// Everything the production draws: the manager with its screen, the image lists and the schedule.
#include "core/effect_manager.h"
#include "core/frame_size.h"

constexpr float kProductionEnd = 122.0f;

// Sets up the 3D view, then loads every image and scene from the working folder; a missing
// image ends the process.
EffectManager* buildProduction();
// The images, the screen, the time window and the schedule, into a manager just made.
void loadProduction(EffectManager& manager);
