/*
 * Drives EffectManager's frame runner with RecordingEffect, which logs each update and render into
 * a shared list, and checks the manager's other services. Most tests use a fixture that inits a
 * 512x384 screen, sets the end time to 122 and takes the start offset, so run(t) uses t itself as
 * the time. The tests cover run order and active windows, snapshot and restore layer buffers,
 * depth-buffer clearing, one spectrum capture per frame, the clock before and after the offset is
 * taken, index guards on the effect and buffer lists, and Timer.
 */
#include "core/effect_manager.h"
#include "core/frame_buffers.h"
#include "core/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

bool allPixels(const PixelArray& a, uint32_t colour)
{
    // Checks only the first count pixels, which is the whole array for the arrays used here.
    return std::all_of(a.pixels, a.pixels + a.count, [colour](uint32_t p) { return p == colour; });
}

bool zBufferCleared()
{
    // Compares raw bits, so only the exact cleared value matches: the value
    // DepthBufferIsClearedBeforeEveryFrame reads back as 2147483648.0f. The -1.0 and 0.5 that
    // render writes do not match.
    return std::all_of(zBuffer, zBuffer + kZBufferSize, [](float z) {
        uint32_t bits;
        std::memcpy(&bits, &z, sizeof bits);
        return bits == 0x4F000000u;
    });
}

// Logs what the frame runner does to it. render paints the target with its colour, scribbles
// into the depth buffer and drops the target, so a later update shows whether it was set again.
class RecordingEffect final : public Effect {
public:
    // Not owned. Every RecordingEffect in a test appends to the same list, so the log shows the
    // order across effects.
    std::vector<std::string>* log;
    std::string name;
    uint32_t colour;
    // Records whether the whole depth buffer held the cleared value when update ran.
    bool zClearedAtUpdate = false;

    // Sized 512x384, the same as the fixture's screen and the layer buffers, so a restore fills
    // the effect's whole layer.
    RecordingEffect(std::vector<std::string>* log, std::string name, uint32_t colour, float start, float end)
        : Effect(512, 384), log(log), name(std::move(name)), colour(colour)
    {
        setTime(start, end);
    }

    void update() override
    {
        Effect::update();
        zClearedAtUpdate = zBufferCleared();
        // The suffix shows whether the manager had already given a target when update ran. The
        // tests expect plain "update", so the target is set between update and render.
        log->push_back(name + (target == nullptr ? " update" : " update with target"));
    }

    void render() override
    {
        log->push_back(name + " render");
        // Logs the first restored layer pixel, which shows what the restore copied in before this
        // render.
        if (layerMode == kLayerRestore) log->push_back(name + " layer " + hex(layerPixels[0]));
        target->fill(colour);
        // Writes at both ends of the depth buffer, so zBufferCleared can tell whether the next
        // clear covered all of it.
        zBuffer[0] = -1.0f;
        zBuffer[kZBufferSize - 1] = 0.5f;
        // Dropping the target means the next update logs a target only if the manager sets one
        // again.
        target = nullptr;
    }

    static std::string hex(uint32_t v)
    {
        // 11 bytes hold "0x", eight hex digits and the terminating NUL.
        char text[11];
        std::snprintf(text, sizeof text, "0x%08X", v);
        return text;
    }
};

class EffectManagerTest : public testing::Test {
protected:
    EffectManager manager;
    std::vector<std::string> log;

    void SetUp() override
    {
        manager.init(512, 384);
        manager.setEndTime(122.0f);
        manager.takeStartOffset();
    }

    // A layerMode of -1 means no layer step. The tests use 0 for a snapshot and 1 for a restore.
    RecordingEffect& add(const char* name, uint32_t colour, float start, float end, int layerMode = -1)
    {
        // The fixture keeps the effects alive because the manager holds them only by pointer.
        owned.push_back(std::make_unique<RecordingEffect>(&log, name, colour, start, end));
        owned.back()->layerMode = layerMode;
        manager.addEffect(owned.back().get());
        return *owned.back();
    }

private:
    std::vector<std::unique_ptr<RecordingEffect>> owned;
};

TEST_F(EffectManagerTest, InitFillsScreenWith000000FF)
{
    EXPECT_EQ(manager.screen.width, 512);
    EXPECT_EQ(manager.screen.height, 384);
    // 512 x 384 = 196608.
    EXPECT_EQ(manager.screen.count, 196608);
    EXPECT_TRUE(allPixels(manager.screen, 0x000000FF));
}

