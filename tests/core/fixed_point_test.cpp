/*
 * Checks 16.16 fixed-point arithmetic, where 65536 stands for 1.0. Results round to the nearest
 * step, with halves rounding away from zero. Division by zero, and any result too large for the
 * format, come back as -1.
 */
#include "core/fixed_point.h"

#include <gtest/gtest.h>

TEST(FixedPoint, MultipliesAndDividesIn16Dot16)
{
    EXPECT_EQ(fixMul(65536 * 3, 65536 / 2), 98304); // 3 x 0.5 = 1.5
    EXPECT_EQ(fixMul(-65536 * 3, 65536 / 2), -98304);
    EXPECT_EQ(fixMul(1, 32768), 1); // 2^-16 x 0.5: half a step rounds away from zero
    EXPECT_EQ(fixDiv(65536 * 3, 65536 * 2), 98304);
    EXPECT_EQ(fixDiv(65536, 3 * 65536), 21845);     // 1/3 -> 21845.33
    EXPECT_EQ(fixDiv(2 * 65536, 3 * 65536), 43691); // 2/3 -> 43690.67
    EXPECT_EQ(fixDiv(-65536, 4 * 65536), -16384);
}

TEST(FixedPoint, ReportsDivisionByZeroAndOverflowAsMinusOne)
{
    EXPECT_EQ(fixDiv(65536, 0), -1);
    EXPECT_EQ(fixDiv(0, 0), -1);
    EXPECT_EQ(fixMul(1 << 30, 1 << 30), -1); // 16384 x 16384 exceeds 32768
    // 16384 divided by 2^-16 is 2^30, far past the format's range.
    EXPECT_EQ(fixDiv(1 << 30, 1), -1);
}
