#include "effects/fx_noise.h"

#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/pixel_fill_blend.h"
#include "core/pixel_ops.h"
#include "core/trig.h"
#include "effects/fast_remainder.h"
#include "effects/frame_target.h"
#include "effects/rand_run.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// v << 16 | v << 8 | v, alpha 0.
constexpr uint32_t grey(uint32_t v) { return v << 16 | v << 8 | v; }

// A line's position before the wrap: it moves 4k pixels a second.
int lineOffset(const NoiseSeed& seed, int k, float t) { return truncateToInt(seed.x + k * t * 4); }

// 1..256; a negative x * factor gives the low byte of its two's complement.
int brightnessBound(const NoiseSeed& seed) { return (truncateToInt(seed.x * seed.factor) & 0xFF) + 1; }

// length pixels from index by step; a grey value is drawn for every one, drawn or not.
template <class Op>
void greyLine(RandRun& draws, uint32_t* p, int64_t n, int64_t index, int64_t step, int length, int bound, Op op)
{
    const FastRemainder byBound(static_cast<uint32_t>(bound));
    for (int i = 0; i < length; ++i, index += step) {
        const uint32_t v = byBound.of(static_cast<uint32_t>(draws.next()));
        if (index >= 0 && index < n) p[index] = op(p[index], grey(v));
    }
}

// Remainder that stays within 0..m-1 except that a negative one becomes 0, as the jitter wants:
// a source past the far edge wraps, one before the near edge clamps.
int wrapOrClamp(int64_t v, int m)
{
    const int64_t r = v % m;
    return r < 0 ? 0 : static_cast<int>(r);
}

} // namespace

FX_Noise::FX_Noise(int width, int height, int flags) : Effect(width, height), flags(flags)
{
    if (count > 0) savedPixels = new uint32_t[count];
    for (NoiseSeed& seed : seeds) {
        seed.x = width > 0 ? std::rand() % width : 0;
        seed.factor = static_cast<float>((std::rand() % 50) * 0.10000000149011612 - 2.0);
    }
}

FX_Noise::~FX_Noise() { delete[] savedPixels; }

void FX_Noise::update()
{
    Effect::update();
    forActiveKeys(noiseKeys, currentTime, [this](int v) { setRange(v); });
}

void FX_Noise::render()
{
    if (!targetHoldsFrame(*this)) return;
    uint32_t* p = target->pixels;
    const float t = currentTime;
    greyLinesByMode(p, t);
    if (flags & kNoiseColor) colorNoise(p);
    if (flags & kNoiseJitterX) jitterX(p);
    if (flags & kNoiseJitterY) jitterY(p);
    if (flags & kNoiseJitterXY) jitterXY(p);
    // The last three passes are written for the screen's shape and nothing else.
    if (width != kFrameWidth || height != kFrameHeight) return;
    if (flags & kNoiseBandWobble) bandWobble(p, t);
    if (flags & kNoiseColumnJitter) columnJitter(p);
    if (flags & kNoiseRowJitter) rowJitter(p);
}

template <class Op>
void FX_Noise::greyLines(uint32_t* p, float t, Op op)
{
    RandRun draws;
    if (flags & kNoiseGreyColumns) {
        for (int k = 0; k < kNoiseLineCount; ++k) {
            const int col = lineOffset(seeds[k], k, t) % kFrameWidth;
            greyLine(draws, p, count, col, width, height, brightnessBound(seeds[k]), op);
        }
    }
    if (flags & kNoiseGreyRows) {
        for (int k = 0; k < kNoiseLineCount; ++k) {
            // Rows count up from the bottom, so the lines move upward.
            const int row = kFrameHeight - 1 - lineOffset(seeds[k], k, t) % kFrameHeight;
            greyLine(draws, p, count, static_cast<int64_t>(row) * width, 1, width, brightnessBound(seeds[k]), op);
        }
    }
}

void FX_Noise::greyLinesByMode(uint32_t* p, float t)
{
    if (!(flags & (kNoiseGreyColumns | kNoiseGreyRows))) return;
    switch (blendMode) {
    case kBlendCopy: greyLines(p, t, [](uint32_t, uint32_t g) { return g; }); break;
    case kBlendAdd: greyLines(p, t, [](uint32_t d, uint32_t g) { return addSaturated(d, g); }); break;
    case kBlendSubtract: greyLines(p, t, [](uint32_t d, uint32_t g) { return subSaturated(d, g); }); break;
    default:
        // Nothing drawn, but the grey values are still drawn from rand.
        greyLines(p, t, [](uint32_t d, uint32_t) { return d; });
        break;
    }
}

