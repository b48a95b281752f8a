// Spectrum of what a channel plays.
#include "compat/bass/bass.h"
#include "compat/bass/channel.h"
#include "compat/bass/device.h"
#include "compat/bass/spectrum.h"

DWORD BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle);
    if (channel == nullptr) return static_cast<DWORD>(-1);
    int size = 0;
    if (length == BASS_DATA_FFT2048)
        size = 2048;
    else if (length == BASS_DATA_FFT512)
        size = 512;
    // Any other length value is refused with BASS_ERROR_NOTAVAIL, and a null buffer with
    // BASS_ERROR_ILLPARAM.
    if (size == 0 || buffer == nullptr) {
        setError(size == 0 ? BASS_ERROR_NOTAVAIL : BASS_ERROR_ILLPARAM);
        return static_cast<DWORD>(-1);
    }
    computeSpectrum(channel->history, kHistorySize, channel->historyPos, size, static_cast<float*>(buffer));
    setError(BASS_OK);
    // The result is half the FFT size in floats: 4096 bytes for 2048, and 1024 bytes for 512.
    return static_cast<DWORD>(size / 2 * sizeof(float));
}
