#pragma once
// Magnitude spectrum of the last samples heard. The FFT plans and work buffers are made once,
// by spectrumInit, so a request allocates nothing.

bool spectrumInit();
void spectrumFree();
// size 512 or 2048: writes size / 2 magnitudes 2|X[k]|/size of the Hann-windowed last size
// samples of history (a ring of historySize samples whose next write is at historyPos).
void computeSpectrum(const float* history, int historySize, int historyPos, int size, float* out);
