#include "platform/window_proc.h"

#include "platform/input_flags.h"

namespace {

constexpr WPARAM kSKey = 0x53;

void keyDown(HWND hwnd, WPARAM key)
{
    switch (key) {
    case VK_ESCAPE: PostMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case VK_LEFT: leftKeyPressed = 1; break;
    case VK_UP: upKeyPressed = 1; break;
    case VK_RIGHT: rightKeyPressed = 1; break;
    case kSKey: sKeyPressed = 1; break;
    default: break;
    }
}

} // namespace

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return 0;
    case WM_DESTROY: PostMessageA(hwnd, WM_CLOSE, 0, 0); return 0;
    // The window stays open: only the main loop's own Escape poll ends the production.
    case WM_CLOSE: quitRequested = 1; return 0;
    case WM_KEYDOWN: keyDown(hwnd, wParam); return 0;
    case WM_MOUSEMOVE:
        // The position is two unsigned 16-bit halves of the low 32 bits.
        mouseY = static_cast<int32_t>(static_cast<DWORD>(lParam) >> 16);
        mouseX = static_cast<int32_t>(lParam & 0xFFFF);
        return 0;
    case WM_LBUTTONDOWN: leftButtonDown = 1; return 0;
    case WM_LBUTTONUP: leftButtonDown = 0; return 0;
    case WM_RBUTTONDOWN: rightButtonDown = 1; return 0;
    case WM_RBUTTONUP: rightButtonDown = 0; return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
