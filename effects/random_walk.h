#pragma once
// A three-dimensional random walk of unit total variance, drawn as a red-ramped chain of thick
// lines on a 512 x 384 picture.
#include "core/vector2.h"
#include "core/vector3.h"

#include <cstdint>

class RandomWalk {
public:
    Vector3* points = nullptr; // count, owned: the positions
    Vector3* steps = nullptr;  // count, owned: the steps, then a copy of the positions
    int count = 0;

    RandomWalk() = default;
    ~RandomWalk();
    RandomWalk(const RandomWalk&) = delete;
    RandomWalk& operator=(const RandomWalk&) = delete;

    // A new walk of n points from rand (three calls per point); n <= 0 gives an empty walk.
    void generate(int n);
    // Generates a new walk of the same length and draws it into 512 x 384 pixels.
    void draw(uint32_t* pixels);
};

// Each coordinate +s for an odd rand(), -s for an even one, s = sqrt(1 / n); x, y, z in turn.
void randomSteps(Vector3* steps, int n);
// points[i] = steps[0] + ... + steps[i], summed from the first step on.
void prefixSums(Vector3* points, const Vector3* steps, int n);
// Each coordinate (rand() % 3 - 1) * s, s = sqrt(single-precision kPi / 2 / n); x then y.
void randomSteps2D(Vector2* steps, int n);
