#pragma once
// One playing stream or module: its decoder, what the listener has heard of it, its
// attributes and syncs. Every field is guarded by the device lock.
#include <cstdint>

#include "compat/bass/bass.h"
#include "compat/bass/slide.h"
#include "compat/bass/source.h"

struct SyncEntry {
    HSYNC handle;
    SYNCPROC* proc;
    DWORD user;
};

constexpr int kHistorySize = 2048; // the longest FFT
constexpr int kDecodeFrames = 1024;

struct Channel {
    DWORD handle = 0;
    Source source;
    DWORD flags = 0; // creation flags
    bool playing = false;
    bool loop = false;
    bool ended = false; // played to its end without looping

    // Resampler state: cur is the frame being heard, next the one after it.
    int64_t position = 0;     // frame index of cur, in source frames
    int64_t nextPosition = 0; // frame index of next
    int64_t readPosition = 0; // frame index of the next frame the decoder yields
    float cur[2] = {};
    float next[2] = {};
    bool nextValid = false;
    bool primed = false;
    double fraction = 0.0;

    int16_t decoded[kDecodeFrames * 2] = {};
    int decodedCount = 0;
    int decodedIndex = 0;

    float freq = 0.0f;     // Hz
    float volume = 100.0f; // 0..100
    float pan = 0.0f;      // -100..100
    Slide freqSlide;
    Slide volumeSlide;
    Slide panSlide;
    bool stopAfterFade = false;

    SyncEntry syncs[BASS_MAX_SYNCS] = {};
    int syncCount = 0;

    float history[kHistorySize] = {}; // mono, as heard
    int historyPos = 0;               // next write
};

// Sets position and restarts decoding from frame; false if the decoder refuses it.
bool seekChannel(Channel& channel, int64_t frame);
// Advances slides to nowMs; a finished fade-out stops the channel.
void updateSlides(Channel& channel, uint64_t nowMs);
bool isSliding(const Channel& channel);
// Adds frames of the channel's sound to out (interleaved stereo at outRate).
void mixChannel(Channel& channel, float* out, int frames, int outRate);
void closeChannel(Channel* channel);
