/*
 * Reference counting for a clipper, which deletes itself at zero, and the window it names. Blt
 * uses that window in place of the DirectDraw object's window.
 */
#include "compat/ddraw/clipper.h"

ULONG IDirectDrawClipper::AddRef() { return ++references; }

ULONG IDirectDrawClipper::Release()
{
    ULONG left = --references;
    if (left == 0) delete this;
    return left;
}

HRESULT IDirectDrawClipper::SetHWnd(DWORD flags, HWND target)
{
    // Only flags of zero are accepted, and the window is then replaced without a check.
    if (flags != 0) return DDERR_INVALIDPARAMS;
    window = target;
    return DD_OK;
}
