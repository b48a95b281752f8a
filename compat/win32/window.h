#pragma once
// Windows over SDL. The client area is the size asked for: the frame metrics are 0 and the
// decorations are the window manager's. A style without a caption (WS_POPUP) is borderless.
// Windows are made hidden unless WS_VISIBLE is given, as on Windows.
#include "compat/win32/window_types.h"

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// nullptr when the class is unknown, SDL video cannot start (no display) or WM_CREATE answers -1.
// The class's procedure receives WM_CREATE with lParam 0 before this returns.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter);
// Nonzero when the window was visible before the call.
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL GetClientRect(HWND window, RECT* rect);
