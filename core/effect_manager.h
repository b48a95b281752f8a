#pragma once
// The frame runner: captures the music's spectrum, clears the depth buffer and lets every active
// effect animate and draw into the screen, in the order the effects were added.
#include "core/effect.h"
#include "core/pixel_array.h"
#include "core/spectrum_source.h"
#include "core/timer.h"

#include <memory>
#include <vector>

class EffectManager : public Timer {
public:
    SpectrumSource* spectrumSource = nullptr; // not owned; no spectrum capture while unset
    std::vector<Effect*> effects;             // not owned
    std::vector<PixelArray*> layerBuffers;    // 512 x 384 each; setBuffer may swap one in
    float startTime = 0.0f;
    float endTime = 0.0f;
    float startOffset = 0.0f;
    bool offsetTaken = false;
    PixelArray screen; // never cleared between frames
    // The buffers addBuffer made, freed with the manager; a buffer given to setBuffer stays
    // its caller's.
    std::vector<std::unique_ptr<PixelArray>> ownedBuffers;

    // Seeds rand from the calendar time, so each run draws different random numbers.
    EffectManager();

    void init(int width, int height);
    void setEndTime(float end)
    {
        startTime = 0.0f;
        endTime = end;
    }
    void setStartOffset(float seconds) { startOffset = seconds; }
    // From here on run uses the time it is passed instead of the counter.
    float takeStartOffset()
    {
        offsetTaken = true;
        return startOffset;
    }
    bool isRunning() const { return startTime <= getTime() && getTime() < endTime; }

    // A snapshot effect gets a new layer buffer, so its layer settings must be made first.
    void addEffect(Effect* effect);
    PixelArray* addBuffer();
    // One frame at t; returns the screen.
    PixelArray* run(float t);

    // None when index is outside the list.
    Effect* getEffect(int index) const;
    int getEffectCount() const { return static_cast<int>(effects.size()); }
    int getBufferCount() const { return static_cast<int>(layerBuffers.size()); }
    // Room for one more effect; the count is unchanged.
    void growEffectList() { effects.reserve(effects.size() + 1); }
    // None when index is outside the list.
    PixelArray* getBuffer(int index) const;
    // Both do nothing when index is outside the list.
    void setBuffer(int index, PixelArray* buffer);
    void copyToBuffer(int index, const PixelArray& source);

private:
    float frameTime(float t);
    void captureSpectrum();
    void runEffect(Effect& effect, float t);
    void layerStep(Effect& effect);
};
