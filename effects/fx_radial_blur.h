#pragma once
// Averages each pixel with one nearer the centre, walking outward from the centre so that
// sources already averaged this frame streak outward.
#include "core/effect.h"

#include <cstdint>
#include <vector>

class FX_RadialBlur : public Effect {
public:
    int32_t spare;  // stored, never read
    float strength; // fraction of a pixel's distance from the centre to look inward

    FX_RadialBlur(int width, int height, int spare, float strength);

    void update() override { Effect::update(); }
    void render() override;

private:
    // Per column k from the centre: how far inward its source lies. Sized once.
    std::vector<int> columnSteps;

    void blurRowPair(int j, float s);
    bool halvesApart(float s);
    void blurRowPairWide(int j, float s);
};
