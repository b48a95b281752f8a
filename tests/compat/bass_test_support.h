#pragma once
// Shared pieces of the audio library tests: a started device per test on the test clock, so
// sound moves only as the test pulls it, and the same helpers for the player's tests.
#include <gtest/gtest.h>

#include <cmath>

#include "compat/bass/bass.h"
#include "compat/bass/test_clock.h"

constexpr int kOutputRate = 44100;

// Plays seconds of output on the test clock.
inline void playFor(double seconds) { pullTestOutput(static_cast<int>(std::lround(seconds * kOutputRate))); }

// Plays in steps of stepSeconds until seconds have passed, calling check after each step.
template <class Check>
inline void playInSteps(double seconds, double stepSeconds, Check check)
{
    const long steps = std::lround(seconds / stepSeconds);
    long pulled = 0;
    for (long i = 1; i <= steps; ++i) {
        const long upTo = std::lround(static_cast<double>(i) * stepSeconds * kOutputRate);
        pullTestOutput(static_cast<int>(upTo - pulled));
        pulled = upTo;
        check();
    }
}

// The device on the test clock for every test of the fixture; the library is freed after it.
class TestClockTest : public ::testing::Test {
protected:
    void SetUp() override { useTestClock(true); }
    void TearDown() override
    {
        BASS_Free();
        useTestClock(false);
    }
};

class BassTest : public TestClockTest {
protected:
    void SetUp() override
    {
        TestClockTest::SetUp();
        ASSERT_TRUE(BASS_Init(1, kOutputRate, 0, nullptr, nullptr));
    }
};

inline double positionSeconds(DWORD channel)
{
    return BASS_ChannelBytes2Seconds(channel, BASS_ChannelGetPosition(channel));
}

inline int64_t positionFrames(DWORD channel) { return static_cast<int64_t>(BASS_ChannelGetPosition(channel) / 4); }
