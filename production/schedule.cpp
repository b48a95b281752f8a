/*
 * Builds the production's timeline: effects numbered 1 to 75 in the trailing comments, each with a
 * time window in seconds on the music clock. Rows binds the manager and the image lists, and its
 * helpers build the common kinds of effect. buildSchedule calls the scene functions in a fixed
 * order, and since addition order is drawing order, moving a row or a function changes what covers
 * what.
 */
#include "production/schedule.h"

#include "core/frame_size.h"
#include "effects/fx_contrast.h"
#include "effects/fx_fill_color.h"
#include "effects/fx_grid_expander.h"
#include "effects/fx_image.h"
#include "effects/fx_noise.h"
#include "effects/fx_parallax.h"
#include "effects/fx_radial_blur.h"
#include "effects/fx_sprite.h"
#include "effects/fx_vlines.h"
#include "scene3d/fx_3ds.h"

namespace {

// The nearest floats to 2 kPi and 4 kPi.
constexpr float kTwoPi = 6.2831855f;
constexpr float kFourPi = 12.566371f;

using IntKey = LinearInterpolator<int>;
using FloatKey = LinearInterpolator<float>;
using ColorKey = LinearInterpolator<Color>;
using Vector2Key = LinearInterpolator<Vector2>;
using Vector3Key = LinearInterpolator<Vector3>;

// Appends each effect once it is complete; the order of the calls is the drawing order.
struct Rows {
    // Both are references to the caller's objects, so a Rows must not outlive the manager or the
    // lists.
    EffectManager& manager;
    const ImageLists& images;

    // Needs lists[list] to be non-null, which holds for 1 to 11 once loadImageLists has run.
    PixelArray* image(int list, int index) const { return images.lists[list]->get(index); }

    // The window is set before addEffect, so the effect enters the manager already timed.
    void add(Effect* effect, float start, float end)
    {
        effect->setTime(start, end);
        manager.addEffect(effect);
    }

    // colour is a packed value handed to setRGB as it stands.
    void fill(int mode, float start, float end, int colour)
    {
        FX_FillColor* e = new FX_FillColor(kFrameWidth, kFrameHeight, mode);
        e->setRGB(colour);
        add(e, start, end);
    }

    // A flash: a fill whose colour fades from one packed colour to another over its window.
    void fade(int mode, float start, float end, int from, int to)
    {
        FX_FillColor* e = new FX_FillColor(kFrameWidth, kFrameHeight, mode);
        // The key's window equals the effect's, so the colour reaches `to` exactly as the effect
        // ends. Row 55 goes from 0xFF0000 to 0x000000 over 74.0 to 74.5.
        e->addColorKey(ColorKey(Color(from), Color(to), start, end));
        add(e, start, end);
    }

    // Not added here, so the caller can set keys and options before calling add.
    FX_Image* still(int list, int index, int blendMode)
    {
        FX_Image* e = new FX_Image(kFrameWidth, kFrameHeight, nullptr);
        e->setTexture(image(list, index));
        e->setBlendMode(blendMode);
        return e;
    }

    // The whole list is given as a flip-book rather than one texture.
    void sequence(int list, int blendMode, float start, float end)
    {
        FX_Image* e = new FX_Image(kFrameWidth, kFrameHeight, nullptr);
        e->setBlendMode(blendMode);
        e->setImageSequence(images.lists[list]);
        add(e, start, end);
    }

    // An image that fades in over [start, start + half) and out over the following half.
    void fadeInOut(int list, int index, float start, float half, float end)
    {
        FX_Image* e = still(list, index, kBlendLevel);
        // Greeting 1 (86.5, half 0.5) fades in over 86.5 to 87.0 and out over 87.0 to 87.5, which
        // is also its end.
        e->addBlendKey(IntKey(0, 255, start, start + half));
        e->addBlendKey(IntKey(255, 0, start + half, start + 2 * half));
        add(e, start, end);
    }

    void overlay(int list, int index, float start, float end)
    {
        // A fixed level of 255 with no keys.
        FX_Image* e = still(list, index, kBlendLevel);
        e->setValue(255);
        add(e, start, end);
    }

    void noise(int flags, float start, float end) { add(new FX_Noise(kFrameWidth, kFrameHeight, flags), start, end); }

