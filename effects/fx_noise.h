#pragma once
// Up to nine noise and jitter passes over the target, chosen by flag bits and run in a fixed
// order: grey columns, grey rows, colour noise, three pixel jitters, band wobble, column
// jitter and row jitter.
#include "core/effect.h"
#include "effects/noise_seed.h"

#include <cstdint>

enum NoiseFlag : int {
    kNoiseGreyColumns = 0x10,
    kNoiseGreyRows = 0x20,
    kNoiseColor = 0x01,
    kNoiseJitterX = 0x02,
    kNoiseJitterY = 0x04,
    kNoiseJitterXY = 0x08,
    kNoiseBandWobble = 0x40,
    kNoiseColumnJitter = 0x80,
    kNoiseRowJitter = 0x100,
};

constexpr int kNoiseSeedCount = 100;
constexpr int kNoiseLineCount = 20;
constexpr int kNoiseBandCount = 48;

class FX_Noise : public Effect {
public:
    uint32_t* savedPixels = nullptr; // width x height, the unchanged picture for the copy passes
    int32_t flags;
    NoiseSeed seeds[kNoiseSeedCount];

    // Draws the seeds from rand: for each, x and then factor.
    FX_Noise(int width, int height, int flags);
    ~FX_Noise();

    // Blend keys, then the noise keys into the range (last active key wins).
    void update() override;
    void render() override;

private:
    template <class Op>
    void greyLines(uint32_t* p, float t, Op op);
    void greyLinesByMode(uint32_t* p, float t);
    void colorNoise(uint32_t* p);
    void jitterX(uint32_t* p);
    void jitterY(uint32_t* p);
    void jitterXY(uint32_t* p);
    void bandWobble(uint32_t* p, float t);
    void columnJitter(uint32_t* p);
    void rowJitter(uint32_t* p);
};
