#include "core/effect_manager.h"
#include "core/frame_buffers.h"
#include "platform/music_player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FillEffect final : public Effect {
public:
    FillEffect() : Effect(512, 384) { setTime(0.0f, 10.0f); }
    void update() override { Effect::update(); }
    void render() override { target->fill(0x00445566); }
};

// A player whose music never loaded has neither stream nor module; with no audio device
// started the capture fails and the frame goes on.
TEST(EffectManagerMusic, FailedSpectrumCaptureKeepsBufferAndFrameDraws)
{
    MusicPlayer player;
    ASSERT_EQ(player.stream, 0u);
    ASSERT_EQ(player.module, 0u);
    FillEffect effect;
    EffectManager manager;
    manager.init(512, 384);
    manager.takeStartOffset();
    manager.addEffect(&effect);
    manager.musicPlayer = &player;
    for (int i = 0; i < kFftBins; ++i) fftBuffer[i] = static_cast<float>(i) + 0.5f;

    manager.run(1.0f);

    for (int i = 0; i < kFftBins; ++i) ASSERT_EQ(fftBuffer[i], static_cast<float>(i) + 0.5f) << i;
    EXPECT_TRUE(std::all_of(manager.screen.pixels, manager.screen.pixels + manager.screen.count,
        [](uint32_t p) { return p == 0x00445566; }));
}

} // namespace
