#pragma once
// Shared pieces of the audio library tests: a started device per test and polling helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "compat/bass/bass.h"

class BassTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr)); }
    void TearDown() override { BASS_Free(); }
};

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double positionSeconds(DWORD channel) {
    return BASS_ChannelBytes2Seconds(channel, BASS_ChannelGetPosition(channel));
}
