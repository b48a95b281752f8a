#pragma once
// Every DirectDraw stand-in at once.
#include "compat/ddraw/clipper.h"
#include "compat/ddraw/ddraw_types.h"
#include "compat/ddraw/direct_draw.h"
#include "compat/ddraw/surface.h"
