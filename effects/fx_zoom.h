#pragma once
// A feedback zoom: the target resampled bilinearly in place, grown by W / (W - 1) and
// H / (H - 1) about its top-left corner every frame.
#include "core/effect.h"

#include <cstdint>
#include <vector>

// Where one output column (or row) samples: the two source positions, wrapped, and their weights.
struct ZoomTap {
    int32_t near; // column index, or row offset in pixels
    int32_t far;
    float nearWeight;
    float farWeight;
};

class FX_Zoom : public Effect {
public:
    int32_t spare;                   // stored, never read
    std::vector<ZoomTap> columnTaps; // width entries, fixed by the size
    std::vector<ZoomTap> rowTaps;    // height entries

    FX_Zoom(int width, int height, int spare);

    void update() override { Effect::update(); }
    void render() override;
};
