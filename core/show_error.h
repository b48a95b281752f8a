#pragma once

// A message box with no owner, the text and caption and one OK button; returns once it is
// closed and does not end the process.
void showError(const char* caption, const char* text);
