#pragma once
// Window classes: a fixed table of registered classes, looked up by name (case-insensitive).
#include "compat/win32/window_types.h"

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// 0 when the class has no name or procedure, the name is taken, or the table is full.
ATOM RegisterClassA(const WNDCLASSA* windowClass);

// The registered class of that name; nullptr when there is none. The record stays valid.
const WNDCLASSA* findWindowClass(LPCSTR className);