void FX_Noise::colorNoise(uint32_t* p)
{
    if (range < 1) return; // remainder by range
    const uint32_t mask = static_cast<uint32_t>(rgb) & 0x00FFFFFFu;
    RandRun draws;
    // From the last pixel to the first, so each pixel gets its own draw in that order.
    for (uint32_t* q = p + count; q != p;) {
        --q;
        // Only the low byte of v can meet a channel of the colour.
        const uint32_t v = static_cast<uint32_t>(draws.next() % range) & 0xFFu;
        *q = addSaturated(*q & 0x00FFFFFFu, (v * 0x010101u) & mask);
    }
}

void FX_Noise::jitterX(uint32_t* p)
{
    RandRun draws;
    const int64_t span = 2 * static_cast<int64_t>(level) + 1; // odd, never 0
    uint32_t* row = p;
    for (int y = 0; y < height - 1; ++y, row += width) {
        for (int x = 0; x < width - 1; ++x) {
            const int64_t sx = std::max<int64_t>(0, int64_t {x} + level - draws.next() % span);
            if (sx < width) row[x] = row[sx];
        }
    }
}

void FX_Noise::jitterY(uint32_t* p)
{
    RandRun draws;
    const int64_t span = 2 * static_cast<int64_t>(level) + 1;
    uint32_t* d = p;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++d) {
            const int64_t sy = int64_t {y} + level - draws.next() % span;
            if (sy >= 0 && sy < height) *d = p[sy * width + x];
        }
    }
}

void FX_Noise::jitterXY(uint32_t* p)
{
    RandRun draws;
    const int64_t span = 2 * static_cast<int64_t>(level) + 1;
    uint32_t* row = p;
    for (int y = 0; y < height - 1; ++y, row += width) {
        for (int x = 0; x < width - 1; ++x) {
            const int64_t sx = int64_t {x} + level - draws.next() % span;
            const int64_t sy = int64_t {y} + level - draws.next() % span;
            if (sx >= 0 && sx < width && sy >= 0 && sy < height) row[x] = p[sy * width + sx];
        }
    }
}

void FX_Noise::bandWobble(uint32_t* p, float t)
{
    const float s = sinSingle(t * 8);
    uint32_t* row = p;
    for (int b = 0; b < kNoiseBandCount; ++b) {
        // 0..64 for a sine in -1..1; clamped so no other time can reach outside the row.
        const int shift = std::clamp(truncateToInt((s * 32 + 33) * (seeds[b].x / 512.0f)), 0, kFrameWidth);
        const size_t moved = static_cast<size_t>(kFrameWidth - shift) * sizeof(uint32_t);
        for (int y = 0; y < 8; ++y, row += kFrameWidth)
            if (shift > 0) std::memmove(row, row + shift, moved);
    }
}

void FX_Noise::columnJitter(uint32_t* p)
{
    if (range < 0) return; // remainder by range + 1
    RandRun draws;
    copyPixels(savedPixels, p, count);
    const int64_t span = static_cast<int64_t>(range) + 1;
    const int64_t lean = (static_cast<int64_t>(range) + 2) / 2;
    // Every column's source first, in column order, then the picture row by row.
    int16_t sources[kFrameWidth];
    for (int x = 0; x < kFrameWidth; ++x)
        sources[x] = static_cast<int16_t>(wrapOrClamp(x + draws.next() % span - lean, kFrameWidth));
    const uint32_t* src = savedPixels;
    uint32_t* dst = p;
    for (int y = 0; y < kFrameHeight; ++y, src += kFrameWidth)
        for (int x = 0; x < kFrameWidth; ++x) *dst++ = src[sources[x]];
}

void FX_Noise::rowJitter(uint32_t* p)
{
    if (range < 0) return;
    RandRun draws;
    copyPixels(savedPixels, p, count);
    const int64_t span = static_cast<int64_t>(range) + 1;
    const int64_t lean = (static_cast<int64_t>(range) + 2) / 2;
    uint32_t* dst = p;
    for (int y = 0; y < kFrameHeight; ++y, dst += kFrameWidth) {
        const int sy = wrapOrClamp(y + draws.next() % span - lean, kFrameHeight);
        copyPixels(dst, savedPixels + sy * kFrameWidth, kFrameWidth);
    }
}
