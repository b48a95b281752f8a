#pragma once
#include "core/linear_interpolator.h"

#include <vector>

// An effect's blend level (0..255 in the schedule) and the int keys animating it;
// Effect::update evaluates the keys.
class Blend {
public:
    int value;
    std::vector<LinearInterpolator<int>> blendKeys;

    Blend() : value(0) {}
    explicit Blend(int level) : value(level) {}

    void setValue(int level) { value = level; }
    void addBlendKey(LinearInterpolator<int> key) { blendKeys.push_back(key); }
};
