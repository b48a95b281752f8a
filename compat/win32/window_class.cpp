#include "compat/win32/window_class.h"

#include <strings.h>

#include <cstring>

namespace {

constexpr int kMaxClasses = 16;
constexpr size_t kMaxNameLength = 255;

struct RegisteredClass {
    WNDCLASSA record;
    char name[kMaxNameLength + 1];
};

RegisteredClass classes[kMaxClasses];
int classCount = 0;

} // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass)
{
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->lpfnWndProc == nullptr)
        return 0;
    if (std::strlen(windowClass->lpszClassName) > kMaxNameLength) return 0;
    if (findWindowClass(windowClass->lpszClassName) != nullptr || classCount == kMaxClasses) return 0;
    // The caller's name string may not outlive the class, so the table keeps its own copy.
    RegisteredClass& slot = classes[classCount++];
    std::strcpy(slot.name, windowClass->lpszClassName);
    slot.record = *windowClass;
    slot.record.lpszClassName = slot.name;
    // Atoms of registered classes start at 0xC000 on Windows; ours follow that.
    return static_cast<ATOM>(0xC000 + classCount - 1);
}

const WNDCLASSA* findWindowClass(LPCSTR className)
{
    if (className == nullptr) return nullptr;
    for (int i = 0; i < classCount; ++i)
        if (strcasecmp(classes[i].name, className) == 0) return &classes[i].record;
    return nullptr;
}
