#pragma once
// The production's effects with their settings, keys and time windows, added in drawing order.
#include "core/effect_manager.h"
#include "production/image_lists.h"

void buildSchedule(EffectManager& manager, const ImageLists& images);
