#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "compat/bass/bass.h"
#include "platform/music_player.h"
#include "tests/compat/bass_test_support.h"
#include "tests/compat/mp3_fixture.h"

namespace {

class MusicLoad : public TestClockTest {
protected:
    MusicPlayer player;
};

// The audio device cannot start: the message under "Bass error!" and status 1.
TEST(MusicLoadDeathTest, NoAudioDeviceEndsTheProcess)
{
    const std::string path = fixture::writeMp3("music.mp3", 0.3, 44100, fixture::silence);
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            MusicPlayer player;
            player.loadStream(path.c_str());
        },
        testing::ExitedWithCode(1), "Bass error!: Error\\(3\\): Can't initialize device");
}

TEST(MusicLoadDeathTest, UnplayableFileForModuleOrStreamEndsTheProcess)
{
    const std::string path = fixture::tempPath("noise.bin");
    ASSERT_TRUE(fixture::writeFile(path, std::vector<unsigned char>(3000, 0x11)));
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            MusicPlayer player;
            player.loadModuleOrStream(path.c_str());
        },
        testing::ExitedWithCode(1), "noise\\.bin(.|\n)*Bass error!: Error\\(6\\): Can't play the file");
}

// A missing music file is named with the folder it was looked for in, and the process ends
// with status 1: without its music the production has no clock.
TEST(MusicLoadDeathTest, MissingFileIsNamedAndEndsTheProcess)
{
    // A fixed folder, which need not exist: a re-run child would make another temporary one.
    const std::string folder = testing::TempDir() + "morvane_music_names";
    const std::string path = folder + "/vesk_test2.mp3";
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            MusicPlayer player;
            player.loadStream(path.c_str());
        },
        testing::ExitedWithCode(1),
        "morvane: the music \"" + folder + "/vesk_test2\\.mp3\" is missing or unreadable; looked for in the folder \"" +
            folder + "\"\nMusic file not loaded: " + folder + "/vesk_test2\\.mp3\n$");
}

TEST_F(MusicLoad, ModulePlaysThroughItsOwnChannel)
{
    const std::string path = fixture::writeModule("tune.mod", 6);
    player.loadModuleOrStream(path.c_str());
    ASSERT_NE(player.module, 0u);
    EXPECT_EQ(player.stream, 0u);
    EXPECT_EQ(player.channelCount, 4);
    EXPECT_EQ(player.length, BASS_MusicGetLength(player.module, TRUE));
    EXPECT_GT(player.length, 0u);
    player.play();
    player.enableMusicClock(2.0f);
    playFor(0.3);
    EXPECT_NEAR(player.getTime(77.0f), 0.3, 1.0 / kOutputRate);
    // The 512-point request reads the stream only, which a module player has not.
    float out[256];
    EXPECT_EQ(player.getFFT(out), static_cast<DWORD>(-1));
}

TEST_F(MusicLoad, ModuleOrStreamTakesAnMp3AsAStream)
{
    const std::string path = fixture::writeMp3("music.mp3", 1.0, 44100, fixture::silence);
    player.loadModuleOrStream(path.c_str());
    ASSERT_NE(player.stream, 0u);
    EXPECT_EQ(player.module, 0u);
    EXPECT_EQ(player.channelCount, 0);
    EXPECT_EQ(player.length, 44100u * 4);
    player.play();
    float out[256];
    EXPECT_EQ(player.getFFT(out), 256 * sizeof(float));
}

// Pitch down, then fade to silence, then the library is released. The slides and the pause
// between them follow the wall clock, so this runs on the sound device: at least 0.3 s of pause
// and 0.2 s of fade, and no more than a loaded machine could stretch that to.
TEST(MusicFadeOut, FadeOutSlidesThenFreesTheLibrary)
{
    const std::string path = fixture::writeMp3("music.mp3", 2.0, 44100, fixture::silence);
    MusicPlayer player;
    player.loadStream(path.c_str());
    ASSERT_NE(player.stream, 0u);
    player.play();
    player.setVolume(80);
    const auto start = std::chrono::steady_clock::now();
    player.close();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 10.0);
    EXPECT_EQ(BASS_ChannelGetPosition(player.stream), static_cast<QWORD>(-1));
    EXPECT_FALSE(BASS_Free());
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
}

} // namespace
