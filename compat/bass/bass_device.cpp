// Version, device start and stop, output volume, error code.
#include "compat/bass/bass.h"
#include "compat/bass/channel.h"
#include "compat/bass/device.h"
#include "compat/bass/output.h"
#include "compat/bass/spectrum.h"

namespace {

BOOL failWith(int code)
{
    setError(code);
    return FALSE;
}

// Requests float stereo at the given rate in blocks of 1024 frames, filled by mixOutput on the
// audio thread; with no changes allowed, SDL converts if the hardware format differs.
bool openOutput(Device& dev, int freq)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want {};
    want.freq = freq;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = mixOutput;
    SDL_AudioSpec have {};
    dev.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev.id == 0) {
        // On failure the subsystem is released here, because BASS_Free quits it only when a device
        // id was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

DWORD BASS_GetVersion()
{
    setError(BASS_OK);
    return 2;
}

BOOL BASS_Init(int device, DWORD freq, DWORD, HWND, const void*)
{
    Device& dev = ::device();
    if (dev.open) return failWith(BASS_ERROR_ALREADY);
    if (device != -1 && device != 1) return failWith(BASS_ERROR_DEVICE);
    if (freq < static_cast<DWORD>(BASS_FREQ_MIN) || freq > static_cast<DWORD>(BASS_FREQ_MAX))
        return failWith(BASS_ERROR_ILLPARAM);
    // An output failure below undoes the spectrum setup, so a failed BASS_Init leaves nothing
    // half-open.
    if (!spectrumInit()) return failWith(BASS_ERROR_MEM);
    // With testClock set, no SDL device is opened here, and clockMs counts mixed frames instead of
    // real time.
    if (!dev.testClock && !openOutput(dev, static_cast<int>(freq))) {
        spectrumFree();
        return failWith(BASS_ERROR_DRIVER);
    }
    dev.freq = static_cast<int>(freq);
    dev.volume = 1.0f;
    dev.testFrames = 0;
    dev.open = true;
    pauseOutput(false);
    setError(BASS_OK);
    return TRUE;
}

BOOL BASS_Free()
{
    Device& dev = device();
    if (!dev.open) return failWith(BASS_ERROR_INIT);
    // Closing waits for the audio thread, so the channels can go afterwards.
    const bool hadOutput = dev.id != 0;
    if (hadOutput) SDL_CloseAudioDevice(dev.id);
    dev.open = false;
    dev.id = 0;
    // After the device is closed no mixing can run, so each channel is closed and its slot emptied
    // without taking the lock.
    for (Channel*& channel : dev.channels) {
        if (channel != nullptr) closeChannel(channel);
        channel = nullptr;
    }
    spectrumFree();
    if (hadOutput) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setError(BASS_OK);
    return TRUE;
}

BOOL BASS_Stop()
{
    Device& dev = device();
    if (!dev.open) return failWith(BASS_ERROR_INIT);
    DeviceLock lock;
    for (Channel* channel : dev.channels)
        if (channel != nullptr) channel->playing = false;
    // Positions are kept because only playing is cleared; a later play unpauses the output through
    // startChannel.
    pauseOutput(true);
    setError(BASS_OK);
    return TRUE;
}

BOOL BASS_SetVolume(DWORD volume)
{
    Device& dev = device();
    if (!dev.open) return failWith(BASS_ERROR_INIT);
    if (volume > 100) return failWith(BASS_ERROR_ILLPARAM);
    DeviceLock lock;
    // The volume is stored as a 0..1 factor, so 50 becomes 0.5.
    dev.volume = static_cast<float>(volume) / 100.0f;
    setError(BASS_OK);
    return TRUE;
}

int BASS_ErrorGetCode() { return lastError(); }
