#include "core/frame_buffers.h"

float fftBuffer[kFftBins] = {};
float zBuffer[kZBufferSize];

void clearZBuffer()
{
    float* z = zBuffer;
    int n = kZBufferSize;
    do {
        *z++ = 2147483648.0f;
    } while (--n);
}
