/*
 * Loads an image file into this texture's own pixel buffer through the image loader.
 */
#include "core/texture.h"

#include "core/image_loader.h"

void Texture::load(const char* fileName) { loadImage(*this, fileName); }
