#pragma once
// Everything the production draws: the manager with its screen, the image lists and the schedule.
#include "core/effect_manager.h"

constexpr int frameWidth = 512;
constexpr int frameHeight = 384;
constexpr float productionEnd = 122.0f;

// Sets up the 3D view, then loads every image and scene from the working folder; a missing
// image ends the process.
EffectManager* buildProduction();
// The images, the screen, the time window and the schedule, into a manager just made.
void loadProduction(EffectManager& manager);
