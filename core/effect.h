#pragma once
// The base of every visual effect: its activity window, the frame's time, the buffer it draws
// into, its blend mode, its layer settings and images, and the parameter mix-ins.
#include "core/effect_functions.h"
#include "core/frame_size.h"
#include "core/linear_interpolator.h"
#include "core/pixel_array.h"

#include <cstdint>
#include <vector>

class TextureList;

// Values of Effect::blendMode; each effect reads the subset it supports.
enum EffectBlendMode : int {
    kBlendNone = -1,
    kBlendCopy = 0,
    kBlendAdd = 1,
    kBlendSubtract = 2,
    kBlendLevel = 3,
};

// Values of Effect::kind: a tag some effects set; nothing reads it.
enum EffectKind : int {
    kKindFill = 0,
    kKindImage = 2,
    kKindSprite = 11,
};

// Effect::renderModeOverride when the 3D scene's meshes keep their own render modes.
constexpr int kNoRenderModeOverride = -999;

// Values of Effect::layerMode, the frame runner's step before render.
enum EffectLayerMode : int {
    kLayerNone = -1,
    kLayerSnapshot = 0,
    kLayerRestore = 1,
};

class Effect : public PixelArray, public EffectFunctions {
public:
    int layerIndex = 0;
    int layerMode = kLayerNone;
    uint32_t* layerPixels = nullptr; // width x height, owned
    PixelArray* texture = nullptr;
    TextureList* imageSequence = nullptr;
    PixelArray** textures = nullptr; // owned, as are the images
    int textureCount = 0;
    bool randomCrop = false;
    int renderModeOverride = kNoRenderModeOverride;
    float speed = 0.0f;
    float buildRate = 0.5f;
    float parameter = 0.0f;
    PixelArray* target = nullptr;
    float currentTime = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    int kind = 0;
    int blendMode = kBlendNone;
    float localTime = 0.0f;
    std::vector<LinearInterpolator<float>> timeKeys;

    Effect(int width, int height);
    // Not virtual: effects are never destroyed through a pointer to Effect.
    ~Effect();

    // Sets the level from the blend keys at currentTime; overrides call it first.
    virtual void update() = 0;
    virtual void render() = 0;

    void setTime(float start, float end)
    {
        startTime = start;
        endTime = end;
    }
    // Stores t even when inactive, so currentTime always follows the frame.
    bool isActive(float t)
    {
        currentTime = t;
        return startTime <= t && t < endTime;
    }
    void setLocalTime(float t) { localTime = t; }
    void setKind(int k) { kind = k; }
    int getKind() const { return kind; }
    void setBlendMode(int mode) { blendMode = mode; }
    int getBlendMode() const { return blendMode; }
    void setTexture(PixelArray* t) { texture = t; }
    void setImageSequence(TextureList* list) { imageSequence = list; }
    void setTarget(PixelArray* t) { target = t; }

    // Copies 512 x 384 pixels of the buffer into layerPixels, fewer when either holds fewer.
    void restoreLayer(const PixelArray* buffer);
    void addTimeKey(LinearInterpolator<float> key) { timeKeys.push_back(key); }
    // A missing or undecodable file ends the process with "Texture file not found!".
    void addTexture(const char* fileName);
};
