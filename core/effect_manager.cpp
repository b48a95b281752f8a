/*
 * Drives one frame at a time: picks the frame time, captures the spectrum, clears the depth
 * buffer, then for each active effect in list order runs update, points it at the screen, does its
 * layer snapshot or restore, and renders.
 */
#include "core/effect_manager.h"

#include "core/frame_buffers.h"

#include <cstdlib>
#include <ctime>

EffectManager::EffectManager() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void EffectManager::init(int width, int height)
{
    screen.create(width, height);
    screen.fill(0x000000FF);
}

void EffectManager::addEffect(Effect* effect)
{
    effects.push_back(effect);
    if (effect->layerMode == kLayerSnapshot) {
        addBuffer();
        // The effect takes the new buffer's index: with two buffers already made it gets layer 2.
        effect->layerIndex = getBufferCount() - 1;
    }
}

PixelArray* EffectManager::addBuffer()
{
    ownedBuffers.push_back(std::make_unique<PixelArray>(kFrameWidth, kFrameHeight));
    // The list holds plain pointers, so setBuffer can swap one out while ownedBuffers still frees
    // the original.
    layerBuffers.push_back(ownedBuffers.back().get());
    return layerBuffers.back();
}

PixelArray* EffectManager::run(float t)
{
    update();
    const float frame = frameTime(t);
    captureSpectrum();
    clearZBuffer();
    // Size read afresh each time round: an effect may add effects while it runs.
    for (size_t i = 0; i < effects.size(); ++i) runEffect(*effects[i], frame);
    return &screen;
}

float EffectManager::frameTime(float t)
{
    // Until takeStartOffset the counter plus the offset gives the time: a 12 s offset at counter
    // 3.5 s gives 15.5 s.
    if (!offsetTaken) return getTime() + startOffset;
    setTime(t);
    return t;
}

void EffectManager::captureSpectrum()
{
    // A failed capture leaves the previous spectrum in place, which is good enough for a frame.
    if (spectrumSource != nullptr) spectrumSource->captureSpectrum(fftBuffer);
}

void EffectManager::runEffect(Effect& effect, float t)
{
    if (!effect.isActive(t)) return;
    // update runs before the target is set: an effect must not draw in update.
    effect.update();
    effect.setTarget(&screen);
    layerStep(effect);
    effect.render();
}

void EffectManager::layerStep(Effect& effect)
{
    // An out-of-range layerIndex, such as the default 0 with no buffers, yields null and skips the
    // step.
    PixelArray* buffer = getBuffer(effect.layerIndex);
    if (buffer == nullptr) return;
    // A snapshot holds what effects earlier in the list drew this frame; a restore hands that copy
    // to the effect.
    if (effect.layerMode == kLayerSnapshot)
        buffer->copyFrom(screen);
    else if (effect.layerMode == kLayerRestore)
        effect.restoreLayer(buffer);
}

Effect* EffectManager::getEffect(int index) const
{
    if (index < 0 || index >= getEffectCount()) return nullptr;
    return effects[index];
}

PixelArray* EffectManager::getBuffer(int index) const
{
    if (index < 0 || index >= getBufferCount()) return nullptr;
    return layerBuffers[index];
}

void EffectManager::setBuffer(int index, PixelArray* buffer)
{
    if (index < 0 || index >= getBufferCount()) return;
    layerBuffers[index] = buffer;
}

void EffectManager::copyToBuffer(int index, const PixelArray& source)
{
    PixelArray* buffer = getBuffer(index);
    if (buffer != nullptr) buffer->copyFrom(source);
}
