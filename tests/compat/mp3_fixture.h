#pragma once
// Test fixtures written into a fresh temporary folder: short MP3s encoded with libmp3lame
// from generated samples, and a tiny 4-channel ProTracker module built byte by byte.
#include <gtest/gtest.h>
#include <lame.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

// One folder per test process, removed when the process ends.
inline const std::filesystem::path& tempFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::string pattern = testing::TempDir() + "morvane_audio_XXXXXX";
            path = mkdtemp(pattern.data());
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return folder.path;
}

inline std::string tempPath(const std::string& name) { return (tempFolder() / name).string(); }

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// sample(frameIndex) in -1..1, the same on both channels.
inline std::string writeMp3(const std::string& name, double seconds, int rate, const std::function<float(int)>& sample)
{
    const int frames = static_cast<int>(seconds * rate);
    std::vector<short> pcm(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        pcm[2 * i] = pcm[2 * i + 1] = static_cast<short>(std::lround(sample(i) * 32767.0f));
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 7);
    lame_init_params(lame);
    std::vector<unsigned char> mp3(static_cast<size_t>(1.25 * frames + 7200) * 2);
    int size = lame_encode_buffer_interleaved(lame, pcm.data(), frames, mp3.data(), static_cast<int>(mp3.size()));
    size += lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
    mp3.resize(static_cast<size_t>(size));
    // The LAME tag in the first frame carries the exact length (encoder delay and padding).
    std::vector<unsigned char> tag(2880);
    const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= mp3.size())
        std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), mp3.begin());
    lame_close(lame);
    const std::string path = tempPath(name);
    return writeFile(path, mp3) ? path : std::string();
}

inline std::function<float(int)> sine(double hz, float amplitude, int rate)
{
    return
        [=](int i) { return amplitude * static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * hz * i / rate)); };
}

inline float silence(int) { return 0.0f; }

// One pattern of 64 rows on 4 channels: a looped square-wave note on channel 1 at row 0.
// speed sets ticks per row (125 BPM: 20 ms per tick).
inline std::string writeModule(const std::string& name, int speed)
{
    std::vector<unsigned char> mod(1084, 0);
    const char title[] = "morvane test";
    std::copy(title, title + sizeof title - 1, mod.begin());
    unsigned char* sample = mod.data() + 20; // sample 1 header
    const int words = 32;
    sample[22] = 0;
    sample[23] = words; // length in words, big-endian
    sample[25] = 64;    // volume
    sample[29] = words; // loop length in words
    mod[950] = 1;       // song length: one order
    mod[951] = 127;
    mod[952] = 0; // order 0 plays pattern 0
    mod[1080] = 'M';
    mod[1081] = '.';
    mod[1082] = 'K';
    mod[1083] = '.';
    std::vector<unsigned char> pattern(1024, 0);
    const int period = 214; // C-3
    pattern[0] = static_cast<unsigned char>((1 & 0xF0) | (period >> 8));
    pattern[1] = static_cast<unsigned char>(period & 0xFF);
    pattern[2] = static_cast<unsigned char>((1 & 0x0F) << 4 | 0xF); // effect F: speed
    pattern[3] = static_cast<unsigned char>(speed);
    mod.insert(mod.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < words * 2; ++i) mod.push_back(i < words ? 0x60 : 0xA0);
    const std::string path = tempPath(name);
    return writeFile(path, mod) ? path : std::string();
}

} // namespace fixture
