/*
 * Opens an MP3 file through libmpg123 and fixes its output to 16-bit stereo, so sourceRead can
 * count 4 bytes per frame. It records the file's own rate and length in the Source. The library is
 * initialised once per process, on first use. Each failure after the handle is made deletes the
 * handle and sets a BASS error code.
 */
#include "compat/bass/mp3_source.h"

#include <mpg123.h>

#include "compat/bass/device.h"

namespace {

bool libraryReady()
{
    // The static local runs mpg123_init once and caches the result, so a failed init makes every
    // later open fail with BASS_ERROR_DRIVER.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Every rate, always 16-bit stereo: mono files are doubled by the decoder.
void allowStereo16(mpg123_handle* handle)
{
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    // Every format is cleared first, so each supported rate ends up allowing only signed 16-bit
    // stereo.
    mpg123_format_none(handle);
    for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

// Shared exit for the failures that follow mpg123_new: frees the handle, records code and returns
// false for the caller to pass on.
bool fail(mpg123_handle* handle, int code)
{
    mpg123_delete(handle);
    setError(code);
    return false;
}

} // namespace

bool openMp3Source(Source& source, const char* fileName, bool prescan)
{
    if (!libraryReady()) {
        setError(BASS_ERROR_DRIVER);
        return false;
    }
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) {
        setError(BASS_ERROR_MEM);
        return false;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    allowStereo16(handle);
    if (mpg123_open(handle, fileName) != MPG123_OK) return fail(handle, BASS_ERROR_FILEOPEN);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        return fail(handle, BASS_ERROR_FORMAT);
    // Without the scan, mpg123_length may return an estimate. With it, the whole file is read once
    // for an exact count.
    if (prescan && mpg123_scan(handle) != MPG123_OK) return fail(handle, BASS_ERROR_FORMAT);
    const off_t length = mpg123_length(handle);
    source.kind = SourceKind::mp3;
    source.mp3 = handle;
    source.rate = static_cast<int>(rate);
    // mpg123_length counts samples per channel, which is frames. A zero or negative result is
    // stored as -1, meaning unknown.
    source.lengthFrames = length > 0 ? static_cast<int64_t>(length) : -1;
    return true;
}