TEST_F(EffectManagerTest, ActiveEffectsRunInInsertionOrderUpdatingBeforeTarget)
{
    add("A", 0x11, 0.0f, 10.0f);
    // Starts at 5, so it is inactive at both 2 and 3 and never appears in the log.
    add("idle", 0x22, 5.0f, 10.0f);
    add("B", 0x33, 1.0f, 10.0f);
    manager.run(2.0f);
    manager.run(3.0f);
    const std::vector<std::string> frame = {"A update", "A render", "B update", "B render"};
    std::vector<std::string> twoFrames = frame;
    twoFrames.insert(twoFrames.end(), frame.begin(), frame.end());
    EXPECT_EQ(log, twoFrames);
    EXPECT_TRUE(allPixels(manager.screen, 0x33)); // B drew last
}

TEST_F(EffectManagerTest, EveryEffectGetsTheFrameTimeActiveOrNot)
{
    RecordingEffect& e = add("E", 0x11, 2.0f, 5.0f);
    // 4.999 is inside [2, 5) and 5.0 is not. currentTime is still set at every time.
    for (float t : {1.0f, 2.0f, 4.999f, 5.0f, 6.0f}) {
        log.clear();
        manager.run(t);
        EXPECT_EQ(e.currentTime, t);
        EXPECT_EQ(!log.empty(), t >= 2.0f && t < 5.0f) << "at " << t;
    }
}

TEST_F(EffectManagerTest, SnapshotEffectGetsBufferZeroOthersNone)
{
    add("none", 0, 0.0f, 1.0f, -1);
    add("restore", 0, 0.0f, 1.0f, 1);
    // Effects with mode -1 or 1 get no buffer. Only a snapshot adds one, in the next index.
    EXPECT_EQ(manager.getBufferCount(), 0);
    RecordingEffect& snap = add("snap", 0, 0.0f, 1.0f, 0);
    ASSERT_EQ(manager.getBufferCount(), 1);
    EXPECT_EQ(snap.layerIndex, 0);
    const PixelArray* buffer = manager.getBuffer(0);
    EXPECT_EQ(buffer->width, 512);
    EXPECT_EQ(buffer->height, 384);
    // A new buffer starts with the screen's initial 0x000000FF.
    EXPECT_TRUE(allPixels(*buffer, 0x000000FF));
    EXPECT_EQ(add("snap2", 0, 0.0f, 1.0f, 0).layerIndex, 1);
}

TEST(EffectManager, LayerBuffersAre512x384WhateverTheScreen)
{
    EffectManager manager;
    // A screen unlike 512x384 shows that the buffer size does not follow the screen.
    manager.init(64, 48);
    const PixelArray* buffer = manager.addBuffer();
    EXPECT_EQ(buffer->width, 512);
    EXPECT_EQ(buffer->height, 384);
    EXPECT_EQ(manager.getBuffer(0), buffer);
    // Indexes past the end, and negative ones, give nullptr.
    EXPECT_EQ(manager.getBuffer(1), nullptr);
    EXPECT_EQ(manager.getBuffer(-1), nullptr);
}

TEST_F(EffectManagerTest, SnapshotTakesScreenBeforeItsEffectDrawsAndRestoreCopiesIt)
{
    add("paint", 0x11, 0.0f, 10.0f);
    add("snap", 0x22, 0.0f, 10.0f, 0);
    RecordingEffect& restore = add("restore", 0x33, 0.0f, 10.0f, 1);
    // Points the restore at the buffer the snapshot fills.
    restore.layerIndex = 0;
    manager.run(1.0f);
    // The snapshot copied the screen after paint drew 0x11 and before its own 0x22.
    EXPECT_TRUE(allPixels(*manager.getBuffer(0), 0x11));
    EXPECT_TRUE(std::all_of(restore.layerPixels, restore.layerPixels + 196608, [](uint32_t p) { return p == 0x11; }));
    // Entries 0 to 4 are paint's and snap's update and render, then restore's update. Entry 6
    // shows the layer was already copied when render ran.
    EXPECT_EQ(log[5], "restore render");
    EXPECT_EQ(log[6], "restore layer 0x00000011");
    EXPECT_TRUE(allPixels(manager.screen, 0x33));
}

