#pragma once
// A tunnel looked down its axis: every pixel reads the texture through a fixed angle and depth,
// so the picture never changes. Drawn into the effect's own pixels.
#include "core/effect.h"

#include <cstdint>

class FX_2DTunnel : public Effect {
public:
    uint8_t* angleTable = nullptr; // width x height; the turn spans -128..128, low 8 bits kept
    uint8_t* depthTable = nullptr; // width x height

    FX_2DTunnel(int width, int height);
    ~FX_2DTunnel();
    FX_2DTunnel(const FX_2DTunnel&) = delete;
    FX_2DTunnel& operator=(const FX_2DTunnel&) = delete;

    void update() override { Effect::update(); }
    // Needs a texture of at least 256 x 256 pixels; draws nothing otherwise.
    void render() override;

    void buildTables();
    void freeTables();
};
