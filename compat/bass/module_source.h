#pragma once
#include "compat/bass/source.h"

// Loads a module file to be rendered at rate. On failure returns false with the error code
// set.
bool openModuleSource(Source& source, const char* fileName, int rate);
int moduleChannelCount(const Source& source);
int moduleOrderCount(const Source& source);
