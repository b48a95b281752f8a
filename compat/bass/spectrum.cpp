/*
 * Computes magnitude spectra with kiss_fft's real transform at the two sizes offered, 512 and
 * 2048. spectrumInit allocates one shared Work holding both plans, their Hann windows and the
 * input and output buffers. computeSpectrum reuses that Work, so it needs a successful
 * spectrumInit first, and calls must not overlap. spectrumFree releases everything, and calling
 * init again while the Work exists does nothing.
 */
#include "compat/bass/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>

namespace {

// The largest size offered. Every buffer is sized for it.
constexpr int kMaxSize = 2048;

struct Plan {
    int size = 0;
    kiss_fftr_cfg config = nullptr;
    float window[kMaxSize] = {};
};

struct Work {
    Plan small;
    Plan large;
    float input[kMaxSize] = {};
    // A real transform of N samples yields N/2 + 1 complex bins.
    kiss_fft_cpx output[kMaxSize / 2 + 1] = {};
};

Work* work = nullptr;

bool makePlan(Plan& plan, int size)
{
    plan.size = size;
    plan.config = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    // Periodic Hann: a full-scale sine on a bin centre reads 0.5.
    const double kPi = 3.14159265358979323846;
    // Dividing by size rather than size - 1 makes the window periodic.
    for (int n = 0; n < size; ++n) plan.window[n] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * kPi * n / size));
    return plan.config != nullptr;
}

} // namespace

bool spectrumInit()
{
    if (work != nullptr) return true;
    work = new Work;
    // If either plan fails, the partly built Work is freed and work returns to null, so a later
    // init can retry.
    if (!makePlan(work->small, 512) || !makePlan(work->large, 2048)) {
        spectrumFree();
        return false;
    }
    return true;
}

void spectrumFree()
{
    if (work == nullptr) return;
    kiss_fftr_free(work->small.config);
    kiss_fftr_free(work->large.config);
    delete work;
    work = nullptr;
}

void computeSpectrum(const float* history, int historySize, int historyPos, int size, float* out)
{
    // Any size other than 512 uses the 2048 plan.
    const Plan& plan = size == 512 ? work->small : work->large;
    // Start of the last size samples, e.g. historySize 4096, historyPos 100 and size 512 give (100
    // - 512 + 4096) % 4096 = 3684. Adding historySize keeps the left operand non-negative when
    // size is at most historySize.
    int from = (historyPos - size + historySize) % historySize;
    for (int n = 0; n < size; ++n) {
        work->input[n] = history[from] * plan.window[n];
        from = (from + 1) % historySize;
    }
    kiss_fftr(plan.config, work->input, work->output);
    // E.g. size 512 gives a scale of 1/256.
    const float scale = 2.0f / static_cast<float>(size);
    // Only bins 0 to size/2 - 1 are written, so the Nyquist bin is dropped.
    for (int k = 0; k < size / 2; ++k) {
        const float re = work->output[k].r;
        const float im = work->output[k].i;
        out[k] = std::sqrt(re * re + im * im) * scale;
    }
}
