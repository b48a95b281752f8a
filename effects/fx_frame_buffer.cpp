/*
 * Composes a snapshot layer back onto the target; only a restore draws, and only once its layer
 * buffer is attached and the target holds a frame.
 */
#include "effects/fx_frame_buffer.h"

#include "core/pixel_fill_blend.h"
#include "effects/frame_target.h"

FX_FrameBuffer::FX_FrameBuffer(int width, int height, int layerMode, int layerIndex) : Effect(width, height)
{
    this->layerMode = layerMode;
    if (layerMode == kLayerRestore) this->layerIndex = layerIndex;
}

void FX_FrameBuffer::render()
{
    // Snapshots always return here; the copy into their layer is the frame runner's.
    if (layerMode != kLayerRestore || layerPixels == nullptr || !targetHoldsFrame(*this)) return;
    uint32_t* d = target->pixels;
    switch (getBlendMode()) {
    case kBlendCopy: copyPixels(d, layerPixels, count); break;
    case kBlendAdd: addPixels(d, layerPixels, count); break;
    case kBlendSubtract: subPixels(d, layerPixels, count); break;
    default: break;
    }
}
