#pragma once
#include "compat/win32/win_types.h"

void Sleep(DWORD milliseconds);
// Ends the process at once with the given status; standard streams are flushed first.
[[noreturn]] void ExitProcess(UINT status);
