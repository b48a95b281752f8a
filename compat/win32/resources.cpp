/*
 * Hands out addresses of private bytes as icon, cursor and stock-object handles. Any non-null name
 * gives the same icon or cursor token.
 */
#include "compat/win32/resources.h"

namespace {

// Distinct addresses serve as tokens.
char iconToken;
char cursorToken;
char stockTokens[8];

} // namespace

HICON LoadIconA(HINSTANCE, LPCSTR name) { return name == nullptr ? nullptr : reinterpret_cast<HICON>(&iconToken); }

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name)
{
    return name == nullptr ? nullptr : reinterpret_cast<HCURSOR>(&cursorToken);
}

HGDIOBJ GetStockObject(int object)
{
    // Indices 0 to 7 each get their own address; any other index gives nullptr.
    if (object < 0 || object >= static_cast<int>(sizeof stockTokens)) return nullptr;
    return &stockTokens[object];
}
