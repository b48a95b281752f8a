#pragma once
// Averages each pixel with one nearer the centre, walking outward from the centre so that
// sources already averaged this frame streak outward.
#include "core/effect.h"

#include <cstdint>
#include <vector>

// Room for four pixels, aligned for a vector.
struct alignas(16) Lanes4 {
    uint32_t pixel[4];
};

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
    // Per column: the four results of a pass whose rows read themselves, as 16 bytes. Sized once.
    std::vector<Lanes4> laneResults;

    bool leftAlone() const;
    void blurRowPair(int j, float s);
    bool halvesApart(float s);
    void blurRowPairWide(int j, float s);
};
