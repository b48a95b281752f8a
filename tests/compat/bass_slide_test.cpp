#include <gtest/gtest.h>

#include "compat/bass/bass.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

class BassSlide : public BassTest {
protected:
    HSTREAM stream = 0;

    void SetUp() override
    {
        BassTest::SetUp();
        const std::string path = fixture::writeMp3("slide.mp3", 3.0, 44100, fixture::silence);
        stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
        ASSERT_NE(stream, 0u);
        ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    }
};

// The slide runs on the clock the output moves: still sliding a millisecond before its time,
// done and stopped at it.
TEST_F(BassSlide, FadeToStopEndsTheSlideAndTheChannel)
{
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, BASS_KEEP_FREQ, BASS_FADE_STOP, BASS_KEEP_PAN, 150));
    EXPECT_TRUE(BASS_ChannelIsSliding(stream));
    playFor(0.149);
    EXPECT_TRUE(BASS_ChannelIsSliding(stream));
    EXPECT_EQ(positionFrames(stream), std::lround(0.149 * kOutputRate));
    playFor(0.001);
    EXPECT_FALSE(BASS_ChannelIsSliding(stream));
    const QWORD stopped = BASS_ChannelGetPosition(stream);
    playFor(0.15);
    EXPECT_EQ(BASS_ChannelGetPosition(stream), stopped);
}

// Half the frequency plays the stream at half speed.
TEST_F(BassSlide, FrequencySetsThePlaybackSpeed)
{
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, 22050, BASS_KEEP_VOLUME, BASS_KEEP_PAN, 0));
    EXPECT_FALSE(BASS_ChannelIsSliding(stream));
    const int64_t from = positionFrames(stream);
    playFor(0.6);
    EXPECT_NEAR(static_cast<double>(positionFrames(stream) - from), 0.3 * kOutputRate, 1);
}

// A frequency slide moves linearly on the output's clock: from 44100 to 22050 over 1 s, the
// first half second runs at a mean speed of 0.875 and plays 0.4375 s of the stream.
TEST_F(BassSlide, FrequencySlideFollowsTheOutputClock)
{
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, 22050, BASS_KEEP_VOLUME, BASS_KEEP_PAN, 1000));
    playInSteps(0.5, 0.001, [] {});
    EXPECT_NEAR(positionSeconds(stream), 0.4375, 0.002);
    EXPECT_TRUE(BASS_ChannelIsSliding(stream));
}

TEST_F(BassSlide, OutOfRangeAttributesAreRefused)
{
    struct Case {
        int freq, volume, pan;
    };
    for (const Case c : {Case {0, -1, -101}, Case {BASS_FREQ_MAX + 1, -1, -101}, Case {-1, 101, -101},
                         Case {-1, -3, -101}, Case {-1, -1, 101}, Case {-1, -1, -102}}) {
        SCOPED_TRACE(testing::Message() << c.freq << " " << c.volume << " " << c.pan);
        EXPECT_FALSE(BASS_ChannelSlideAttributes(stream, c.freq, c.volume, c.pan, 100));
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
        EXPECT_FALSE(BASS_ChannelIsSliding(stream));
    }
}

} // namespace
