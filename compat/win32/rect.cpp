/*
 * Stores the four edges as given, without ordering them; a null rect fails.
 */
#include "compat/win32/rect.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr) return FALSE;
    *rect = RECT {left, top, right, bottom};
    return TRUE;
}
