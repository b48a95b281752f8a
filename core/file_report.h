#pragma once
// The line that goes with a fatal message about a file: the program's file names are relative
// to the working folder, so naming the folder shows a start from the wrong place at once.

// "morvane: the <kind> "<fileName>" is missing or unreadable; looked for in the folder "<folder>""
// on standard error, where folder is the working folder, or the file's own for an absolute name.
void reportUnreadableFile(const char* kind, const char* fileName);
