/*
 * Tests FX_FrameBuffer, whose kLayerSnapshot mode keeps the screen and whose kLayerRestore mode
 * composes that copy back by its blend mode. A four-effect EffectManager chain paints the screen,
 * snapshots it, paints over it and restores. The final screen shows which of the two paints each
 * blend mode lets through. A direct render checks that the modes other than restore leave the
 * target alone.
 */
#include "effects/fx_frame_buffer.h"

#include "core/effect_manager.h"
#include "core/pixel_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// Covers the screen with one colour, standing in for the effects between snapshot and restore.
class PaintEffect final : public Effect {
public:
    uint32_t colour;
    // Fills its whole target with `colour` on every render, while update does nothing.
    PaintEffect(uint32_t colour) : Effect(512, 384), colour(colour) {}
    void update() override {}
    void render() override { target->fill(colour); }
};

TEST(FxFrameBuffer, ConstructorTakesTheIndexOnlyForARestore)
{
    struct Case {
        int mode, index, expectedIndex;
    } cases[] = {{kLayerSnapshot, 5, 0}, {kLayerRestore, 5, 5}, {2, 5, 0}, {kLayerNone, 3, 0}};
    for (const Case& c : cases) {
        FX_FrameBuffer e(8, 8, c.mode, c.index);
        EXPECT_EQ(e.layerMode, c.mode);
        EXPECT_EQ(e.layerIndex, c.expectedIndex) << c.mode;
    }
}

struct Frame {
    EffectManager manager;
    PaintEffect before {0x00402010u};
    // It is given index 7, but as a snapshot it stores 0, which is the buffer that the restore at
    // index 0 reads.
    FX_FrameBuffer snapshot {512, 384, kLayerSnapshot, 7};
    PaintEffect after {0x00300000u};
    FX_FrameBuffer restore;

    explicit Frame(int blendMode) : restore(512, 384, kLayerRestore, 0)
    {
        manager.init(512, 384);
        manager.takeStartOffset();
        for (Effect* e : {static_cast<Effect*>(&before), static_cast<Effect*>(&snapshot), static_cast<Effect*>(&after),
                          static_cast<Effect*>(&restore)}) {
            // Every effect spans 0 to 10 s, so all four are active at run(1.0).
            e->setTime(0.0f, 10.0f);
        }
        restore.setBlendMode(blendMode);
        // The expected screens hold only if the four effects run in the order they are added.
        manager.addEffect(&before);
        manager.addEffect(&snapshot);
        manager.addEffect(&after);
        manager.addEffect(&restore);
    }

    bool screenIs(uint32_t colour) const
    {
        const PixelArray& s = manager.screen;
        return std::all_of(s.pixels, s.pixels + s.count, [colour](uint32_t p) { return p == colour; });
    }
};

TEST(FxFrameBuffer, RestoreComposesTheEarlierSnapshotByBlendMode)
{
    // For subtract, the snapshot 0x402010 is taken from 0x300000 channel by channel, and every
    // channel clamps at 0. Level and none leave the later paint on screen.
    struct Case {
        int blendMode;
        uint32_t screen;
    } cases[] = {
        {kBlendCopy, 0x00402010u},     {kBlendAdd, addSaturated(0x00300000u, 0x00402010u)},
        {kBlendSubtract, 0x00000000u}, {kBlendLevel, 0x00300000u},
        {kBlendNone, 0x00300000u},
    };
    for (const Case& c : cases) {
        Frame f(c.blendMode);
        EXPECT_EQ(f.snapshot.layerIndex, 0); // the first snapshot's buffer
        // A single frame, with all four effects active.
        f.manager.run(1.0f);
        EXPECT_TRUE(f.screenIs(c.screen)) << c.blendMode << ": " << std::hex << f.manager.screen.pixels[0];
    }
}

TEST(FxFrameBuffer, SnapshotAndOtherModesDrawNothing)
{
    PixelArray screen(8, 8);
    screen.fill(0x00123456u);
    // Mode 3 is neither a snapshot nor a restore.
    for (int mode : {int {kLayerSnapshot}, int {kLayerNone}, 3}) {
        FX_FrameBuffer e(8, 8, mode, 0);
        e.setBlendMode(kBlendCopy);
        e.setTarget(&screen);
        e.render();
    }
    // No render changed the target, even with a copy blend set.
    EXPECT_EQ(screen.pixels[0], 0x00123456u);
}

} // namespace
