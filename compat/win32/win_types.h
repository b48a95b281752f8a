/*
 * Handles HWND and HINSTANCE are pointers to distinct incomplete structs, so the two cannot be
 * mixed up without a cast.
 */
#pragma once
// Basic Windows types, with the widths the engine assumes.
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONG = int32_t;
using LONGLONG = int64_t;
using HRESULT = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LPCSTR = const char*;

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

#ifndef TRUE
// Defined only if no earlier header has defined TRUE.
#define TRUE 1
#define FALSE 0
#endif

// The same 64 bits can be read whole or as low and high halves.
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