TEST_F(EffectManagerTest, LayerIndexNamingNoBufferDoesNothing)
{
    RecordingEffect& snap = add("snap", 0x22, 0.0f, 10.0f, 0);
    RecordingEffect& restore = add("restore", 0x33, 0.0f, 10.0f, 1);
    std::fill(restore.layerPixels, restore.layerPixels + restore.count, 0xABCDEF01u);
    // Only buffer 0 exists, so -1, 1 and 1000 each name no buffer. Neither the snapshot nor the
    // restore acts, though both effects still render.
    for (int index : {-1, 1, 1000}) {
        snap.layerIndex = index;
        restore.layerIndex = index;
        manager.run(1.0f);
        EXPECT_TRUE(allPixels(*manager.getBuffer(0), 0x000000FF)) << "index " << index;
        EXPECT_EQ(restore.layerPixels[0], 0xABCDEF01u) << "index " << index;
    }
    EXPECT_TRUE(allPixels(manager.screen, 0x33));
}

TEST_F(EffectManagerTest, DepthBufferIsClearedBeforeEveryFrame)
{
    RecordingEffect& e = add("E", 0x11, 0.0f, 10.0f);
    // Filling with 3.0 first shows that clearing happens before the first frame's update.
    std::fill(zBuffer, zBuffer + kZBufferSize, 3.0f);
    manager.run(1.0f);
    EXPECT_TRUE(e.zClearedAtUpdate);
    e.zClearedAtUpdate = false;
    ASSERT_FALSE(zBufferCleared()); // the first frame's render wrote into it
    manager.run(2.0f);
    EXPECT_TRUE(e.zClearedAtUpdate);
    // The cleared value, read back as a float.
    EXPECT_EQ(zBuffer[1], 2147483648.0f);
}

TEST_F(EffectManagerTest, FrameWithNoActiveEffectKeepsPreviousPicture)
{
    // The effect is active on [0, 1), so run(1.0) has nothing to draw.
    add("E", 0x00123456, 0.0f, 1.0f);
    manager.run(0.5f);
    manager.screen.pixels[7] = 0x00ABCDEF;
    // run returns the screen without clearing it, so the edit to pixel 7 survives.
    EXPECT_EQ(manager.run(1.0f), &manager.screen);
    EXPECT_EQ(manager.screen.pixels[7], 0x00ABCDEFu);
    manager.screen.pixels[7] = 0x00123456;
    EXPECT_TRUE(allPixels(manager.screen, 0x00123456));
}

TEST(EffectManager, RunUsesOwnClockUntilStartOffsetIsTaken)
{
    std::vector<std::string> log;
    // The window from -1000 to 1000 keeps the effect active at any time this test produces.
    RecordingEffect e(&log, "E", 0x11, -1000.0f, 1000.0f);
    EffectManager manager;
    manager.init(512, 384);
    manager.setStartOffset(100.0f);
    manager.addEffect(&e);

    // Before the offset is taken, run ignores its argument and reads the manager's own clock.
    // Effects get that time plus the 100-second offset.
    manager.run(5.0f);
    EXPECT_GE(manager.getTime(), 0.0f);
    EXPECT_LT(manager.getTime(), 60.0f);
    EXPECT_EQ(e.currentTime, manager.getTime() + 100.0f);

    // Taking the offset returns it. From then on run uses its argument as the time, negative
    // values included.
    EXPECT_EQ(manager.takeStartOffset(), 100.0f);
    manager.run(5.0f);
    EXPECT_EQ(manager.getTime(), 5.0f);
    EXPECT_EQ(e.currentTime, 5.0f);
    manager.run(-3.25f);
    EXPECT_EQ(manager.getTime(), -3.25f);
}

TEST(EffectManager, IsRunningOnHalfOpenWindow)
{
    EffectManager manager;
    manager.setEndTime(122.0f);
    const struct {
        float t;
        bool running;
    } cases[] = {{0.0f, true}, {121.99f, true}, {122.0f, false}, {-0.001f, false}};
    for (const auto& c : cases) {
        manager.setTime(c.t);
        EXPECT_EQ(manager.isRunning(), c.running) << "at " << c.t;
    }
}

// Each capture fills the spectrum with its own count and is logged, so the log shows when the
// frame captures and the buffer shows where the capture went.
class CountingSpectrum final : public SpectrumSource {
public:
    std::vector<std::string>* log;
    int captures = 0;

    explicit CountingSpectrum(std::vector<std::string>* log) : log(log) {}

