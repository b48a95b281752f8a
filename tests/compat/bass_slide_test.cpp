#include <gtest/gtest.h>

#include "compat/bass/bass.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

class BassSlide : public BassTest {
protected:
    HSTREAM stream = 0;

    void SetUp() override {
        BassTest::SetUp();
        const std::string path = fixture::writeMp3("slide.mp3", 3.0, 44100, fixture::silence);
        stream = BASS_StreamCreateFile(FALSE, path.c_str(), 0, 0, 0);
        ASSERT_NE(stream, 0u);
        ASSERT_TRUE(BASS_StreamPlay(stream, FALSE, BASS_SAMPLE_LOOP));
    }
};

TEST_F(BassSlide, FadeToStopEndsTheSlideAndTheChannel) {
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, BASS_KEEP_FREQ, BASS_FADE_STOP,
                                            BASS_KEEP_PAN, 150));
    EXPECT_TRUE(BASS_ChannelIsSliding(stream));
    const auto start = std::chrono::steady_clock::now();
    while (BASS_ChannelIsSliding(stream) && secondsSince(start) < 2.0)
        sleepMs(1);
    EXPECT_NEAR(secondsSince(start), 0.15, 0.06);
    const QWORD stopped = BASS_ChannelGetPosition(stream);
    sleepMs(150);
    EXPECT_EQ(BASS_ChannelGetPosition(stream), stopped);
}

// Half the frequency plays the stream at half speed.
TEST_F(BassSlide, FrequencySetsThePlaybackSpeed) {
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, 22050, BASS_KEEP_VOLUME, BASS_KEEP_PAN, 0));
    EXPECT_FALSE(BASS_ChannelIsSliding(stream));
    const double from = positionSeconds(stream);
    const auto start = std::chrono::steady_clock::now();
    sleepMs(600);
    EXPECT_NEAR(positionSeconds(stream) - from, secondsSince(start) / 2, 0.08);
}

TEST_F(BassSlide, OutOfRangeAttributesAreRefused) {
    struct Case {
        int freq, volume, pan;
    };
    for (const Case c : {Case{0, -1, -101}, Case{BASS_FREQ_MAX + 1, -1, -101},
                         Case{-1, 101, -101}, Case{-1, -3, -101}, Case{-1, -1, 101},
                         Case{-1, -1, -102}}) {
        SCOPED_TRACE(testing::Message() << c.freq << " " << c.volume << " " << c.pan);
        EXPECT_FALSE(BASS_ChannelSlideAttributes(stream, c.freq, c.volume, c.pan, 100));
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
        EXPECT_FALSE(BASS_ChannelIsSliding(stream));
    }
}

}  // namespace
