#pragma once
// The music and the production's clock: the playback position is the time, and the Left and
// Right key flags seek it. It is also the frame runner's spectrum source.
#include <cstdint>

#include "compat/bass/bass.h"
#include "core/spectrum_source.h"

class MusicPlayer : public SpectrumSource {
public:
    HMUSIC module;        // from loadModuleOrStream; 0 when none
    HSTREAM stream;       // from the loaders; 0 when none
    uint32_t position;    // low 32 bits of the byte position last read or set by getTime
    uint64_t length;      // bytes
    int32_t channelCount; // channels of a loaded module
    bool useMusicClock;   // read by the main loop
    uint32_t seekOffset;  // accumulated seek, whole seconds
    float seekStep;       // seconds per arrow-key press

    MusicPlayer();

    // A file that cannot be opened is named and ends the process: the music is the clock.
    void loadStream(const char* fileName);
    void loadModuleOrStream(const char* fileName);
    void play();
    void enableMusicClock(float seekStep);
    void seek(float seconds);
    float getTime(float time);
    void stop();
    [[noreturn]] void fail(const char* message);
    static void onEnd(HSYNC sync, DWORD channel, DWORD data, DWORD user);
    void setVolume(DWORD volume);
    DWORD getFFT(float* out);
    // 1024 floats from the stream, or from the module while there is no stream.
    void captureSpectrum(float* out) override;
    void fadeOut();
    void close();
};