    void captureSpectrum(float* out) override
    {
        ++captures;
        log->push_back("capture");
        // Fills with the running count, so the spectrum shows which capture last wrote it.
        std::fill(out, out + kFftBins, static_cast<float>(captures));
    }
};

// One capture per frame into the shared spectrum, before any effect animates; without a source
// the spectrum is kept and the frame still draws.
TEST(EffectManager, SpectrumIsCapturedOncePerFrameBeforeTheEffects)
{
    std::vector<std::string> log;
    RecordingEffect e(&log, "E", 0x44, 0.0f, 10.0f);
    EffectManager manager;
    manager.init(512, 384);
    manager.takeStartOffset();
    manager.addEffect(&e);
    // A spectrum that varies by bin shows whether a frame without a source leaves it untouched.
    for (int i = 0; i < kFftBins; ++i) fftBuffer[i] = static_cast<float>(i) * 0.25f;
    ASSERT_EQ(manager.spectrumSource, nullptr);
    manager.run(1.0f);
    for (int i = 0; i < kFftBins; ++i) ASSERT_EQ(fftBuffer[i], static_cast<float>(i) * 0.25f) << i;
    EXPECT_TRUE(allPixels(manager.screen, 0x44));

    CountingSpectrum source(&log);
    manager.spectrumSource = &source;
    log.clear();
    manager.run(2.0f);
    manager.run(3.0f);
    const std::vector<std::string> expected = {"capture", "E update", "E render", "capture", "E update", "E render"};
    EXPECT_EQ(log, expected);
    // The second frame's capture, count 2, overwrote the first.
    EXPECT_TRUE(std::all_of(fftBuffer, fftBuffer + kFftBins, [](float v) { return v == 2.0f; }));
}

TEST(EffectManager, UnscheduledListOperationsGuardTheirIndex)
{
    std::vector<std::string> log;
    RecordingEffect e(&log, "E", 0, 0.0f, 1.0f);
    EffectManager manager;
    // Growing the list's storage adds no effect.
    manager.growEffectList();
    EXPECT_EQ(manager.getEffectCount(), 0);
    manager.addEffect(&e);
    EXPECT_EQ(manager.getEffectCount(), 1);
    EXPECT_EQ(manager.getEffect(0), &e);
    EXPECT_EQ(manager.getEffect(1), nullptr);
    EXPECT_EQ(manager.getEffect(-1), nullptr);

    PixelArray source(512, 384);
    source.fill(0x00FF00FF);
    // With no buffer at index 0 the copy is skipped.
    manager.copyToBuffer(0, source); // no buffer yet: nothing
    manager.addBuffer();
    manager.copyToBuffer(0, source);
    EXPECT_TRUE(allPixels(*manager.getBuffer(0), 0x00FF00FF));
    PixelArray replacement(512, 384);
    // Index 3 is past the end, so nothing is stored and the count stays 1.
    manager.setBuffer(3, &replacement);
    EXPECT_EQ(manager.getBufferCount(), 1);
    // Index 0 exists, so the manager now holds the replacement pointer itself.
    manager.setBuffer(0, &replacement);
    EXPECT_EQ(manager.getBuffer(0), &replacement);
}

TEST(Timer, StartsAtZeroAndCountsElapsedSeconds)
{
    Timer timer;
    EXPECT_EQ(timer.getTime(), 0.0f);
    EXPECT_EQ(timer.frequency, 1000000000);
    timer.update();
    const float first = timer.getTime();
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 60.0f);
    timer.update();
    EXPECT_GE(timer.getTime(), first);
    EXPECT_GE(timer.currentCount, timer.startCount);
    // setTime overrides the time measured from counts.
    timer.setTime(7.5f);
    EXPECT_EQ(timer.getTime(), 7.5f);
}

// Both report the run-time library's processor time at the moment of the call.
TEST(Timer, MarkClockAndProcessorClockReadTheProcessorTime)
{
    Timer timer;
    EXPECT_EQ(timer.getTime(), 0.0f);
    const clock_t before = std::clock();
    timer.markClock();
    const clock_t viaFunction = processorClock();
    const clock_t after = std::clock();
    // Bracketing with std::clock places both readings at the moment of their call.
    EXPECT_GE(timer.markedClock, before);
    EXPECT_LE(timer.markedClock, viaFunction);
    EXPECT_LE(viaFunction, after);
}

} // namespace
