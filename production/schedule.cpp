#include "production/schedule.h"

void buildSchedule(EffectManager&, const ImageLists&)
{
    // The effect classes join here as they are written; until then the screen stays as init
    // left it.
}
