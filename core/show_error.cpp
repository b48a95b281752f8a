/*
 * Shows an error through the platform's MessageBoxA.
 */
#include "core/show_error.h"

#include "compat/win32/message_box.h"

// MessageBoxA takes the text before the caption, the reverse of showError.
void showError(const char* caption, const char* text) { MessageBoxA(nullptr, text, caption, MB_OK); }
