#pragma once
// Which loops the pixel operations run. Plain walks one pixel at a time and is the reference;
// Wide takes four pixels a step with SSE2 where the build has it; Wider takes eight with AVX2
// where the running processor has it. All give the same bytes. Chosen once at start-up as the
// widest the machine runs; the tests switch it to hold the paths against each other.
#include <vector>

#if defined(__SSE2__) && defined(__GNUC__)
// Code of the Wider path: built into every x86 binary, marked for AVX2, and run only once
// widerPixelPath() has said the processor has it. A marked function cannot inline into unmarked
// code, so each holds a whole loop; the inline form is for its pieces (and its lambdas).
#define MORVANE_AVX2_PATH 1
#define MORVANE_AVX2 __attribute__((target("avx2")))
#define MORVANE_AVX2_ALWAYS_INLINE __attribute__((target("avx2"), always_inline))
#define MORVANE_AVX2_INLINE MORVANE_AVX2_ALWAYS_INLINE inline
#endif

enum class PixelPath { Plain, Wide, Wider };

// AVX2 code is built for every x86-64 target but only run after this says yes.
inline bool processorHasAvx2()
{
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

inline PixelPath widestPixelPath()
{
#ifdef __SSE2__
    return processorHasAvx2() ? PixelPath::Wider : PixelPath::Wide;
#else
    return PixelPath::Plain;
#endif
}

inline PixelPath pixelPath = widestPixelPath();

inline bool widePixelPath() { return pixelPath != PixelPath::Plain; }
inline bool widerPixelPath() { return pixelPath == PixelPath::Wider; }

// Every path this machine can run, the reference first.
inline std::vector<PixelPath> runnablePixelPaths()
{
    std::vector<PixelPath> paths {PixelPath::Plain};
    if (widestPixelPath() != PixelPath::Plain) paths.push_back(PixelPath::Wide);
    if (widestPixelPath() == PixelPath::Wider) paths.push_back(PixelPath::Wider);
    return paths;
}

inline const char* pixelPathName(PixelPath path)
{
    switch (path) {
    case PixelPath::Plain: return "plain";
    case PixelPath::Wide: return "wide";
    case PixelPath::Wider: return "wider";
    }
    return "?";
}

// Sets the path until the end of the scope, then restores the one before.
class PixelPathScope {
public:
    explicit PixelPathScope(PixelPath path) : saved(pixelPath) { pixelPath = path; }
    ~PixelPathScope() { pixelPath = saved; }
    PixelPathScope(const PixelPathScope&) = delete;
    PixelPathScope& operator=(const PixelPathScope&) = delete;

private:
    PixelPath saved;
};
