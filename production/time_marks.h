#pragma once
// The authors' time marks: "synch.txt" holds the marks of the last run only, one "%.2f" line
// each. Every mark is flushed as it is written, so a killed process loses none.
#include <cstdio>

struct TimeMarks {
    const char* fileName = "synch.txt";
    std::FILE* file = nullptr;

    // Creates the file or truncates it to zero length.
    void empty();
    // Opens the file for appending; when that fails, marks are skipped and one line says so.
    void open();
    void write(float seconds);
};
