#include "core/effect.h"

#include "core/image_loader.h"
#include "core/pixel_fill_blend.h"

#include <algorithm>

Effect::Effect(int width, int height) : PixelArray(width, height)
{
    // Zeroed so that a restore effect whose layer never arrives composes black, not garbage.
    if (count > 0) layerPixels = new uint32_t[count]();
}

Effect::~Effect()
{
    delete[] layerPixels;
    for (int i = 0; i < textureCount; ++i) delete textures[i];
    delete[] textures;
}

void Effect::update()
{
    forActiveKeys(blendKeys, currentTime, [this](int level) { setValue(level); });
}

void Effect::restoreLayer(const PixelArray* buffer)
{
    if (buffer == nullptr) return;
    // The copy is fixed at the layer size; clamp it so a smaller buffer or effect is not overrun.
    const int n = std::min({kFramePixels, buffer->count, count});
    copyPixels(layerPixels, buffer->pixels, n);
}

void Effect::addTexture(const char* fileName)
{
    PixelArray** grown = new PixelArray*[textureCount + 1];
    std::copy(textures, textures + textureCount, grown);
    delete[] textures;
    textures = grown;
    textures[textureCount] = new PixelArray();
    loadImage(*textures[textureCount], fileName);
    ++textureCount;
}
