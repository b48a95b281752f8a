#include "production/production.h"

#include "production/image_lists.h"
#include "production/schedule.h"

namespace {

constexpr float startOffset = 0.0f;

} // namespace

EffectManager* buildProduction()
{
    EffectManager* manager = new EffectManager;
    ImageLists images = loadImageLists();
    manager->init(frameWidth, frameHeight);
    manager->setEndTime(productionEnd);
    manager->setStartOffset(startOffset);
    buildSchedule(*manager, images);
    return manager;
}
