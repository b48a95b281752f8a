/*
 * Drives the mixer from tests. pullTestOutput calls mixOutput directly, in device-sized blocks,
 * into a scratch buffer whose contents are discarded. It advances testFrames, from which clockMs
 * derives the time under the test clock.
 */
#include "compat/bass/test_clock.h"

#include <algorithm>

#include "compat/bass/device.h"
#include "compat/bass/output.h"

namespace {

constexpr int kBlockFrames = 1024; // the sound device's buffer
float block[kBlockFrames * 2];

} // namespace

void useTestClock(bool on) { device().testClock = on; }

void pullTestOutput(int frames)
{
    Device& dev = device();
    if (!dev.testClock || !dev.open) return;
    while (frames > 0) {
        // E.g. 2500 frames are mixed as blocks of 1024, 1024 and 452.
        const int n = std::min(frames, kBlockFrames);
        mixOutput(nullptr, reinterpret_cast<Uint8*>(block), n * static_cast<int>(2 * sizeof(float)));
        // The count moves only after the block is mixed, so mixOutput sees the time at the block's
        // start.
        dev.testFrames += static_cast<uint64_t>(n);
        frames -= n;
    }
}
