/*
 * Checks that clearZBuffer, on each runnable pixel path, overwrites every depth entry with one
 * exact float, whatever the entry held before, first and last entries included.
 */
#include "core/frame_buffers.h"
#include "core/pixel_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

TEST(FrameBuffers, ZBufferClearsToTwoToTheThirtyFirstOnEveryPath)
{
    for (PixelPath path : runnablePixelPaths()) {
        PixelPathScope scope(path);
        std::fill(zBuffer, zBuffer + kZBufferSize, -3.0f);
        zBuffer[0] = 0.0f;
        zBuffer[kZBufferSize - 1] = -0.0f;
        clearZBuffer();
        int wrong = 0;
        for (float z : zBuffer) {
            uint32_t bits;
            // Bits are compared instead of floats, so only the exact IEEE single-precision pattern
            // of 2^31 passes.
            std::memcpy(&bits, &z, sizeof bits);
            wrong += bits != 0x4F000000u;
        }
        EXPECT_EQ(wrong, 0) << pixelPathName(path);
    }
}
