#pragma once
// Image files into pixel buffers through the image library.
#include "compat/corona/corona.h"

class PixelArray;

// The library's image for the file converted to pixelFormat, or none; shows no message.
CorImage* openImage(const char* fileName, int pixelFormat, int fileFormat);
// Loads the file into an empty buffer. A missing or undecodable file is named with the folder
// it was looked for in, then shows "Texture file not found!" under "Error" and ends the process
// with status 1.
void loadImage(PixelArray& into, const char* fileName);
