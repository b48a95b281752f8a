#pragma once
// A layer of the screen: built as a snapshot (layer mode 0) the frame runner copies the screen
// into a layer buffer at this point of the frame; built as a restore (layer mode 1, with the
// snapshot's buffer index) it composes that picture back onto the screen.
#include "core/effect.h"

class FX_FrameBuffer : public Effect {
public:
    // layerIndex is taken only for a restore; a snapshot gets its buffer when it is added.
    FX_FrameBuffer(int width, int height, int layerMode, int layerIndex);

    void update() override { Effect::update(); }
    // A restore copies (blend mode 0), adds (1) or subtracts (2) the layer; anything else draws
    // nothing.
    void render() override;
};
