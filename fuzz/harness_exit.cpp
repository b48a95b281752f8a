// Replaces the library's ExitProcess in the fuzz harnesses: a fatal error (a missing texture
// map) ends one input instead of the whole run. The program keeps its own.
#include "fuzz/harness_exit.h"
#include "compat/win32/process.h"

#include <cstdio>

void ExitProcess(UINT status)
{
    std::fflush(nullptr);
    throw HarnessExit {static_cast<int>(status)};
}
