// Module music.
#include "compat/bass/bass.h"
#include "compat/bass/channel.h"
#include "compat/bass/device.h"
#include "compat/bass/module_source.h"

// Checks run in order: device open, file source only, rate range, then file name. Each failure
// returns handle 0 with its own code.
HMUSIC BASS_MusicLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags, DWORD freq)
{
    Device& dev = device();
    if (!dev.open) {
        setError(BASS_ERROR_INIT);
        return 0;
    }
    if (mem || offset != 0 || length != 0) {
        setError(BASS_ERROR_NOTAVAIL);
        return 0;
    }
    if (freq != 0 && (freq < static_cast<DWORD>(BASS_FREQ_MIN) || freq > static_cast<DWORD>(BASS_FREQ_MAX))) {
        setError(BASS_ERROR_ILLPARAM);
        return 0;
    }
    if (file == nullptr) {
        setError(BASS_ERROR_FILEOPEN);
        return 0;
    }
    // A freq of 0 renders the module at the device's output rate; for example, freq 0 on a 44100
    // Hz device renders at 44100 Hz.
    const int rate = freq != 0 ? static_cast<int>(freq) : dev.freq;
    Channel* channel = new Channel;
    // The channel was never registered, so it is deleted directly.
    if (!openModuleSource(channel->source, static_cast<const char*>(file), rate)) {
        delete channel;
        return 0;
    }
    channel->flags = flags;
    // A module takes its looping from the load flags, whereas a stream takes it from each play
    // call.
    channel->loop = (flags & BASS_SAMPLE_LOOP) != 0;
    channel->freq = static_cast<float>(rate);
    return registerChannel(channel);
}

BOOL BASS_MusicPlay(HMUSIC handle)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, SourceKind::module);
    if (channel == nullptr) return FALSE;
    // With rewind false, a module resumes where it stopped and restarts from the start only after
    // it has ended.
    return startChannel(*channel, false);
}

DWORD BASS_MusicGetLength(HMUSIC handle, BOOL playlen)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, SourceKind::module);
    if (channel == nullptr) return static_cast<DWORD>(-1);
    if (!playlen) {
        setError(BASS_OK);
        return static_cast<DWORD>(moduleOrderCount(channel->source));
    }
    const int64_t frames = channel->source.lengthFrames;
    // The byte count must stay below (DWORD)-1, the failure value: at most 0xFFFFFFFE/4 =
    // 1073741823 frames, which gives 4294967292 bytes.
    if ((channel->flags & BASS_MUSIC_CALCLEN) == 0 || frames < 0 || frames > static_cast<int64_t>(0xFFFFFFFEu / 4)) {
        setError(BASS_ERROR_NOTAVAIL);
        return static_cast<DWORD>(-1);
    }
    setError(BASS_OK);
    return static_cast<DWORD>(frames * 4);
}

DWORD BASS_MusicGetVolume(HMUSIC handle, DWORD channelIndex)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, SourceKind::module);
    if (channel == nullptr) return static_cast<DWORD>(-1);
    // Valid indices run from 0 to the module's channel count minus one; with 8 channels, index 8
    // is refused.
    if (channelIndex >= static_cast<DWORD>(moduleChannelCount(channel->source))) {
        setError(BASS_ERROR_ILLPARAM);
        return static_cast<DWORD>(-1);
    }
    // Channel volumes are not changed through this interface: always full.
    setError(BASS_OK);
    return 100;
}

BOOL BASS_MusicFree(HMUSIC handle) { return freeChannel(handle, SourceKind::module); }
