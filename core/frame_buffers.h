#pragma once
// Process-wide per-frame buffers: the music's spectrum and the depth buffer.

constexpr int kFftBins = 1024;
constexpr int kZBufferSize = 512 * 512;

// Magnitudes of a 2048-sample FFT of the music, refreshed by EffectManager::run.
extern float fftBuffer[kFftBins];
// 1/z of the nearest surface drawn at each pixel, rows of 512.
extern float zBuffer[kZBufferSize];

// Every entry 2147483648.0 (2^31, bits 0x4F000000), farther than any drawn 1/z; eight
// entries a store on the Wider pixel path.
void clearZBuffer();
