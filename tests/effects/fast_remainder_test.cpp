/*
 * Checks FastRemainder, built once per divisor, against % for every divisor from 1 to 300 and for
 * large ones up to 0xFFFFFFFF. The values tested are both ends of the range, values around the
 * divisor, values near its top multiple, and 2000 random values.
 */
#include "effects/fast_remainder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(FastRemainder, EqualsTheRemainderForEdgeAndRandomValues)
{
    std::vector<uint32_t> divisors;
    for (uint32_t d = 1; d <= 300; ++d) divisors.push_back(d);
    for (uint32_t d : {65535u, 65536u, 65537u, 1000003u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu})
        divisors.push_back(d);
    std::mt19937 rng(3);
    for (uint32_t d : divisors) {
        const FastRemainder r(d);
        // Both ends, around the divisor and its last multiples below 2^32, and random values.
        std::vector<uint32_t> values = {0u, 1u, d - 1, d, d + 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
        // top is the largest multiple of d not above 0xFFFFFFFF, which is 0xFFFFFFFF itself when d
        // is 1 or 0xFFFFFFFF.
        const uint32_t top = 0xFFFFFFFFu / d * d;
        for (uint32_t v : {top - 1, top, top - d, top - d + 1}) values.push_back(v);
        for (int i = 0; i < 2000; ++i) values.push_back(static_cast<uint32_t>(rng()));
        for (uint32_t v : values) ASSERT_EQ(r.of(v), v % d) << v << " % " << d;
    }
}

} // namespace
