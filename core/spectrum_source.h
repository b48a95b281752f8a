#pragma once
// Where the frame runner takes the music's spectrum from. The music player fills it, so the
// runner needs nothing of the layers above it.

class SpectrumSource {
public:
    // Magnitudes of a 2048-sample FFT of what plays now, 1024 floats into out. A failed capture
    // leaves out as it was.
    virtual void captureSpectrum(float* out) = 0;

protected:
    // Never deleted through the interface: the source belongs to whoever set it.
    ~SpectrumSource() = default;
};
