/*
 * Checks the FFT requests of BASS_ChannelGetData on MP3 fixtures played on the test clock. A sine
 * placed exactly on a bin must peak there at both FFT sizes, and the call must write no more than
 * the byte count it returns. Silence, and a stream not yet played, must read as all-zero bins.
 * Unknown requests and a null buffer must fail without touching the caller's buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "compat/bass/bass.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

using BassSpectrum = BassTest;

// 1378.125 Hz is bin 64 of a 2048-point FFT at 44100 Hz, and bin 16 of a 512-point one.
TEST_F(BassSpectrum, SinePeaksInItsBinForBothSizes)
{
    const float amplitude = 0.8f;
    const std::string path = fixture::writeMp3("sine.mp3", 2.0, 44100, fixture::sine(1378.125, amplitude, 44100));
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    // Plays 0.3 s (13230 frames) first so the window the FFT reads holds the sine; before play the
    // bins read as zeros, as the next test shows.
    playFor(0.3);
    struct Case {
        DWORD flag;
        size_t bins;
        size_t peak;
    };
    for (const Case c : {Case {BASS_DATA_FFT2048, 1024, 64}, Case {BASS_DATA_FFT512, 256, 16}}) {
        SCOPED_TRACE(c.bins);
        // One extra float, preset to -1, sits past the bins as a sentinel: the call must return
        // bins * 4 bytes (4096 for the 2048-point case) and leave that float alone.
        std::vector<float> out(c.bins + 1, -1.0f);
        EXPECT_EQ(BASS_ChannelGetData(stream, out.data(), c.flag), c.bins * sizeof(float));
        EXPECT_EQ(out[c.bins], -1.0f) << "wrote past the bins";
        // The search stops at the last bin so the sentinel cannot be taken as the peak;
        // max_element gives the first of equal maxima.
        const auto peak = std::max_element(out.begin(), out.begin() + c.bins);
        EXPECT_EQ(static_cast<size_t>(peak - out.begin()), c.peak);
        // Hann window and 2|X|/N: a sine of amplitude a reads a / 2.
        EXPECT_NEAR(*peak, amplitude / 2, 0.04);
        // Four bins above the peak the Hann window's leakage must have fallen below 0.01, so the
        // tone is not smeared over its neighbours.
        EXPECT_LT(out[c.peak + 4], 0.01f);
    }
}

TEST_F(BassSpectrum, SilenceAndNothingPlayedGiveZeros)
{
    const std::string path = fixture::writeMp3("quiet.mp3", 1.0, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    std::vector<float> out(1024, -1.0f);
    // Even before play the call must succeed rather than return -1, and it must overwrite every -1
    // with 0.
    ASSERT_NE(BASS_ChannelGetData(stream, out.data(), BASS_DATA_FFT2048), static_cast<DWORD>(-1));
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.0f), 1024);

    ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    playFor(0.2);
    // Refilled with -1 so the zeros counted after the second call are freshly written.
    std::fill(out.begin(), out.end(), -1.0f);
    ASSERT_NE(BASS_ChannelGetData(stream, out.data(), BASS_DATA_FFT2048), static_cast<DWORD>(-1));
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.0f), 1024);
}

TEST_F(BassSpectrum, OtherRequestsAreRefusedWithoutWriting)
{
    const std::string path = fixture::writeMp3("quiet.mp3", 0.3, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    std::vector<float> out(1024, 3.0f);
    // A request value outside the FFT flags gives -1 with BASS_ERROR_NOTAVAIL, and a null buffer
    // gives -1 with BASS_ERROR_ILLPARAM; the buffer preset with 3.0 must come through both
    // unchanged.
    EXPECT_EQ(BASS_ChannelGetData(stream, out.data(), 0x80000001), static_cast<DWORD>(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAVAIL);
    EXPECT_EQ(BASS_ChannelGetData(stream, nullptr, BASS_DATA_FFT512), static_cast<DWORD>(-1));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
    EXPECT_EQ(std::count(out.begin(), out.end(), 3.0f), 1024);
}

} // namespace
