/*
 * Checks that truncateToInt drops the fraction toward zero for values inside int range. Every
 * value outside that range, including exactly 2^31, both infinities and NaN, gives INT32_MIN,
 * which is also the correct result for -2^31 itself. The smallest positive float is expected to
 * truncate to 0.
 */
#include "core/float_to_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TruncateToInt, TruncatesTowardZeroAndGivesIntMinOutsideInt)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float v;
        int expected;
    } cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {1.99f, 1},
        {-1.99f, -1},
        {-0.5f, 0},
        {2147483520.0f, 2147483520}, // the largest float below 2^31
        {-2147483648.0f, INT32_MIN},
        {2147483648.0f, INT32_MIN},
        {-2147483904.0f, INT32_MIN}, // the next float below -2^31
        {kInf, INT32_MIN},
        {-kInf, INT32_MIN},
        {kNaN, INT32_MIN},
        {std::nextafter(0.0f, 1.0f), 0},
    };
    // Streaming the input names the failing case, since the cases have no names.
    for (const auto& c : cases) EXPECT_EQ(truncateToInt(c.v), c.expected) << c.v;
}
