// File streams.
#include "compat/bass/bass.h"
#include "compat/bass/channel.h"
#include "compat/bass/device.h"
#include "compat/bass/mp3_source.h"

// Only an MP3 file read from disk is accepted, and BASS_STREAM_PRESCAN is passed on to the
// decoder.
HSTREAM BASS_StreamCreateFile(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags)
{
    if (!device().open) {
        setError(BASS_ERROR_INIT);
        return 0;
    }
    if (mem || offset != 0 || length != 0) {
        setError(BASS_ERROR_NOTAVAIL);
        return 0;
    }
    if (file == nullptr) {
        setError(BASS_ERROR_FILEOPEN);
        return 0;
    }
    Channel* channel = new Channel;
    if (!openMp3Source(channel->source, static_cast<const char*>(file), (flags & BASS_STREAM_PRESCAN) != 0)) {
        delete channel;
        return 0;
    }
    channel->flags = flags;
    // A stream plays at the file's own rate, and mixChannel steps through its frames by freq over
    // the output rate.
    channel->freq = static_cast<float>(channel->source.rate);
    return registerChannel(channel);
}

QWORD BASS_StreamGetLength(HSTREAM handle)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, SourceKind::mp3);
    if (channel == nullptr) return static_cast<QWORD>(-1);
    // A negative length means the decoder does not know the stream's length.
    if (channel->source.lengthFrames < 0) {
        setError(BASS_ERROR_NOTAVAIL);
        return static_cast<QWORD>(-1);
    }
    setError(BASS_OK);
    return static_cast<QWORD>(channel->source.lengthFrames) * 4;
}

BOOL BASS_StreamPlay(HSTREAM handle, BOOL flush, DWORD flags)
{
    DeviceLock lock;
    Channel* channel = findChannel(handle, SourceKind::mp3);
    if (channel == nullptr) return FALSE;
    // The loop flag is reset on every play, so playing without BASS_SAMPLE_LOOP turns looping off.
    channel->loop = (flags & BASS_SAMPLE_LOOP) != 0;
    // flush rewinds to the start; otherwise a stopped stream resumes where it was, and an ended
    // one restarts.
    return startChannel(*channel, flush != 0);
}

BOOL BASS_StreamFree(HSTREAM handle) { return freeChannel(handle, SourceKind::mp3); }
