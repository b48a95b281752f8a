#pragma once
// v % d for a fixed divisor by two multiplications instead of a division: the fraction v / d
// kept to 64 bits, whose low part times d gives the remainder (Lemire, Kaser and Kurz). Exact for
// every 32-bit v and every divisor from 1 up.
#include <cstdint>

class FastRemainder {
public:
    explicit FastRemainder(uint32_t d) : divisor(d), inverse(UINT64_MAX / d + 1) {}

    uint32_t of(uint32_t v) const
    {
        const uint64_t fraction = inverse * v;
        return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * divisor) >> 64);
    }

private:
    uint64_t divisor;
    uint64_t inverse; // 2^64 / d rounded up, 0 for d = 1
};
