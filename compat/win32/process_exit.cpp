#include "compat/win32/process.h"

#include <cstdio>
#include <cstdlib>

// Alone in its file, so a test harness can link its own and live past a fatal error.
void ExitProcess(UINT status)
{
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(status));
}
