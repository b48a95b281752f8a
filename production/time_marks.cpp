/*
 * Keeps one file handle for the marks: empty truncates the file, open appends to it, and write
 * does nothing while open has failed.
 */
#include "production/time_marks.h"

void TimeMarks::empty()
{
    if (std::FILE* f = std::fopen(fileName, "w")) std::fclose(f);
}

void TimeMarks::open()
{
    file = std::fopen(fileName, "a+");
    if (file == nullptr) std::fprintf(stderr, "Cannot open %s: time marks will not be recorded\n", fileName);
}

void TimeMarks::write(float seconds)
{
    if (file == nullptr) return;
    std::fprintf(file, "%.2f\n", static_cast<double>(seconds));
    std::fflush(file);
}
