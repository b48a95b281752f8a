#pragma once
// One layer of a colour timeline: its type (0 fill, 2 image; others are carried but build
// nothing) and its keys in order.
#include "production/color_timeline_key.h"

#include <cstdint>
#include <memory>
#include <vector>

enum ColorTimelineLayerType : int {
    kTimelineFill = 0,
    kTimelineImage = 2,
};

class ColorTimelineLayer {
public:
    int32_t type = 0;
    std::vector<std::unique_ptr<ColorTimelineKey>> keys;

    int getType() const { return type; }
    int getKeyCount() const { return static_cast<int>(keys.size()); }
    // None when index is outside 0..key count - 1.
    ColorTimelineKey* getKey(int index) const;
    // Appends a blank key: default colours, flag 0, start and end 0.
    void addKey();
    // Appends an animated key (flag 1) with copies of both colours.
    void addColorKey(Color from, Color to, float start, float end);
};
