/*
 * Exercises the library's device, stream, position and end-sync calls on MP3 fixtures. The two
 * BassDevice tests drive BASS_Init and BASS_Free themselves: one checks error codes before and
 * after initialisation, the other real-time playback through SDL's dummy audio driver. The
 * BassStream tests use BassTest, where output advances only as playFor or playInSteps pulls it, so
 * positions can be compared frame for frame. Positions and lengths are bytes of 16-bit stereo,
 * four per frame, which is why positionFrames divides by 4. The file-scope atomics record calls of
 * the end-sync callback, and each test that uses it resets endSyncs first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "compat/bass/bass.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

// Shared between countEnd and the test bodies; atomics keep the reads well defined whichever
// thread runs the callback.
std::atomic<int> endSyncs {0};
std::atomic<DWORD> endSyncChannel {0};

// Adds the user value given to BASS_ChannelSetSync, so a sync set with user 1 counts one per call;
// the channel argument is kept to check which stream fired.
void countEnd(HSYNC, DWORD channel, DWORD, DWORD user)
{
    endSyncs += static_cast<int>(user);
    endSyncChannel = channel;
}

TEST(BassDevice, ReportsVersionTwoAndRefusesWorkBeforeInit)
{
    EXPECT_EQ(BASS_GetVersion(), 2u);
    const std::string path = fixture::writeMp3("a.mp3", 0.2, 44100, fixture::silence);
    // Before BASS_Init, creating a stream fails with 0 and BASS_FREE fails too, both leaving
    // BASS_ERROR_INIT.
    EXPECT_EQ(BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_FALSE(BASS_Free());
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);

    // Device 2 is refused with BASS_ERROR_DEVICE; device 1 succeeds and sets the error code to
    // BASS_OK. A second init, even with device -1, gives BASS_ERROR_ALREADY.
    EXPECT_FALSE(BASS_Init(2, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
    ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
    // 101 is over the volume range and gives BASS_ERROR_ILLPARAM, while 50 is accepted.
    EXPECT_FALSE(BASS_SetVolume(101));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    EXPECT_TRUE(BASS_SetVolume(50));
    EXPECT_TRUE(BASS_Free());
}

// The one test on the sound device itself: SDL's dummy driver takes the output in real time,
// so the position moves, and never runs ahead of the wall clock by more than a buffer or two.
TEST(BassDevice, PlaysInRealTimeThroughTheSoundDevice)
{
    const std::string path = fixture::writeMp3("live.mp3", 1.0, 44100, fixture::silence);
    ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr));
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    const auto start = std::chrono::steady_clock::now();
    // Wall-clock seconds since just before play, read on each poll.
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, 0));
    double heard = 0.0;
    // Polls every 10 ms until 0.05 s has been heard, giving up after 10 s so a stalled device
    // fails the test rather than hanging it.
    while (heard < 0.05 && elapsed() < 10.0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heard = positionSeconds(stream);
    }
    EXPECT_GE(heard, 0.05);
    // The 0.1 s of slack allows for what the device has queued ahead of the wall clock.
    EXPECT_LE(heard, elapsed() + 0.1);
    EXPECT_TRUE(BASS_Free());
}

using BassStream = BassTest;

// Lengths and conversions count 16-bit stereo frames at the file's own rate.
TEST_F(BassStream, LengthAndConversionsUseTheStreamsOwnRate)
{
    struct Case {
        int rate;
        DWORD flags;
    };
    // Three rates, with and without BASS_STREAM_PRESCAN, so the length must come out exact whether
    // or not the file is scanned up front.
    for (const Case c :
         {Case {44100, 0}, Case {44100, BASS_STREAM_PRESCAN}, Case {48000, 0}, Case {22050, BASS_STREAM_PRESCAN}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, flags " << c.flags);
        const std::string path = fixture::writeMp3("len.mp3", 2.0, c.rate, fixture::silence);
        const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, c.flags);
        ASSERT_NE(stream, 0u);
        // 2 s x rate x 2 channels x 2 bytes: at 44100 Hz that is 352800 bytes, and 1.5 s is rate *
        // 6 = 264600 bytes.
        const QWORD bytes = static_cast<QWORD>(c.rate) * 2 * 4;
        EXPECT_EQ(BASS_StreamGetLength(stream), bytes);
        EXPECT_FLOAT_EQ(BASS_ChannelBytes2Seconds(stream, bytes), 2.0f);
        EXPECT_EQ(BASS_ChannelSeconds2Bytes(stream, 1.5f), static_cast<QWORD>(c.rate) * 6);
        EXPECT_EQ(BASS_ChannelGetPosition(stream), 0u);
        EXPECT_TRUE(BASS_StreamFree(stream));
    }
}

TEST_F(BassStream, UnreadableFilesGiveNoStream)
{
    const std::string text = fixture::tempPath("notes.txt");
    // 4000 bytes of 'x' open fine but hold no MP3 data, so this file must fail with
    // BASS_ERROR_FORMAT, while the missing file fails with BASS_ERROR_FILEOPEN.
    ASSERT_TRUE(fixture::writeFile(text, std::vector<unsigned char>(4000, 'x')));
    struct Case {
        std::string path;
        int error;
    };
    for (const Case& c :
         {Case {fixture::tempPath("missing.mp3"), BASS_ERROR_FILEOPEN}, Case {text, BASS_ERROR_FORMAT}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(BASS_StreamCreateFile(FALSE, c.path.c_str(), 0, 0, 0), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), c.error);
    }
}

TEST_F(BassStream, UnknownHandleFailsAndLeavesOutputsAlone)
{
    // No call here created a handle with this number.
    const DWORD bad = 12345;
    float spectrum[1024];
    // Preset with 7.0 so the loop at the end can show that the failed BASS_ChannelGetData wrote
    // nothing.
    std::fill(std::begin(spectrum), std::end(spectrum), 7.0f);
    const auto expectHandleError = [] { EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE); };
    EXPECT_EQ(BASS_ChannelGetPosition(bad), static_cast<QWORD>(-1));
    expectHandleError();
    EXPECT_FALSE(BASS_ChannelSetPosition(bad, 0));
    expectHandleError();
    EXPECT_EQ(BASS_ChannelSeconds2Bytes(bad, 1.0f), static_cast<QWORD>(-1));
    expectHandleError();
    EXPECT_EQ(BASS_ChannelBytes2Seconds(bad, 4), -1.0f);
    expectHandleError();
    EXPECT_EQ(BASS_ChannelGetData(bad, spectrum, BASS_DATA_FFT2048), static_cast<DWORD>(-1));
    expectHandleError();
    EXPECT_EQ(BASS_ChannelSetSync(bad, BASS_SYNC_END, 0, countEnd, 0), 0u);
    expectHandleError();
    EXPECT_FALSE(BASS_StreamPlay(bad, FALSE, BASS_SAMPLE_LOOP));
    expectHandleError();
    // The zero handle is refused the same way as an unknown one.
    EXPECT_EQ(BASS_StreamGetLength(0), static_cast<QWORD>(-1));
    expectHandleError();
    // These arguments pass the range checks, so the failure can only come from the handle.
    EXPECT_FALSE(BASS_ChannelSlideAttributes(bad, -1, 0, -101, 10));
    expectHandleError();
    EXPECT_FALSE(BASS_ChannelIsSliding(bad));
    expectHandleError();
    EXPECT_FALSE(BASS_ChannelStop(bad));
    expectHandleError();
    for (float v : spectrum) ASSERT_EQ(v, 7.0f);

    // A stream is not a module, and a freed stream is gone.
    const std::string path = fixture::writeMp3("a.mp3", 0.2, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    // A music call on a stream handle is refused with -1 and BASS_ERROR_HANDLE.
    EXPECT_EQ(BASS_MusicGetVolume(stream, 0), static_cast<DWORD>(-1));
    expectHandleError();
    EXPECT_TRUE(BASS_StreamFree(stream));
    // Once freed, the same handle number is unknown.
    EXPECT_EQ(BASS_ChannelGetPosition(stream), static_cast<QWORD>(-1));
    expectHandleError();
}

// The position follows the output exactly, wraps at the end of a looping stream and the end
// sync runs at every pass: 2 s of a 0.6 s loop wrap three times.
TEST_F(BassStream, LoopingStreamFollowsTheOutputAndSyncsEveryPass)
{
    // Reset because endSyncs is file-wide and an earlier test may have counted into it.
    endSyncs = 0;
    const std::string path = fixture::writeMp3("loop.mp3", 0.6, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNC_END, 0, countEnd, 1), 0u);
    const QWORD length = BASS_StreamGetLength(stream);
    // 0.6 s at 44100 Hz is 26460 frames, 105840 bytes; the decoded length must match exactly.
    ASSERT_EQ(length, static_cast<QWORD>(0.6 * 44100) * 4);
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    playFor(0.3);
    // 0.3 s is exactly 13230 frames.
    EXPECT_EQ(positionFrames(stream), std::lround(0.3 * kOutputRate));

    int wraps = 0;
    QWORD last = BASS_ChannelGetPosition(stream);
    // Steps of 5 ms (220 or 221 frames) are short against the 26460-frame loop, so each wrap shows
    // as a single drop in position, and the position must never reach the length.
    playInSteps(1.7, 0.005, [&] {
        const QWORD now = BASS_ChannelGetPosition(stream);
        ASSERT_LT(now, length);
        wraps += now < last ? 1 : 0;
        last = now;
    });
    // 2 s played in all is 88200 frames, about 3.33 loops: three wraps and three end syncs, ending
    // at 88200 - 3 x 26460 = 8820 frames.
    EXPECT_EQ(wraps, 3);
    EXPECT_EQ(endSyncs.load(), 3);
    EXPECT_EQ(endSyncChannel.load(), stream);
    EXPECT_EQ(positionFrames(stream), 2 * kOutputRate - 3 * static_cast<int64_t>(length / 4));
}

TEST_F(BassStream, StreamWithoutLoopStopsAtItsEnd)
{
    endSyncs = 0;
    const std::string path = fixture::writeMp3("once.mp3", 0.3, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    BASS_ChannelSetSync(stream, BASS_SYNC_END, 0, countEnd, 1);
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, 0));
    // 0.29 s is 12789 frames, short of the 13230-frame end, so the sync must not have run yet.
    playFor(0.29);
    EXPECT_EQ(endSyncs.load(), 0);
    // A further 0.5 s passes the end; without BASS_SAMPLE_LOOP the sync runs once and the position
    // rests at the length instead of wrapping.
    playFor(0.5);
    EXPECT_EQ(endSyncs.load(), 1);
    EXPECT_EQ(BASS_ChannelGetPosition(stream), BASS_StreamGetLength(stream));
}

TEST_F(BassStream, SetPositionMovesAtOnceAndRefusesTheEnd)
{
    const std::string path = fixture::writeMp3("seek.mp3", 2.0, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    // 0.5 s is 22050 frames, 88200 bytes.
    const QWORD half = BASS_ChannelSeconds2Bytes(stream, 0.5f);
    ASSERT_TRUE(BASS_ChannelSetPosition(stream, half));
    EXPECT_EQ(BASS_ChannelGetPosition(stream), half);

    const QWORD length = BASS_StreamGetLength(stream);
    // The length itself and anything past it, up to the largest QWORD, fail with
    // BASS_ERROR_POSITION and leave the position at half.
    for (QWORD beyond : {length, length + 4, static_cast<QWORD>(-1)}) {
        EXPECT_FALSE(BASS_ChannelSetPosition(stream, beyond));
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);
        EXPECT_EQ(BASS_ChannelGetPosition(stream), half);
    }
    // Negative, NaN and infinite seconds have no byte count and give -1 with BASS_ERROR_ILLPARAM.
    for (float seconds : {-1.0f, NAN, INFINITY}) {
        EXPECT_EQ(BASS_ChannelSeconds2Bytes(stream, seconds), static_cast<QWORD>(-1));
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    }

    // Playing from a seek continues from there; a flush starts from the beginning.
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, 0));
    playFor(0.2);
    // 0.5 s seeked plus 0.2 s played is 0.7 s, 30870 frames.
    EXPECT_EQ(positionFrames(stream), std::lround(0.7 * kOutputRate));
    // TRUE as the second argument restarts from the beginning, so well under 0.1 s is reported.
    ASSERT_TRUE(BASS_StreamPlay(stream, TRUE, 0));
    EXPECT_LT(positionSeconds(stream), 0.1);
}

TEST_F(BassStream, StopHaltsEveryChannelUntilPlayedAgain)
{
    const std::string path = fixture::writeMp3("stop.mp3", 2.0, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    playFor(0.2);
    // BASS_Stop halts the channel at 8820 frames (0.2 s), another 0.2 s leaves it there, and
    // playing again continues from it to 2 x 8820 = 17640.
    ASSERT_TRUE(BASS_Stop());
    const int64_t stopped = positionFrames(stream);
    EXPECT_EQ(stopped, std::lround(0.2 * kOutputRate));
    playFor(0.2);
    EXPECT_EQ(positionFrames(stream), stopped);
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    playFor(0.2);
    EXPECT_EQ(positionFrames(stream), 2 * stopped);
}

} // namespace
