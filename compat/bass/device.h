#pragma once
// The one output device, its channel table and the per-thread error code.
#include <SDL2/SDL.h>

#include "compat/bass/bass.h"
#include "compat/bass/source.h"

struct Channel;

struct Device {
    bool open = false;
    SDL_AudioDeviceID id = 0;
    int freq = 44100;
    float volume = 1.0f; // output gain 0..1
    Channel* channels[BASS_MAX_CHANNELS] = {};
    DWORD nextHandle = 1;
    DWORD nextSync = 1;
    bool testClock = false;  // no sound device: see test_clock.h
    uint64_t testFrames = 0; // output frames pulled under the test clock since BASS_Init
};

Device& device();

// The slides' clock in milliseconds: the wall clock, or the output pulled under the test clock.
uint64_t clockMs();
// Pauses or resumes the sound device, when there is one.
void pauseOutput(bool pause);

void setError(int code);
int lastError();

// Holds the device lock, when the device is open, for the lifetime of the object.
class DeviceLock {
public:
    DeviceLock();
    ~DeviceLock();
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID locked;
};

// Caller holds the lock. Sets BASS_ERROR_HANDLE when not found.
Channel* findChannel(DWORD handle);
// The same, for a channel of one kind of source only (a stream call on a module handle fails).
Channel* findChannel(DWORD handle, SourceKind kind);
// Caller holds the lock. Takes ownership; returns 0 with BASS_ERROR_NOCHAN when full.
DWORD addChannel(Channel* channel);
// Caller holds the lock.
void removeChannel(Channel* channel);
// Takes the lock. Adds a channel whose source is open; closes it when the table is full.
// The channel's handle, or 0.
DWORD registerChannel(Channel* channel);
// Takes the lock. Removes and closes a channel of that kind; FALSE when the handle names none.
BOOL freeChannel(DWORD handle, SourceKind kind);
// Caller holds the lock. Rewinds when asked or when the channel has ended, then plays; output
// paused by BASS_Stop starts again here.
BOOL startChannel(Channel& channel, bool rewind);
