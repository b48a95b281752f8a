#pragma once
#include "core/linear_interpolator.h"

#include <vector>

// An effect's noise level and range; the keys animate the range and the noise
// effect evaluates them itself.
class Noise {
public:
    int level;
    int range;
    std::vector<LinearInterpolator<int>> noiseKeys;

    Noise() : level(0), range(0) {}
    explicit Noise(int initialRange) : level(0), range(initialRange) {}

    void setLevel(int v) { level = v; }
    void setRange(int v) { range = v; }
    void addNoiseKey(LinearInterpolator<int> key) { noiseKeys.push_back(key); }
};
