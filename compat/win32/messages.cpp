/*
 * Keeps the queue in a fixed ring: count messages starting at head. PeekMessageA pumps SDL events
 * into it, then returns the first matching message and removes it if asked. tailIsInputMove
 * records whether the last entry is a mouse move that the next move of the same window may
 * overwrite.
 */
#include "compat/win32/messages.h"

#include <SDL.h>

#include "compat/win32/event_pump.h"
#include "compat/win32/window_handle.h"

namespace {

// A ring, so that queueing and taking messages never allocates.
MSG ring[kMessageQueueCapacity];
int head = 0;
int count = 0;
// Cleared whenever anything else takes the tail, so a move merges only with a move directly before
// it.
bool tailIsInputMove = false;

// Index 0 is the oldest message. For example, head 1020 and index 6 map to slot 1026 mod 1024 = 2.
MSG& at(int index) { return ring[(head + index) % kMessageQueueCapacity]; }

bool append(const MSG& message)
{
    // When full, the new message is dropped; count never exceeds the capacity.
    if (count == kMessageQueueCapacity) return false;
    at(count++) = message;
    return true;
}

void removeAt(int index)
{
    // After a removal at the tail, the older message becomes the tail and may not be a move.
    if (index == count - 1) tailIsInputMove = false;
    // Entries older than the removed one shift up by one, then head advances, so the order is
    // kept.
    for (int i = index; i > 0; --i) at(i) = at(i - 1);
    head = (head + 1) % kMessageQueueCapacity;
    --count;
}

bool matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax)
{
    // (HWND)-1 selects only messages posted without a window.
    if (window == reinterpret_cast<HWND>(-1)) {
        if (message.hwnd != nullptr) return false;
    } else if (window != nullptr && message.hwnd != window) {
        return false;
    }
    return (filterMin == 0 && filterMax == 0) || (message.message >= filterMin && message.message <= filterMax);
}

} // namespace

void queueInputMessage(const MSG& message)
{
    bool isMove = message.message == WM_MOUSEMOVE;
    // Overwriting in place keeps the first move's place in the queue but takes the newest
    // coordinates and time.
    if (isMove && tailIsInputMove && count > 0 && at(count - 1).hwnd == message.hwnd) {
        at(count - 1) = message;
        return;
    }
    // A dropped move leaves the flag false, so the next move tries to append again.
    tailIsInputMove = append(message) && isMove;
}

BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    // Pumping happens even for a null output, so events still reach the queue.
    pumpEvents();
    if (message == nullptr) return FALSE;
    for (int i = 0; i < count; ++i) {
        if (!matches(at(i), window, filterMin, filterMax)) continue;
        *message = at(i);
        if (removeFlags & PM_REMOVE) removeAt(i);
        return TRUE;
    }
    return FALSE;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!append(MSG {window, message, wParam, lParam, SDL_GetTicks(), POINT {0, 0}})) return FALSE;
    // Without this, a following mouse move would overwrite the posted message.
    tailIsInputMove = false;
    return TRUE;
}

BOOL TranslateMessage(const MSG* message)
{
    return (message != nullptr && (message->message == WM_KEYDOWN || message->message == WM_KEYUP)) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* message)
{
    // Messages without a window, or windows without a class, are not dispatched.
    if (message == nullptr || message->hwnd == nullptr || message->hwnd->windowClass == nullptr) return 0;
    return message->hwnd->windowClass->lpfnWndProc(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }
