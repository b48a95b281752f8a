/*
 * Declares SetRect, which fills a RECT from four edges.
 */
#pragma once
#include "compat/win32/window_types.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
