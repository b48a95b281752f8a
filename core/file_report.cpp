/*
 * Prints the name of a file that could not be read together with the folder it was sought in.
 */
#include "core/file_report.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

void reportUnreadableFile(const char* kind, const char* fileName)
{
    namespace fs = std::filesystem;
    const fs::path path(fileName);
    std::error_code error;
    // A failed current_path sets error and yields an empty path, printed as empty quotes.
    const fs::path folder = path.is_absolute() ? path.parent_path() : fs::current_path(error);
    std::fprintf(stderr, "morvane: the %s \"%s\" is missing or unreadable; looked for in the folder \"%s\"\n", kind,
                 fileName, folder.c_str());
}
