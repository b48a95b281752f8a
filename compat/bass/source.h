#pragma once
// A decoder behind a channel: an MP3 file (libmpg123) or a module (libopenmpt). Both deliver
// interleaved 16-bit stereo frames at the source's own rate.
#include <cstdint>

struct mpg123_handle_struct;
struct openmpt_module;

enum class SourceKind { mp3, module };

struct Source {
    SourceKind kind = SourceKind::mp3;
    mpg123_handle_struct* mp3 = nullptr;
    openmpt_module* module = nullptr;
    int rate = 0;
    int64_t lengthFrames = -1; // -1 when unknown
};

// Frames read into out (2 * frames int16); 0 at the end or on a decoding error.
int sourceRead(Source& source, int16_t* out, int frames);
bool sourceSeek(Source& source, int64_t frame);
void sourceClose(Source& source);
