// Position, conversions, syncs, stop and attribute slides of any channel.
#include <cmath>

#include "compat/bass/bass.h"
#include "compat/bass/channel.h"
#include "compat/bass/device.h"

namespace {

constexpr QWORD kBadBytes = static_cast<QWORD>(-1);
// Frames beyond this cannot be a position of any file we read.
constexpr double kMaxFrames = 4.0e15;

// Records the code for BASS_ErrorGetCode and returns FALSE, so a failure path can end in one
// statement.
BOOL failWith(int code)
{
    setError(code);
    return FALSE;
}

// Each attribute passes if it equals its keep sentinel or lies in range, and volume also accepts
// BASS_FADE_STOP. For example, pan -101 is BASS_KEEP_PAN and passes, while -102 fails.
bool validAttributes(int freq, int volume, int pan)
{
    const bool freqOk = freq == BASS_KEEP_FREQ || (freq >= BASS_FREQ_MIN && freq <= BASS_FREQ_MAX);
    const bool volumeOk = volume == BASS_KEEP_VOLUME || volume == BASS_FADE_STOP || (volume >= 0 && volume <= 100);
    const bool panOk = pan == BASS_KEEP_PAN || (pan >= -100 && pan <= 100);
    return freqOk && volumeOk && panOk;
}

} // namespace

QWORD BASS_ChannelGetPosition(DWORD handle)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return kBadBytes;
    setError(BASS_OK);
    // position counts source frames of 4 bytes each, so frame 44100 reports byte 176400.
    return static_cast<QWORD>(channel->position) * 4;
}

BOOL BASS_ChannelSetPosition(DWORD handle, QWORD position)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return FALSE;
    // Dividing by 4 drops a partial frame: byte 10 seeks to frame 2.
    const QWORD frame = position / 4;
    const int64_t length = channel->source.lengthFrames;
    // A negative length means the source does not know its length, so only the kMaxFrames cap
    // applies; otherwise the last valid frame is length minus one.
    if (frame > static_cast<QWORD>(kMaxFrames) || (length >= 0 && frame >= static_cast<QWORD>(length)))
        return failWith(BASS_ERROR_POSITION);
    if (!seekChannel(*channel, static_cast<int64_t>(frame))) return failWith(BASS_ERROR_POSITION);
    setError(BASS_OK);
    return TRUE;
}

QWORD BASS_ChannelSeconds2Bytes(DWORD handle, float seconds)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return kBadBytes;
    // For example, 1.5 s on a 44100 Hz channel gives 66150 frames, returned as 264600 bytes; any
    // fraction of a frame is truncated.
    const double frames = static_cast<double>(seconds) * channel->source.rate;
    if (!std::isfinite(frames) || frames < 0.0 || frames > kMaxFrames) {
        setError(BASS_ERROR_ILLPARAM);
        return kBadBytes;
    }
    setError(BASS_OK);
    return static_cast<QWORD>(frames) * 4;
}

float BASS_ChannelBytes2Seconds(DWORD handle, QWORD position)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return -1.0f;
    setError(BASS_OK);
    // A partial frame is dropped before dividing by the channel's rate, so bytes 264603 give 66150
    // frames, which is 1.5 s at 44100 Hz.
    return static_cast<float>(static_cast<double>(position / 4) / channel->source.rate);
}

HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD, SYNCPROC* proc, DWORD user)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return 0;
    if (type != BASS_SYNC_END || proc == nullptr) {
        setError(BASS_ERROR_ILLPARAM);
        return 0;
    }
    // A full table refuses the new sync with BASS_ERROR_NOTAVAIL rather than replacing an existing
    // one.
    if (channel->syncCount == BASS_MAX_SYNCS) {
        setError(BASS_ERROR_NOTAVAIL);
        return 0;
    }
    // Sync handles come from one device-wide counter, so they are distinct across channels.
    const HSYNC sync = device().nextSync++;
    channel->syncs[channel->syncCount++] = SyncEntry {sync, proc, user};
    setError(BASS_OK);
    return sync;
}

BOOL BASS_ChannelStop(DWORD handle)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return FALSE;
    // Only playing is cleared, and position and decoder state are kept, so a later play without
    // flush resumes from here.
    channel->playing = false;
    setError(BASS_OK);
    return TRUE;
}

BOOL BASS_ChannelSlideAttributes(DWORD handle, int freq, int volume, int pan, DWORD time)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return FALSE;
    if (!validAttributes(freq, volume, pan)) return failWith(BASS_ERROR_ILLPARAM);
    const uint64_t now = clockMs();
    // Slides are advanced to now first, so each new slide starts from the value reached so far.
    updateSlides(*channel, now);
    if (freq != BASS_KEEP_FREQ) startSlide(channel->freqSlide, channel->freq, static_cast<float>(freq), time, now);
    if (volume != BASS_KEEP_VOLUME) {
        const float target = volume == BASS_FADE_STOP ? 0.0f : static_cast<float>(volume);
        startSlide(channel->volumeSlide, channel->volume, target, time, now);
        // Every new volume slide rewrites this flag, so a later plain volume change cancels a
        // pending fade-out stop.
        channel->stopAfterFade = volume == BASS_FADE_STOP;
    }
    if (pan != BASS_KEEP_PAN) startSlide(channel->panSlide, channel->pan, static_cast<float>(pan), time, now);
    // A zero time lands at once.
    updateSlides(*channel, now);
    setError(BASS_OK);
    return TRUE;
}

BOOL BASS_ChannelIsSliding(DWORD handle)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return FALSE;
    // Advancing first lets a slide that has finished since the last call report false, and lets a
    // finished fade-out stop the channel here.
    updateSlides(*channel, clockMs());
    setError(BASS_OK);
    return isSliding(*channel) ? TRUE : FALSE;
}
