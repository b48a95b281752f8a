/*
 * Tests MusicPlayer's clock over a silent MP3 fixture at 22050 Hz, with playback advanced through
 * TestClockTest's playFor and playInSteps. getTime gives the music's own position unless the left
 * or right key flag is set. With a flag it seeks by whole-second steps from the time passed in,
 * keeps the total in seekOffset and clears the flags. Each case checks the returned time,
 * seekOffset, the stored byte position and where the stream is actually heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "compat/bass/bass.h"
#include "platform/input_flags.h"
#include "platform/music_player.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

// A byte position is seconds times kRate times 4, as the checks on length and position use.
constexpr int kRate = 22050;

class MusicClock : public TestClockTest {
protected:
    MusicPlayer player;

    // Writes a silent MP3 of the given length, loads it as a stream and starts it playing.
    void load(double seconds)
    {
        const std::string path = fixture::writeMp3("music.mp3", seconds, kRate, fixture::silence);
        player.loadStream(path.c_str());
        ASSERT_NE(player.stream, 0u);
        player.play();
    }
};

// Without a key the argument is ignored: the time is the music's, and starts again at 0 when
// the music loops.
TEST_F(MusicClock, WithoutKeysTheTimeIsTheMusicPosition)
{
    load(0.8);
    // 0.8 s at 22050 Hz is 17640 sample frames, or 70560 bytes.
    EXPECT_EQ(player.length, static_cast<uint64_t>(0.8 * kRate) * 4);
    EXPECT_FALSE(player.useMusicClock) << "the main loop keeps its own clock until asked";
    player.enableMusicClock(2.0f);
    EXPECT_TRUE(player.useMusicClock);
    playFor(0.3);
    // Without a key pressed, the 999 passed in has no effect on the result.
    const float first = player.getTime(999.0f);
    EXPECT_EQ(first, BASS_ChannelBytes2Seconds(player.stream, player.position));
    // The allowed error is one sample.
    EXPECT_NEAR(first, 0.3, 1.0 / kRate);
    bool wrapped = false;
    float last = first;
    // Another 1.1 s in 5 ms steps takes the music past its 0.8 s end, which shows as a time lower
    // than the one before.
    playInSteps(1.1, 0.005, [&] {
        const float now = player.getTime(-50.0f);
        ASSERT_GE(now, 0.0f);
        ASSERT_LT(now, 0.8f);
        wrapped = wrapped || now < last;
        last = now;
    });
    EXPECT_TRUE(wrapped);
    // 0.3 + 1.1 = 1.4 s played, less one 0.8 s loop, leaves 0.6.
    EXPECT_NEAR(last, 0.6, 1.0 / kRate);
}

// left and right are the key flags set before the call; offset is the seekOffset expected after
// it.
struct Frame {
    int left;
    int right;
    float time;     // passed in: the previous frame's time
    float expected; // returned, and where the music is set
    uint32_t offset;
};

struct SeekCase {
    const char* name;
    float step;
    std::vector<Frame> frames;
};

TEST_F(MusicClock, ArrowKeysSeekFromTheTimePassedIn)
{
    load(30.0);
    // In the third case the offset goes 2, 4, then left takes it to 2 and right back to 4, and 10
    // + 4 = 14 is returned.
    const std::vector<SeekCase> cases = {
        {"two rights", 2.0f, {{0, 1, 10.0f, 12.0f, 2}, {0, 1, 20.0f, 24.0f, 4}}},
        {"left after three rights goes back by the rest",
         2.0f,
         {{0, 1, 5.0f, 7.0f, 2}, {0, 1, 5.0f, 9.0f, 4}, {0, 1, 5.0f, 11.0f, 6}, {1, 0, 10.0f, 6.0f, 4}}},
        {"left and right in one frame: left first, right's target returned",
         2.0f,
         {{0, 1, 5.0f, 7.0f, 2}, {0, 1, 5.0f, 9.0f, 4}, {1, 1, 10.0f, 14.0f, 4}}},
        {"left back to an offset of exactly 0", 2.0f, {{0, 1, 10.0f, 12.0f, 2}, {1, 0, 10.0f, 10.0f, 0}}},
        {"left first stops the offset at 0", 2.0f, {{1, 0, 10.0f, 10.0f, 0}, {0, 1, 10.0f, 12.0f, 2}}},
        {"left first then both keys", 2.0f, {{1, 0, 3.0f, 3.0f, 0}, {1, 1, 3.0f, 5.0f, 2}}},
        {"left from an early time stops at the start",
         2.0f,
         {{0, 1, 1.0f, 3.0f, 2}, {0, 1, 1.0f, 5.0f, 4}, {1, 0, 1.0f, 0.0f, 2}}},
        {"step below one leaves the offset", 0.5f, {{0, 1, 10.0f, 10.0f, 0}}},
        {"fractional step: whole seconds, left stops at 0", 2.5f, {{0, 1, 10.0f, 12.0f, 2}, {1, 0, 10.0f, 10.0f, 0}}},
    };
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(c.name);
        // seekOffset carries over between calls, so each case starts it from 0.
        player.seekOffset = 0;
        player.enableMusicClock(c.step);
        for (const Frame& f : c.frames) {
            SCOPED_TRACE(testing::Message() << "frame at " << f.time);
            leftKeyPressed = f.left;
            rightKeyPressed = f.right;
            EXPECT_EQ(player.getTime(f.time), f.expected);
            EXPECT_EQ(player.seekOffset, f.offset);
            EXPECT_EQ(leftKeyPressed, 0);
            EXPECT_EQ(rightKeyPressed, 0);
            // The stored position is the returned time converted to bytes.
            EXPECT_EQ(player.position, static_cast<uint32_t>(f.expected * kRate) * 4);
            const double heard = positionSeconds(player.stream);
            // Playback may have moved on a little after the seek, hence the 0.2 s margin.
            EXPECT_GE(heard, f.expected);
            EXPECT_LT(heard, f.expected + 0.2);
        }
    }
}

// Before the clock is enabled, a press moves by one second from no offset.
TEST_F(MusicClock, APressBeforeTheClockIsEnabledSeeksOneSecond)
{
    load(30.0);
    rightKeyPressed = 1;
    // Right with no clock enabled: 10 + 1 = 11, and the offset becomes 1.
    EXPECT_EQ(player.getTime(10.0f), 11.0f);
    EXPECT_EQ(player.seekOffset, 1u);
    EXPECT_EQ(positionSeconds(player.stream), 11.0);
    leftKeyPressed = 1;
    EXPECT_EQ(player.getTime(10.0f), 10.0f);
    EXPECT_EQ(player.seekOffset, 0u);
}

// A target beyond the end is refused by the library: that frame returns the target, the next
// reads the real position again.
TEST_F(MusicClock, SeekBeyondTheEndReturnsTheTargetOnce)
{
    // Three seconds of music, so a seek to 2.5 + 2 = 4.5 lands past the end.
    load(3.0);
    player.enableMusicClock(2.0f);
    playFor(0.1);
    rightKeyPressed = 1;
    EXPECT_EQ(player.getTime(2.5f), 4.5f);
    // The refused seek left the music where it was, about 0.1 s in.
    EXPECT_NEAR(player.getTime(4.5f), 0.1, 1.0 / kRate);
}

TEST_F(MusicClock, SeekAddsTheOffsetAndZeroReturnsToTheStart)
{
    load(10.0);
    player.seekOffset = 2;
    // The offset of 2 is added: 3 + 2 = 5 s.
    player.seek(3.0f);
    const double atFive = positionSeconds(player.stream);
    EXPECT_GE(atFive, 5.0);
    EXPECT_LT(atFive, 5.2);
    player.seekOffset = 0;
    player.seek(0.0f);
    EXPECT_LT(positionSeconds(player.stream), 0.2);
}

} // namespace
