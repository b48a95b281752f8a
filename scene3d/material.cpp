/*
 * Adds a new PixelArray to the texture list, then loads the path into it.
 */
#include "scene3d/material.h"

void Material::addTexture(const char* path) { textures.add(new PixelArray())->load(path); }
