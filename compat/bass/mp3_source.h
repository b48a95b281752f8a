#pragma once
#include "compat/bass/source.h"

// Opens an MP3 file for 16-bit stereo output; prescan reads the whole file once for an exact
// length. On failure returns false with the error code set.
bool openMp3Source(Source& source, const char* fileName, bool prescan);
