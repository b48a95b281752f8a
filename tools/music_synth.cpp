#include "tools/music_synth.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr size_t kBeatFrames = 21168; // 0.48 s at 44.1 kHz, exactly
constexpr size_t kEighthFrames = kBeatFrames / 2;
constexpr size_t kIntroBeats = 16; // pad and hi-hats alone at first
// Roots of the four-bar chord cycle A, F, C, G, in hertz (bass octave), and the chord above.
constexpr double kRoots[4] = {55.0, 43.65, 65.41, 49.0};
constexpr double kChordRatios[3] = {1.0, 1.189, 1.498};

// exp(-rate x seconds) for each frame of a span, computed once: the per-frame loop then reads
// its envelopes instead of calling exp five times a frame.
std::vector<double> decayTable(double rate, size_t frames, double gain)
{
    std::vector<double> t(frames);
    for (size_t i = 0; i < frames; ++i) t[i] = gain * std::exp(-rate * static_cast<double>(i) / kMusicRate);
    return t;
}

struct Envelopes {
    std::vector<double> kick = decayTable(7.0, kBeatFrames, 0.55);
    std::vector<double> kickPitch = decayTable(30.0, kBeatFrames, 75.0);
    std::vector<double> clap = decayTable(18.0, kBeatFrames, 0.22);
    std::vector<double> hat = decayTable(50.0, kEighthFrames, 0.12);
    std::vector<double> bass = decayTable(5.0, kEighthFrames, 0.4);
};

struct Voices {
    double kickPhase = 0;
    double bassPhase = 0;
    double bassLow = 0;
    double padPhase[3] = {};
    uint32_t noise = 12345;
    double noiseLast = 0;
};

double saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

double noiseSample(Voices& v)
{
    v.noise = v.noise * 1664525u + 1013904223u;
    return static_cast<double>(v.noise >> 8) / 8388608.0 - 1.0;
}

struct Frame {
    double centre; // kick, clap and bass
    double pad;
    double hat;
};

Frame synthFrame(Voices& v, const Envelopes& e, size_t i)
{
    const size_t beat = i / kBeatFrames;
    const size_t inBeat = i % kBeatFrames;
    const size_t inEighth = i % kEighthFrames;
    const double root = kRoots[(beat / 16) % 4];
    const bool drums = beat >= kIntroBeats;

    // Kick: a falling sine on every beat.
    if (inBeat == 0) v.kickPhase = 0;
    v.kickPhase += (45.0 + e.kickPitch[inBeat]) / kMusicRate;
    const double kick = drums ? std::sin(kTwoPi * v.kickPhase) * e.kick[inBeat] : 0.0;

    // Hi-hat on the off-beat, clap on beats 2 and 4: noise bursts.
    const double n = noiseSample(v);
    const double high = n - v.noiseLast;
    v.noiseLast = n;
    const double hat = inBeat >= kEighthFrames ? high * e.hat[inEighth] : 0.0;
    const double clap = drums && beat % 2 == 1 ? n * e.clap[inBeat] : 0.0;

    // Bass: eighth notes of a low-passed saw, an octave up on every third.
    const size_t eighth = i / kEighthFrames;
    v.bassPhase += root * (eighth % 3 == 2 ? 2.0 : 1.0) / kMusicRate;
    v.bassLow += (saw(v.bassPhase) - v.bassLow) * 0.08;
    const double bass = drums ? v.bassLow * e.bass[inEighth] : 0.0;

    // Pad: the chord two octaves up, softly.
    double pad = 0;
    for (int k = 0; k < 3; ++k) {
        v.padPhase[k] += root * 4.0 * kChordRatios[k] / kMusicRate;
        pad += saw(v.padPhase[k]) * 0.04;
    }
    return {kick + clap + bass, pad, hat};
}

int16_t toSample(double x) { return static_cast<int16_t>(std::clamp(x, -1.0, 1.0) * 32000.0); }

} // namespace

std::vector<int16_t> synthesizeMusic(double seconds)
{
    const size_t frames = static_cast<size_t>(seconds * kMusicRate);
    std::vector<int16_t> out(frames * 2);
    const Envelopes env;
    Voices v;
    for (size_t i = 0; i < frames; ++i) {
        const Frame f = synthFrame(v, env, i);
        const double t = static_cast<double>(i) / kMusicRate;
        // Two seconds in, three seconds out.
        const double fade = std::clamp((seconds - t) / 3.0, 0.0, 1.0) * std::min(1.0, t / 2.0);
        out[2 * i] = toSample((f.centre + f.pad * 1.1 + f.hat * 0.6) * fade);
        out[2 * i + 1] = toSample((f.centre + f.pad * 0.9 + f.hat) * fade);
    }
    return out;
}

} // namespace tools
