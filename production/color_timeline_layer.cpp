/*
 * Holds the keys in a vector of unique_ptr, so pointers from getKey stay valid as more keys are
 * appended. addColorKey fills in the key that addKey has just appended.
 */
#include "production/color_timeline_layer.h"

ColorTimelineKey* ColorTimelineLayer::getKey(int index) const
{
    return index >= 0 && index < getKeyCount() ? keys[index].get() : nullptr;
}

void ColorTimelineLayer::addKey() { keys.push_back(std::make_unique<ColorTimelineKey>()); }

void ColorTimelineLayer::addColorKey(Color from, Color to, float start, float end)
{
    addKey();
    ColorTimelineKey& key = *keys.back();
    key.from = from;
    key.to = to;
    key.start = start;
    key.end = end;
    key.flag = 1;
}
