/*
 * Reads a whole module file into memory and opens it with libopenmpt, filling a Source that
 * source.cpp later renders at the chosen rate. Every failure sets a BASS error code through
 * setError. The channel and order counts query the open module directly.
 */
#include "compat/bass/module_source.h"

#include <libopenmpt/libopenmpt.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "compat/bass/device.h"

namespace {

// Appends the file to data in 64 KiB chunks. fread returns 0 both at the end and on a read error,
// so ferror decides the result. A file that cannot be opened gives false.
bool readWholeFile(const char* fileName, std::vector<char>& data)
{
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.insert(data.end(), chunk, chunk + got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

bool openModuleSource(Source& source, const char* fileName, int rate)
{
    std::vector<char> data;
    if (!readWholeFile(fileName, data)) {
        setError(BASS_ERROR_FILEOPEN);
        return false;
    }
    // Log output is silenced. A null module means libopenmpt could not parse the bytes, which is
    // reported as a format error.
    openmpt_module* module = openmpt_module_create_from_memory2(data.data(), data.size(), openmpt_log_func_silent,
                                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (module == nullptr) {
        setError(BASS_ERROR_FORMAT);
        return false;
    }
    source.kind = SourceKind::module;
    source.module = module;
    source.rate = rate;
    const double seconds = openmpt_module_get_duration_seconds(module);
    // Length in frames is seconds times rate, e.g. 90.5 s at 44100 gives 3991050. An infinite,
    // zero or negative duration is stored as -1, meaning unknown.
    source.lengthFrames = std::isfinite(seconds) && seconds > 0.0 ? static_cast<int64_t>(seconds * rate) : -1;
    return true;
}

int moduleChannelCount(const Source& source) { return openmpt_module_get_num_channels(source.module); }

int moduleOrderCount(const Source& source) { return openmpt_module_get_num_orders(source.module); }
