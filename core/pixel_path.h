#pragma once
// Which loops the pixel operations run. Plain walks one pixel at a time and is the reference;
// Wide takes four pixels a step with SSE2 where the build has it and gives the same bytes. Set
// once at start-up; the tests switch it to hold the two against each other.
enum class PixelPath { Plain, Wide };

#ifdef __SSE2__
inline PixelPath pixelPath = PixelPath::Wide;
#else
inline PixelPath pixelPath = PixelPath::Plain;
#endif

inline bool widePixelPath() { return pixelPath == PixelPath::Wide; }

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
