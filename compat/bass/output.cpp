/*
 * Audio callback. It clears SDL's buffer, moves each channel's slides to the current clock and
 * lets every channel add its samples. It then applies the device volume and clamps the result.
 */
#include "compat/bass/output.h"

#include <cstring>

#include "compat/bass/channel.h"
#include "compat/bass/device.h"

// SDL holds the device lock while it calls this.
void SDLCALL mixOutput(void*, Uint8* stream, int length)
{
    float* out = reinterpret_cast<float*>(stream);
    // Bytes become stereo float frames at 8 bytes each, e.g. 8192 bytes gives 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    // Zeroed because mixChannel adds into the buffer rather than overwriting it.
    std::memset(stream, 0, static_cast<size_t>(length));
    Device& dev = device();
    const uint64_t now = clockMs();
    for (Channel* channel : dev.channels) {
        if (channel == nullptr) continue;
        updateSlides(*channel, now);
        mixChannel(*channel, out, frames, dev.freq);
    }
    for (int i = 0; i < frames * 2; ++i) {
        const float v = out[i] * dev.volume;
        // Clamped to [-1, 1]: two channels at 0.8 and 0.7 with volume 1 sum to 1.5 and come out as
        // 1.0.
        out[i] = v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v);
    }
}
