#include "platform/music_player.h"

#include <cstdio>

#include "compat/win32/message_box.h"
#include "compat/win32/process.h"
#include "core/file_report.h"
#include "platform/input_flags.h"

namespace {

constexpr DWORD kModuleFlags = BASS_MUSIC_CALCLEN | BASS_MUSIC_RAMPS;

DWORD channelOf(const MusicPlayer& player) { return player.stream != 0 ? player.stream : player.module; }

// The offset is unsigned: a Left press from an offset smaller than the step stops it at 0
// instead of wrapping, so that press seeks to the time passed in.
uint32_t loweredOffset(uint32_t offset, float step)
{
    const float lowered = static_cast<float>(offset) - step;
    return lowered > 0.0f ? static_cast<uint32_t>(lowered) : 0;
}

uint32_t raisedOffset(uint32_t offset, float step) { return static_cast<uint32_t>(static_cast<float>(offset) + step); }

uint32_t seekTo(DWORD channel, float seconds)
{
    const uint32_t bytes = static_cast<uint32_t>(BASS_ChannelSeconds2Bytes(channel, seconds));
    BASS_ChannelSetPosition(channel, bytes);
    return bytes;
}

// Starts the library; false when it is not the 2.0 interface.
bool startLibrary(MusicPlayer& player)
{
    if (BASS_GetVersion() != 2) return false;
    if (!BASS_Init(1, 44100, 0, nullptr, nullptr)) {
        std::fputs("morvane: no sound device could be opened for the music (stereo, 44100 Hz)\n", stderr);
        player.fail("Can't initialize device");
    }
    return true;
}

void reportUnreadable(const char* fileName)
{
    reportUnreadableFile("music", fileName);
    std::fprintf(stderr, "Music file not loaded: %s\n", fileName);
}

// The library goes first, so the device is closed before the process ends.
[[noreturn]] void endWithFailure()
{
    BASS_Free();
    // Status 1, not 0, so scripts see the failure.
    ExitProcess(1);
}

void setUpStream(MusicPlayer& player)
{
    BASS_ChannelSetSync(player.stream, BASS_SYNC_END, 0, MusicPlayer::onEnd, 0);
    player.length = BASS_StreamGetLength(player.stream);
}

} // namespace

MusicPlayer::MusicPlayer()
    : module(0), stream(0), position(0), length(0), channelCount(0), useMusicClock(false), seekOffset(0), seekStep(1.0f)
{}

void MusicPlayer::loadStream(const char* fileName)
{
    if (!startLibrary(*this)) return;
    stream = BASS_StreamCreateFile(FALSE, fileName, 0, 0, 0);
    if (stream == 0) {
        reportUnreadable(fileName);
        // Without its music the production has no clock to play by.
        endWithFailure();
    }
    setUpStream(*this);
}

void MusicPlayer::loadModuleOrStream(const char* fileName)
{
    if (!startLibrary(*this)) return;
    stream = BASS_StreamCreateFile(FALSE, fileName, 0, 0, BASS_STREAM_PRESCAN);
    if (stream != 0) {
        setUpStream(*this);
        return;
    }
    module = BASS_MusicLoad(FALSE, fileName, 0, 0, kModuleFlags, 0);
    if (module == 0) {
        reportUnreadable(fileName);
        fail("Can't play the file");
    }
    BASS_ChannelSetSync(module, BASS_SYNC_END, 0, onEnd, 0);
    channelCount = 0;
    while (BASS_MusicGetVolume(module, static_cast<DWORD>(channelCount)) != static_cast<DWORD>(-1)) ++channelCount;
    length = BASS_MusicGetLength(module, TRUE);
}

void MusicPlayer::play()
{
    if (stream != 0)
        BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP);
    else
        BASS_MusicPlay(module);
}

void MusicPlayer::enableMusicClock(float step)
{
    useMusicClock = true;
    seekStep = step;
}

void MusicPlayer::seek(float seconds)
{
    const DWORD channel = channelOf(*this);
    const float target = static_cast<float>(seekOffset) + seconds;
    BASS_ChannelSetPosition(channel, BASS_ChannelSeconds2Bytes(channel, target));
}

// A seek is measured from the time passed in, and that frame's time is the seek target.
float MusicPlayer::getTime(float time)
{
    const DWORD channel = channelOf(*this);
    position = static_cast<uint32_t>(BASS_ChannelGetPosition(channel));
    if (leftKeyPressed == 1) {
        seekOffset = loweredOffset(seekOffset, seekStep);
        leftKeyPressed = 0;
        // A jump back past the start would wrap to hours into the music; stop at 0.
        const float target = time - static_cast<float>(seekOffset);
        position = seekTo(channel, target > 0.0f ? target : 0.0f);
    }
    if (rightKeyPressed == 1) {
        seekOffset = raisedOffset(seekOffset, seekStep);
        rightKeyPressed = 0;
        position = seekTo(channel, time + static_cast<float>(seekOffset));
    }
    return BASS_ChannelBytes2Seconds(channel, position);
}

void MusicPlayer::stop() { BASS_Stop(); }

void MusicPlayer::fail(const char* message)
{
    char text[80];
    std::snprintf(text, sizeof text, "Error(%d): %s\n", BASS_ErrorGetCode(), message);
    MessageBoxA(nullptr, text, "Bass error!", MB_OK);
    endWithFailure();
}

void MusicPlayer::onEnd(HSYNC, DWORD, DWORD, DWORD) {}

void MusicPlayer::setVolume(DWORD volume) { BASS_SetVolume(volume); }

DWORD MusicPlayer::getFFT(float* out) { return BASS_ChannelGetData(stream, out, BASS_DATA_FFT512); }

void MusicPlayer::captureSpectrum(float* out) { BASS_ChannelGetData(channelOf(*this), out, BASS_DATA_FFT2048); }

void MusicPlayer::fadeOut()
{
    const DWORD channel = channelOf(*this);
    BASS_ChannelSlideAttributes(channel, 1000, BASS_KEEP_VOLUME, BASS_KEEP_PAN, 500);
    Sleep(300);
    BASS_ChannelSlideAttributes(channel, BASS_KEEP_FREQ, BASS_FADE_STOP, BASS_KEEP_PAN, 200);
    while (BASS_ChannelIsSliding(channel)) Sleep(1);
    BASS_Free();
}

void MusicPlayer::close() { fadeOut(); }
