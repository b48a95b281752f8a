#pragma once
// Audio library 2.0 subset: MP3 file streams (libmpg123), module music (libopenmpt), output
// through SDL2 audio, spectrum through kissfft.
//
// Byte positions and lengths count 16-bit stereo frames (4 bytes each) at the channel's own
// sample rate. Decoding runs on the audio thread; every call here takes the device lock.
// Failed calls set the code that BASS_ErrorGetCode returns; calls on an unknown handle fail
// with BASS_ERROR_HANDLE and touch none of their output arguments.
//
// Values the engine relies on: BASS_SAMPLE_LOOP, BASS_SYNC_END, BASS_DATA_FFT512,
// BASS_DATA_FFT2048, BASS_STREAM_PRESCAN, BASS_MUSIC_CALCLEN, BASS_MUSIC_RAMPS and the
// version 2. Error codes, attribute ranges and limits below are our own.
#include <cstdint>

#include "compat/win32/win_types.h"

using QWORD = uint64_t;
using HSTREAM = DWORD;
using HMUSIC = DWORD;
using HSYNC = DWORD;

// Called on the audio thread, with the device lock held.
using SYNCPROC = void(HSYNC handle, DWORD channel, DWORD data, DWORD user);

constexpr DWORD BASS_SAMPLE_LOOP = 4;           // play again from the start at the end
constexpr DWORD BASS_STREAM_PRESCAN = 0x20000;  // scan the whole file: exact length and seeks
constexpr DWORD BASS_MUSIC_RAMPS = 0x400;       // accepted; libopenmpt always ramps
constexpr DWORD BASS_MUSIC_CALCLEN = 0x8000;    // compute the playback length at load
constexpr DWORD BASS_SYNC_END = 2;              // sync at every end of the channel
constexpr DWORD BASS_DATA_FFT512 = 0x80000000;  // 256 floats
constexpr DWORD BASS_DATA_FFT2048 = 0x80000002; // 1024 floats

// Our error codes.
constexpr int BASS_OK = 0;
constexpr int BASS_ERROR_MEM = 1;       // out of memory
constexpr int BASS_ERROR_FILEOPEN = 2;  // file cannot be opened
constexpr int BASS_ERROR_DRIVER = 3;    // no audio driver or output device
constexpr int BASS_ERROR_HANDLE = 5;    // unknown handle
constexpr int BASS_ERROR_FORMAT = 6;    // not a format we decode
constexpr int BASS_ERROR_POSITION = 7;  // position outside the channel
constexpr int BASS_ERROR_INIT = 8;      // BASS_Init has not succeeded
constexpr int BASS_ERROR_ALREADY = 14;  // already initialised
constexpr int BASS_ERROR_NOCHAN = 18;   // all channel slots in use
constexpr int BASS_ERROR_ILLPARAM = 20; // a parameter out of range
constexpr int BASS_ERROR_DEVICE = 23;   // device number not offered
constexpr int BASS_ERROR_NOTAVAIL = 37; // request not supported here

constexpr int BASS_MAX_CHANNELS = 64;
constexpr int BASS_MAX_SYNCS = 8; // per channel

// Attribute values for BASS_ChannelSlideAttributes.
constexpr int BASS_FREQ_MIN = 100;    // Hz
constexpr int BASS_FREQ_MAX = 200000; // Hz
constexpr int BASS_KEEP_FREQ = -1;
constexpr int BASS_KEEP_VOLUME = -1;
constexpr int BASS_FADE_STOP = -2; // volume to 0, then the channel stops
constexpr int BASS_KEEP_PAN = -101;

// Returns 2: this is the 2.0 interface.
DWORD BASS_GetVersion();
// device -1 (default) or 1 (first output device): the system's default output; freq is the
// output rate; flags, window and guid are ignored.
BOOL BASS_Init(int device, DWORD freq, DWORD flags, HWND window, const void* guid);
// Closes the output and frees every channel.
BOOL BASS_Free();
// Pauses the output and stops every channel (positions are kept).
BOOL BASS_Stop();
// Output volume 0..100.
BOOL BASS_SetVolume(DWORD volume);
// Error code of this thread's last call (BASS_OK after a success).
int BASS_ErrorGetCode();

// From a file only (mem FALSE, offset 0, length 0); flags 0 or BASS_STREAM_PRESCAN.
HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags);
QWORD BASS_StreamGetLength(HSTREAM handle);
// Starts the stream (flush: from its start); flags BASS_SAMPLE_LOOP loops it.
BOOL BASS_StreamPlay(HSTREAM handle, BOOL flush, DWORD flags);
BOOL BASS_StreamFree(HSTREAM handle);

// From a file only; freq 0 means the output rate.
HMUSIC BASS_MusicLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags, DWORD freq);
BOOL BASS_MusicPlay(HMUSIC handle);
// playlen TRUE: playback length in bytes (needs BASS_MUSIC_CALCLEN); FALSE: order count.
DWORD BASS_MusicGetLength(HMUSIC handle, BOOL playlen);
// Volume 0..100 of one channel of the module; (DWORD)-1 past the last channel.
DWORD BASS_MusicGetVolume(HMUSIC handle, DWORD channel);
BOOL BASS_MusicFree(HMUSIC handle);

// Position of what is heard, in bytes; (QWORD)-1 on failure.
QWORD BASS_ChannelGetPosition(DWORD handle);
// Fails with BASS_ERROR_POSITION at or beyond the end.
BOOL BASS_ChannelSetPosition(DWORD handle, QWORD position);
// (QWORD)-1 for an invalid handle, or a negative, huge or non-finite time.
QWORD BASS_ChannelSeconds2Bytes(DWORD handle, float seconds);
// -1 for an invalid handle.
float BASS_ChannelBytes2Seconds(DWORD handle, QWORD position);
// length BASS_DATA_FFT2048 or BASS_DATA_FFT512: magnitudes 2|X[k]|/N of the last N samples
// heard (mono mix, Hann window). Returns the bytes written, or (DWORD)-1.
DWORD BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length);
// type BASS_SYNC_END only; param is unused.
HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD param, SYNCPROC* proc, DWORD user);
BOOL BASS_ChannelStop(DWORD handle);
// freq in Hz (BASS_KEEP_FREQ), volume 0..100 (BASS_KEEP_VOLUME, BASS_FADE_STOP), pan
// -100..100 (BASS_KEEP_PAN), reached linearly over time ms of wall-clock time.
BOOL BASS_ChannelSlideAttributes(DWORD handle, int freq, int volume, int pan, DWORD time);
BOOL BASS_ChannelIsSliding(DWORD handle);
