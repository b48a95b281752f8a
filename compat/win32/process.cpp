/*
 * Sleep blocks the calling thread. ExitProcess flushes all C output streams, then ends through
 * _Exit, skipping atexit handlers and destructors.
 */
#include "compat/win32/process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ExitProcess(UINT status)
{
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(status));
}
