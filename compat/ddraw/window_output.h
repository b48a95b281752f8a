#pragma once
// Puts part of an off-screen surface on the DirectDraw object's window and presents it.
#include "compat/ddraw/ddraw_types.h"

struct DirectDrawObject;
struct IDirectDrawSurface7;

// `from` lies inside the source; `to` is in window (or logical) coordinates, clipped by SDL.
HRESULT showOnWindow(DirectDrawObject& object, const IDirectDrawSurface7& source, const RECT& from, const RECT& to);