    void radialBlur(float start, float end) { add(new FX_RadialBlur(kFrameWidth, kFrameHeight, 0, 0.05f), start, end); }
};

// Covers 0 to 36.5 s; the spiky scene turns from 0 to kTwoPi on each axis over that whole window.
void openingScene(Rows& rows)
{
    rows.fill(kBlendCopy, 15.1f, 36.5f, 0x000000);    // 1
    rows.radialBlur(14.0f, 36.5f);                    // 2
    rows.fill(kBlendSubtract, 0.0f, 14.0f, 0x0F0F0A); // 3

    FX_3ds* spiky = new FX_3ds(kFrameWidth, kFrameHeight, "data/scene/spiky/spiky.3ds"); // 4
    spiky->renderModeOverride = kRenderTexturedMetal;
    spiky->addPositionKey(Vector3Key(Vector3(0, 0, 0), Vector3(0, 0, 0), 0.0f, 36.5f));
    spiky->addRotationKey(Vector3Key(Vector3(0, 0, 0), Vector3(kTwoPi, kTwoPi, kTwoPi), 0.0f, 36.5f));
    rows.add(spiky, 0.0f, 36.5f);

    FX_Noise* burst = new FX_Noise(kFrameWidth, kFrameHeight, kNoiseRowJitter); // 5
    // The level rises 0 to 64 over 1.0 to 1.75, falls back by 2.5, then runs from 32 to 0 over 2.5
    // to 3.0.
    burst->addNoiseKey(IntKey(0, 64, 1.0f, 1.75f));
    burst->addNoiseKey(IntKey(64, 0, 1.75f, 2.5f));
    burst->addNoiseKey(IntKey(32, 0, 2.5f, 3.0f));
    rows.add(burst, 1.0f, 3.0f);

    FX_Noise* grain = new FX_Noise(kFrameWidth, kFrameHeight, kNoiseGreyRows); // 6
    grain->setBlendMode(kBlendAdd);
    grain->setRGB(0x666666);
    grain->setLevel(1);
    grain->setRange(255);
    // The float just above 14.7, not the one nearest to it.
    rows.add(grain, 2.25f, 14.700001f);
}

void middleScenes(Rows& rows)
{
    rows.add(new FX_3ds(kFrameWidth, kFrameHeight, "data/dromvik/demo013.3ds"), 36.5f, 53.6f); // 7

    FX_3ds* acti = new FX_3ds(kFrameWidth, kFrameHeight, "data/dromvik/acti2.3ds"); // 8
    acti->speed = 2;
    // The interpolated value runs 56 to 58 over each key's window: once in a zero-length window at
    // 59.0, three times in quarter-second steps over 61.25 to 62.0, then 64.5 to 66.5 three times
    // in 0.2 s steps over 66.5 to 67.1.
    acti->addTimeKey(FloatKey(56, 58, 59.0f, 59.0f));
    acti->addTimeKey(FloatKey(56, 58, 61.25f, 61.5f));
    acti->addTimeKey(FloatKey(56, 58, 61.5f, 61.75f));
    acti->addTimeKey(FloatKey(56, 58, 61.75f, 62.0f));
    acti->addTimeKey(FloatKey(64.5f, 66.5f, 66.5f, 66.7f));
    acti->addTimeKey(FloatKey(64.5f, 66.5f, 66.7f, 66.9f));
    acti->addTimeKey(FloatKey(64.5f, 66.5f, 66.9f, 67.1f));
    rows.add(acti, 53.6f, 68.4f);

    rows.fill(kBlendCopy, 68.4f, 84.3f, 0x000000); // 9

    FX_3ds* cube = new FX_3ds(kFrameWidth, kFrameHeight, "data/scene/cube2/cube2.3ds"); // 10
    cube->renderModeOverride = kRenderTexturedMetal;
    // The cube comes in from z -1024 to -192 in half a second, goes back out over 70.8 to 71.1,
    // then returns to -150 by 71.4.
    cube->addPositionKey(Vector3Key(Vector3(0, 0, -1024), Vector3(0, 0, -192), 68.4f, 68.9f));
    cube->addPositionKey(Vector3Key(Vector3(0, 0, -192), Vector3(0, 0, -1024), 70.8f, 71.1f));
    cube->addPositionKey(Vector3Key(Vector3(0, 0, -1024), Vector3(0, 0, -150), 71.1f, 71.4f));
    cube->addRotationKey(Vector3Key(Vector3(0, 0, 0), Vector3(kFourPi, kFourPi, kFourPi), 68.4f, 84.3f));
    cube->addRotationKey(Vector3Key(Vector3(0, 0, 0), Vector3(kFourPi, 0, 0), 74.0f, 84.3f));
    cube->addRotationKey(Vector3Key(Vector3(0, 0, 0), Vector3(kFourPi, -kFourPi, -kFourPi), 76.5f, 80.5f));
    cube->addRotationKey(Vector3Key(Vector3(0, 0, 0), Vector3(-kFourPi, kFourPi, -kFourPi), 80.5f, 84.3f));
    rows.add(cube, 68.4f, 84.3f);

    rows.radialBlur(53.6f, 84.3f);                                                               // 11
    rows.add(new FX_3ds(kFrameWidth, kFrameHeight, "data/dromvik/templom2.3ds"), 99.6f, 116.1f); // 12

    // Subtracts list 8, index 0 (masksi3.png), cropped at random.
    FX_Image* mask = rows.still(kImagesMasks, 0, kBlendSubtract); // 13
    mask->randomCrop = true;
    rows.add(mask, 99.6f, 116.1f);

    rows.radialBlur(99.6f, 116.1f);             // 14
    rows.noise(kNoiseBandWobble, 61.6f, 62.4f); // 15
    rows.noise(kNoiseBandWobble, 69.1f, 67.1f); // 16: ends before it starts, never drawn
    rows.noise(kNoiseBandWobble, 76.5f, 77.9f); // 17

    FX_GridExpander* grid = new FX_GridExpander(kFrameWidth, kFrameHeight, kGridTunnel); // 18
    grid->setBlendMode(kBlendCopy);
    grid->setTexture(rows.image(kImagesMisc, 0));
    // The second position and angle keys start at 98.5, inside the first pair's 84.3 to 99.6
    // window.
    grid->addPositionKey(Vector3Key(Vector3(0, 180, 0), Vector3(0, -180, 60000), 84.3f, 99.6f));
    grid->addAngleKey(Vector3Key(Vector3(-90, 0, 0), Vector3(0, 0, -1000), 84.3f, 99.6f));
    grid->addPositionKey(Vector3Key(Vector3(0, 10, 0), Vector3(0, -10, 6000), 98.5f, 99.6f));
    grid->addAngleKey(Vector3Key(Vector3(-70, 0, 0), Vector3(0, 0, -650), 98.5f, 99.6f));
    rows.add(grid, 84.3f, 99.6f);
}

// Pairs of flip-books: one subtracted, then one added.
void imageSequences(Rows& rows)
{
    // The two ends are kept apart because one pair differs: {70.75, 71.5, 71.0} subtracts until
    // 71.5 but adds only until 71.0.
    struct Pair {
        float start, subtractEnd, addEnd;
    };
    constexpr Pair pairs[] = {
        {59.66f, 60.25f, 60.25f}, // 19, 20
        {61.66f, 62.25f, 62.25f}, // 21, 22
        {65.2f, 68.4f, 68.4f},    // 23, 24
        {68.9f, 70.0f, 70.0f},    // 25, 26
        {70.75f, 71.5f, 71.0f},   // 27, 28
    };
    for (const Pair& p : pairs) {
        rows.sequence(kImagesNoise3, kBlendSubtract, p.start, p.subtractEnd);
        rows.sequence(kImagesNoise1, kBlendAdd, p.start, p.addEnd);
    }
    rows.noise(kNoiseBandWobble, 71.7f, 72.5f);                 // 29
    rows.sequence(kImagesNoise3, kBlendSubtract, 72.5f, 84.3f); // 30
    rows.sequence(kImagesNoise1, kBlendAdd, 72.5f, 84.3f);      // 31
    // This one adds list 3 rather than subtracting it.
    rows.sequence(kImagesNoise3, kBlendAdd, 102.5f, 103.25f);   // 32
}

void spritesAndBars(Rows& rows)
{
    FX_Sprite* scroll2 = new FX_Sprite(kFrameWidth, kFrameHeight, rows.image(kImagesMisc, 7), kSpriteAddLevel); // 33
    scroll2->setValue(255);
    scroll2->addBlendKey(IntKey(0, 255, 41.0f, 43.0f));
    scroll2->addBlendKey(IntKey(255, 0, 52.0f, 54.0f));
    // The movement key spans 38.1 to 69.6, but the sprite is drawn only from 41 to 54, fading in
    // over 41 to 43 and out over 52 to 54.
    scroll2->addKey2D(Vector2Key(Vector2(0, 0), Vector2(0, -300), 38.1f, 69.6f));
    rows.add(scroll2, 41.0f, 54.0f);

    FX_Sprite* scroll = new FX_Sprite(kFrameWidth, kFrameHeight, rows.image(kImagesMisc, 8), kSpriteAddLevel); // 34
    scroll->setValue(255);
    // Moves from y 384 to -300 across its whole window, 99.6 to 120.
    scroll->addKey2D(Vector2Key(Vector2(0, 384), Vector2(0, -300), 99.6f, 120.0f));
    rows.add(scroll, 99.6f, 120.0f);

    // The two parallax flags are combined with bitwise or.
    rows.add(new FX_Parallax(kFrameWidth, kFrameHeight, kParallaxRows | kParallaxRandomSpeed), 84.3f, 99.6f); // 35
    rows.add(new FX_VLines(kFrameWidth, kFrameHeight), 90.0f, 97.6f);                                         // 36

    FX_Noise* burst = new FX_Noise(kFrameWidth, kFrameHeight, kNoiseRowJitter); // 37
    // Each of the three keys starts high and falls to 0: 92, then 44, then 64.
    burst->addNoiseKey(IntKey(92, 0, 56.1f, 56.7f));
    burst->addNoiseKey(IntKey(44, 0, 56.7f, 57.2f));
    burst->addNoiseKey(IntKey(64, 0, 57.2f, 58.3f));
    rows.add(burst, 56.1f, 58.3f);
}

void greetingsAndOverlays(Rows& rows)
{
    // Greeting 0 has finished fading by 85.75 but keeps its window until 99.0.
    rows.fadeInOut(kImagesGreetings, 0, 84.75f, 0.5f, 99.0f); // 38
    // Each window lasts 1.0 s and the windows start 1.75 s apart, so the half-second fade in and
    // fade out fill each one exactly; they use greetings 1 to 6.
    constexpr float greetStarts[] = {86.5f, 88.25f, 90.0f, 91.75f, 93.5f, 95.25f};
    constexpr float greetEnds[] = {87.5f, 89.25f, 91.0f, 92.75f, 94.5f, 96.25f};
    for (int i = 0; i < 6; ++i) // 39 to 44
        rows.fadeInOut(kImagesGreetings, i + 1, greetStarts[i], 0.5f, greetEnds[i]);

    // over1.png covers the whole production.
    rows.overlay(kImagesOverlays, 5, 0.0f, 122.0f); // 45

    FX_Image* twe = rows.still(kImagesTextPlates, 2, kBlendLevel); // 46
    twe->setValue(255);
    // Fades in over 4 to 5 and out over 8 to 9, inside the window 4 to 9.
    twe->addBlendKey(IntKey(0, 255, 4.0f, 5.0f));
    twe->addBlendKey(IntKey(255, 0, 8.0f, 9.0f));
    rows.add(twe, 4.0f, 9.0f);

    FX_Image* two = rows.still(kImagesTextPlates, 3, kBlendLevel); // 47
    two->setValue(255);
    two->addBlendKey(IntKey(0, 255, 11.0f, 12.0f));
    two->addBlendKey(IntKey(255, 0, 15.0f, 16.0f));
    rows.add(two, 11.0f, 16.0f);

    FX_Image* three = rows.still(kImagesTextPlates, 0, kBlendLevel); // 48
    three->setValue(255);
    // Has only a fade-out key; with setValue(255) the plate starts at full level from 15.1.
    three->addBlendKey(IntKey(255, 0, 20.1f, 21.1f));
    rows.add(three, 15.1f, 21.1f);

    FX_Image* four = rows.still(kImagesTextPlates, 1, kBlendLevel); // 49
    four->setValue(255);
    four->addBlendKey(IntKey(255, 0, 35.1f, 36.5f));
    rows.add(four, 30.5f, 36.5f);

    rows.overlay(kImagesOverlays, 6, 40.25f, 42.0f); // 50
    rows.overlay(kImagesOverlays, 7, 41.2f, 42.75f); // 51
    rows.overlay(kImagesOverlays, 8, 45.8f, 49.2f);  // 52
    rows.overlay(kImagesOverlays, 9, 46.6f, 50.1f);  // 53
}

void flashes(Rows& rows)
{
    FX_FillColor* red = new FX_FillColor(kFrameWidth, kFrameHeight, kBlendAdd); // 54
    constexpr float redKeys[][2] = {{40.25f, 40.75f}, {41.2f, 42.0f}, {42.0f, 42.5f}, {42.7f, 43.0f}, {45.8f, 46.25f},
                                    {46.6f, 47.1f},   {49.2f, 50.0f}, {50.1f, 50.5f}, {50.75f, 51.0f}};
    // A single effect carries all nine red flashes, each fading from 0x993333 to black within its
    // own key window.
    for (const auto& k : redKeys) red->addColorKey(ColorKey(Color(0x993333), Color(0x000000), k[0], k[1]));
    rows.add(red, 40.25f, 51.0f);

    rows.fade(kBlendAdd, 74.0f, 74.5f, 0xFF0000, 0x000000); // 55
    // Added before the end credits, so the credits draw on top of this black.
    rows.fill(kBlendCopy, 116.1f, 122.0f, 0x000000);        // 56

    FX_Image* credits = rows.still(kImagesEndCredits, 0, kBlendLevel); // 57
    credits->addBlendKey(IntKey(0, 255, 116.5f, 118.5f));
    credits->addBlendKey(IntKey(255, 0, 120.0f, 122.0f));
    rows.add(credits, 116.5f, 122.0f);

    rows.fade(kBlendSubtract, 115.1f, 116.1f, 0x000000, 0xFFFFFF); // 58
    constexpr float white[][2] = {{15.1f, 16.1f}, {30.5f, 31.5f}, {38.1f, 40.1f}, {53.6f, 54.6f},   {61.25f, 62.75f},
                                  {68.9f, 69.9f}, {71.5f, 72.5f}, {79.0f, 80.0f}, {99.75f, 100.75f}};
    for (const auto& w : white) // 59 to 67
        rows.fade(kBlendAdd, w[0], w[1], 0xFFFFFF, 0x000000);
    rows.fade(kBlendAdd, 100.2f, 101.2f, 0xFFFF6F, 0x000000); // 68
    rows.fade(kBlendAdd, 102.1f, 103.1f, 0xFFFFFF, 0x000000); // 69
}

void finish(Rows& rows)
{
    // Five boundaries give four back-to-back windows: image i uses cuts[i] to cuts[i + 1], so
    // iyf.png shows from 37.1 to 37.3.
    constexpr float cuts[] = {37.1f, 37.3f, 37.4f, 37.7f, 38.0f};
    for (int i = 0; i < 4; ++i) // 70 to 73
        rows.add(rows.still(kImagesMisc, 9 + i, kBlendCopy), cuts[i], cuts[i + 1]);

    FX_Contrast* contrast = new FX_Contrast(kFrameWidth, kFrameHeight); // 74
    // 0.5 stays fixed over the whole production.
    contrast->parameter = 0.5f;
    rows.add(contrast, 0.0f, 122.0f);

    // Added last, so the subtracted interlace veil is drawn over everything else.
    rows.add(rows.still(kImagesOverlays, 0, kBlendSubtract), 0.0f, 122.0f); // 75
}

} // namespace

// Rows holds references only, so manager and images must outlive the effects' construction; the
// order of these calls is the drawing order.
void buildSchedule(EffectManager& manager, const ImageLists& images)
{
    Rows rows {manager, images};
    openingScene(rows);
    middleScenes(rows);
    imageSequences(rows);
    spritesAndBars(rows);
    greetingsAndOverlays(rows);
    flashes(rows);
    finish(rows);
}
