#include "compat/bass/bass.h"
#include "core/effect_manager.h"
#include "core/frame_buffers.h"
#include "platform/music_player.h"
#include "tests/compat/mp3_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FillEffect final : public Effect {
public:
    FillEffect() : Effect(512, 384) { setTime(0.0f, 10.0f); }
    void update() override { Effect::update(); }
    void render() override { target->fill(0x00445566); }
};

bool spectrumIs(float (*value)(int))
{
    for (int i = 0; i < kFftBins; ++i)
        if (fftBuffer[i] != value(i)) return false;
    return true;
}

float marker(int i) { return static_cast<float>(i) + 0.5f; }
float silent(int) { return 0.0f; }

// Through the manager's spectrum source, the player captures 1024 bins from its stream, or from
// its module while the stream is 0. The channels hold silence, so a capture writes zeros; a
// handle the library does not know fails and leaves the marker, so each case shows which
// handle was read. The frame is drawn either way.
TEST(EffectManagerMusic, CaptureReadsTheStreamOrElseTheModule)
{
    ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr));
    const std::string mp3 = fixture::writeMp3("capture.mp3", 0.5, 44100, fixture::silence);
    const HSTREAM stream = BASS_StreamCreateFile(FALSE, mp3.c_str(), 0, 0, 0);
    const HMUSIC module = BASS_MusicLoad(FALSE, fixture::writeModule("capture.mod", 6).c_str(), 0, 0, 0, 0);
    const HSTREAM gone = BASS_StreamCreateFile(FALSE, mp3.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    ASSERT_NE(module, 0u);
    ASSERT_TRUE(BASS_StreamFree(gone));
    const struct {
        HSTREAM stream;
        HMUSIC module;
        bool captured;
    } cases[] = {
        {stream, gone, true},
        {gone, module, false},
        {0, module, true},
        {0, 0, false},
    };
    for (const auto& c : cases) {
        MusicPlayer player;
        player.stream = c.stream;
        player.module = c.module;
        FillEffect effect;
        EffectManager manager;
        manager.init(512, 384);
        manager.takeStartOffset();
        manager.addEffect(&effect);
        manager.spectrumSource = &player;
        for (int i = 0; i < kFftBins; ++i) fftBuffer[i] = marker(i);

        manager.run(1.0f);

        EXPECT_TRUE(spectrumIs(c.captured ? silent : marker)) << c.stream << " " << c.module;
        EXPECT_TRUE(std::all_of(manager.screen.pixels, manager.screen.pixels + manager.screen.count,
                                [](uint32_t p) { return p == 0x00445566; }));
    }
    BASS_Free();
}

} // namespace
