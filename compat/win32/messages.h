#pragma once
// The thread's message queue: one FIFO of MSG. Pending SDL events join it whenever it is
// looked at (key-downs with virtual-key codes, mouse moves and buttons, window close as
// WM_CLOSE); PostMessageA appends. A mouse move arriving behind another mouse move of the same
// window replaces it, as Windows coalesces them, so a moving mouse cannot flood the queue.
// The queue holds kMessageQueueCapacity messages; when full, new messages are dropped.
#include "compat/win32/window_types.h"

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_MBUTTON = 0x0010;

constexpr int kMessageQueueCapacity = 1024;

// Never waits. Filters as on Windows: window nullptr for any, (HWND)-1 for messages without a
// window; message range 0, 0 for all.
BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
// FALSE when the queue is full.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Makes no character messages (nothing reads them); TRUE for key messages.
BOOL TranslateMessage(const MSG* message);
// Calls the procedure of the window's class; 0 for messages without a window.
LRESULT DispatchMessageA(const MSG* message);
// Nothing needs a default action here: returns 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// For the event pump: appends an input message, merging consecutive mouse moves.
void queueInputMessage(const MSG& message);
