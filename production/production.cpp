#include "production/production.h"

#include "production/image_lists.h"
#include "production/schedule.h"
#include "scene3d/frustum.h"

namespace {

constexpr float kStartOffset = 0.0f;

} // namespace

EffectManager* buildProduction()
{
    // The view is a little smaller than the frame, as the scenes were made for it.
    setupFrustum(256, 503, 375, -1, -10000);
    EffectManager* manager = new EffectManager;
    loadProduction(*manager);
    return manager;
}

void loadProduction(EffectManager& manager)
{
    ImageLists images = loadImageLists();
    manager.init(kFrameWidth, kFrameHeight);
    manager.setEndTime(kProductionEnd);
    manager.setStartOffset(kStartOffset);
    buildSchedule(manager, images);
}
