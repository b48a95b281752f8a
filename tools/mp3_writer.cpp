/*
 * Encodes interleaved stereo samples to MP3 in memory with libmp3lame, then writes the bytes to
 * the file in one go. The encoder is closed before the file is opened, whether encoding succeeded
 * or failed.
 */
#include "tools/mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>

namespace tools {

namespace {

lame_t openEncoder(int rate)
{
    lame_t gf = lame_init();
    if (!gf) return nullptr;
    lame_set_in_samplerate(gf, rate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_brate(gf, 128);
    lame_set_quality(gf, 7);
    // No Xing/Info frame: it would be a silent frame that only a later rewrite fills.
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return nullptr;
    }
    return gf;
}

bool encode(lame_t gf, const std::vector<int16_t>& samples, std::vector<unsigned char>& out)
{
    constexpr size_t block = 8192; // frames per call
    // Holds the worst-case output for one call of block frames plus LAME's margin, so no call runs
    // out of room.
    std::vector<unsigned char> buffer(block * 5 / 4 + 7200);
    // An odd trailing sample is dropped; empty input skips the loop, and only the flush writes.
    const size_t frames = samples.size() / 2;
    for (size_t at = 0; at < frames; at += block) {
        const int n = static_cast<int>(std::min(block, frames - at));
        int bytes = lame_encode_buffer_interleaved(gf, const_cast<short*>(samples.data() + 2 * at), n, buffer.data(),
                                                   static_cast<int>(buffer.size()));
        if (bytes < 0) return false;
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    }
    // The flush emits the frames LAME still holds; without it the tail of the music is lost.
    int bytes = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
    if (bytes < 0) return false;
    out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    return true;
}

} // namespace

bool writeMp3(const std::string& path, const std::vector<int16_t>& samples, int rate)
{
    lame_t gf = openEncoder(rate);
    if (!gf) return false;
    std::vector<unsigned char> mp3;
    const bool encoded = encode(gf, samples, mp3);
    lame_close(gf);
    if (!encoded) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(mp3.data(), 1, mp3.size(), f) == mp3.size();
    // fclose is checked too, since buffered bytes may only fail to write there.
    return std::fclose(f) == 0 && ok;
}

} // namespace tools
