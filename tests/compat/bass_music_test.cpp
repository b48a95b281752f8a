/*
 * Tests module music in the BASS compatibility layer using generated module files. The tests check
 * per-channel volume queries and their error code, the length in bytes and in orders, playback
 * position at the output rate, audible FFT data, stopping at the end, and refusal of non-module
 * and missing files.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "compat/bass/bass.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

using BassMusic = BassTest;

TEST_F(BassMusic, ModuleReportsItsChannelsAndLength)
{
    const std::string path = fixture::writeModule("tune.mod", 6);
    const HMUSIC music = BASS_MusicLoad(FALSE, path.c_str(), 0, 0, BASS_MUSIC_CALCLEN | BASS_MUSIC_RAMPS, 0);
    ASSERT_NE(music, 0u);
    for (DWORD channel = 0; channel < 4; ++channel) EXPECT_EQ(BASS_MusicGetVolume(music, channel), 100u);
    // The module has four channels, so channel 4 is out of range: the call returns -1 and sets
    // ILLPARAM.
    EXPECT_EQ(BASS_MusicGetVolume(music, 4), static_cast<DWORD>(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    // 64 rows of 6 ticks of 20 ms, at the output rate of 44100 Hz.
    EXPECT_NEAR(static_cast<double>(BASS_MusicGetLength(music, TRUE)), 7.68 * 44100 * 4, 8);
    // FALSE asks for the length in orders, and the module has one.
    EXPECT_EQ(BASS_MusicGetLength(music, FALSE), 1u);
    // 176400 bytes is one second, so a frame is 4 bytes.
    EXPECT_FLOAT_EQ(BASS_ChannelBytes2Seconds(music, 44100 * 4), 1.0f);
}

TEST_F(BassMusic, ModulePlaysAtTheOutputRateAndStopsAtItsEnd)
{
    const std::string path = fixture::writeModule("short.mod", 1); // under 1.5 s
    const HMUSIC music = BASS_MusicLoad(FALSE, path.c_str(), 0, 0, BASS_MUSIC_CALCLEN, 0);
    ASSERT_NE(music, 0u);
    ASSERT_TRUE(BASS_MusicPlay(music));
    playFor(0.4);
    EXPECT_EQ(positionFrames(music), std::lround(0.4 * kOutputRate));
    float spectrum[1024];
    // FFT2048 fills 1024 floats, which is 4096 bytes.
    ASSERT_EQ(BASS_ChannelGetData(music, spectrum, BASS_DATA_FFT2048), 4096u);
    EXPECT_GT(*std::max_element(spectrum, spectrum + 1024), 0.01f) << "the note is heard";
    const QWORD length = BASS_MusicGetLength(music, TRUE);
    // Under 1.5 seconds of bytes, so the 1.3 s of play below outlasts the module.
    ASSERT_LT(length, 44100u * 4 * 3 / 2);
    playFor(1.3);
    const QWORD ended = BASS_ChannelGetPosition(music);
    EXPECT_GE(ended, length);
    playFor(0.15);
    // Playing on does not move the position, so the channel has stopped at its end.
    EXPECT_EQ(BASS_ChannelGetPosition(music), ended);
}

TEST_F(BassMusic, NonModulesAndMissingFilesAreRefused)
{
    const std::string mp3 = fixture::writeMp3("a.mp3", 0.5, 44100, fixture::silence);
    EXPECT_EQ(BASS_MusicLoad(FALSE, mp3.c_str(), 0, 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FORMAT);
    const std::string missing = fixture::tempPath("none.mod");
    EXPECT_EQ(BASS_MusicLoad(FALSE, missing.c_str(), 0, 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEOPEN);
}

} // namespace
