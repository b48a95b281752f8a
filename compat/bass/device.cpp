/*
 * Holds the single device state shared by every call, each thread's last error code, and the table
 * of channel slots. DeviceLock takes the SDL audio device lock so API calls and the audio thread's
 * mixing never overlap; with no open device it locks nothing. Channels are registered into the
 * first free slot under a fresh handle, looked up by handle (optionally checking source kind),
 * started, and freed.
 */
#include "compat/bass/device.h"

#include "compat/bass/channel.h"

namespace {
// Being thread_local, this lets each thread's BASS_ErrorGetCode see only its own last call.
thread_local int errorCode = BASS_OK;
}

Device& device()
{
    static Device instance;
    return instance;
}

uint64_t clockMs()
{
    const Device& dev = device();
    // With the test clock, time comes from frames mixed rather than wall time: 88200 frames at
    // 44100 Hz give 2000 ms.
    if (dev.testClock) return dev.testFrames * 1000 / static_cast<uint64_t>(dev.freq);
    return SDL_GetTicks64();
}

void pauseOutput(bool pause)
{
    if (device().id != 0) SDL_PauseAudioDevice(device().id, pause ? 1 : 0);
}

void setError(int code) { errorCode = code; }

int lastError() { return errorCode; }

// The id is captured at construction, so the destructor unlocks the same device it locked.
DeviceLock::DeviceLock() : locked(device().open ? device().id : 0)
{
    if (locked != 0) SDL_LockAudioDevice(locked);
}

DeviceLock::~DeviceLock()
{
    if (locked != 0) SDL_UnlockAudioDevice(locked);
}

Channel* findChannel(DWORD handle)
{
    // Handle 0 is the failure value of the create calls and is refused without searching.
    if (handle != 0) {
        for (Channel* channel : device().channels)
            if (channel != nullptr && channel->handle == handle) return channel;
    }
    setError(BASS_ERROR_HANDLE);
    return nullptr;
}

Channel* findChannel(DWORD handle, SourceKind kind)
{
    Channel* channel = findChannel(handle);
    // A handle of the other kind counts as unknown, so BASS_MusicFree on a stream handle fails
    // with BASS_ERROR_HANDLE.
    if (channel != nullptr && channel->source.kind != kind) {
        setError(BASS_ERROR_HANDLE);
        return nullptr;
    }
    return channel;
}

DWORD addChannel(Channel* channel)
{
    Device& dev = device();
    for (Channel*& slot : dev.channels) {
        if (slot == nullptr) {
            // Handles come from a counter, not slot indices, so a stale handle does not match a
            // channel later placed in the same slot unless the counter wraps.
            channel->handle = dev.nextHandle++;
            slot = channel;
            return channel->handle;
        }
    }
    setError(BASS_ERROR_NOCHAN);
    return 0;
}

void removeChannel(Channel* channel)
{
    for (Channel*& slot : device().channels)
        if (slot == channel) slot = nullptr;
}

DWORD registerChannel(Channel* channel)
{
    DeviceLock lock;
    const DWORD handle = addChannel(channel);
    if (handle == 0) {
        // When every slot is full, the channel and its decoder are closed here, and the
        // BASS_ERROR_NOCHAN code stays set for the caller.
        closeChannel(channel);
        return 0;
    }
    setError(BASS_OK);
    return handle;
}

BOOL startChannel(Channel& channel, bool rewind)
{
    // An ended channel is rewound even without rewind, so playing it again starts from frame 0.
    if ((rewind || channel.ended) && !seekChannel(channel, 0)) {
        setError(BASS_ERROR_POSITION);
        return FALSE;
    }
    channel.playing = true;
    pauseOutput(false);
    setError(BASS_OK);
    return TRUE;
}

BOOL freeChannel(DWORD handle, SourceKind kind)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, kind);
    if (channel == nullptr) return FALSE;
    // The slot is emptied under the lock before closing, so mixing cannot reach the freed channel.
    removeChannel(channel);
    closeChannel(channel);
    setError(BASS_OK);
    return TRUE;
}
