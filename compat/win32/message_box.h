#pragma once
// Message boxes: always "caption: text" on standard error, plus an SDL box when a real display
// is up. The box blocks until OK, so nothing shows it under SDL's dummy or offscreen drivers.
#include "compat/win32/win_types.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;

int MessageBoxA(HWND window, LPCSTR text, LPCSTR caption, UINT type);
