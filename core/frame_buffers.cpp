/*
 * Holds the spectrum and depth buffers and refills depth with the far value. It chooses at run
 * time between unrolled eight-lane AVX2 stores and a plain loop. The AVX2 form exists only in
 * builds with that path, and only when widerPixelPath() reports true.
 */
#include "core/frame_buffers.h"

#include "core/pixel_path.h"

#ifdef MORVANE_AVX2_PATH
#include <immintrin.h>
#endif

float fftBuffer[kFftBins] = {};
// Aligned to 32 bytes because the wide clear uses aligned 256-bit stores; each step advances 128
// bytes, so every store stays aligned.
alignas(32) float zBuffer[kZBufferSize];

namespace {

constexpr float kFarthest = 2147483648.0f;

#ifdef MORVANE_AVX2_PATH

constexpr int kWiderLanes = 8;
constexpr int kWiderUnroll = 4;
static_assert(kZBufferSize % (kWiderLanes * kWiderUnroll) == 0, "the wide clear has no tail");

// The clear is bound by stores: eight entries a store halves their number.
MORVANE_AVX2 void clearZBufferWider()
{
    const __m256 farthest = _mm256_set1_ps(kFarthest);
    for (float* z = zBuffer; z != zBuffer + kZBufferSize; z += kWiderLanes * kWiderUnroll) {
        _mm256_store_ps(z, farthest);
        _mm256_store_ps(z + kWiderLanes, farthest);
        _mm256_store_ps(z + 2 * kWiderLanes, farthest);
        _mm256_store_ps(z + 3 * kWiderLanes, farthest);
    }
}

#endif

void clearZBufferPlain()
{
    float* z = zBuffer;
    // The do-while needs n > 0, which the positive constant guarantees.
    int n = kZBufferSize;
    do {
        *z++ = kFarthest;
    } while (--n);
}

} // namespace

void clearZBuffer()
{
#ifdef MORVANE_AVX2_PATH
    if (widerPixelPath()) {
        clearZBufferWider();
        return;
    }
#endif
    clearZBufferPlain();
}
