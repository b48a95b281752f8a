/*
 * Sends read, seek and close on a Source to libopenmpt or libmpg123, chosen by its kind. Module
 * frames are rendered at the source's rate. MP3 frames arrive at the file's rate as interleaved
 * 16-bit stereo.
 */
#include "compat/bass/source.h"

#include <libopenmpt/libopenmpt.h>
#include <mpg123.h>

#include <cstdio>

int sourceRead(Source& source, int16_t* out, int frames)
{
    if (source.kind == SourceKind::module) {
        return static_cast<int>(openmpt_module_read_interleaved_stereo(source.module, source.rate, frames, out));
    }
    size_t done = 0;
    // 4 bytes per frame (2 channels of 2 bytes each), so 512 frames asks for 2048 bytes.
    const int result =
        mpg123_read(source.mp3, reinterpret_cast<unsigned char*>(out), static_cast<size_t>(frames) * 4, &done);
    // DONE and NEW_FORMAT still deliver bytes, so they count as reads. Any other result reads as
    // the end.
    if (result != MPG123_OK && result != MPG123_DONE && result != MPG123_NEW_FORMAT) return 0;
    return static_cast<int>(done / 4);
}

bool sourceSeek(Source& source, int64_t frame)
{
    if (source.kind == SourceKind::module) {
        // Frame to seconds, e.g. frame 88200 at rate 44100 seeks to 2.0 s.
        openmpt_module_set_position_seconds(source.module, static_cast<double>(frame) / source.rate);
        return true;
    }
    return mpg123_seek(source.mp3, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

void sourceClose(Source& source)
{
    // Closes whichever decoder is set. Nulling both pointers makes a second close do nothing.
    if (source.mp3 != nullptr) mpg123_delete(source.mp3);
    if (source.module != nullptr) openmpt_module_destroy(source.module);
    source.mp3 = nullptr;
    source.module = nullptr;
}
