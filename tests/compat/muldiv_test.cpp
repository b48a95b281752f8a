/*
 * Checks MulDiv against tables of cases. The product of the first two arguments is divided by the
 * third and rounded to the nearest integer, with halves going away from zero. A zero divisor or a
 * result outside int gives -1.
 */
#include "compat/win32/muldiv.h"

#include <gtest/gtest.h>

#include <climits>

struct MulDivCase {
    int number, numerator, denominator, expected;
};

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero)
{
    // Worked cases: 1 * 1 / 2 = 0.5 rounds to 1, -0.5 rounds to -1, 5 / 3 = 1.67 rounds to 2 and 4
    // / 3 = 1.33 gives 1.
    const MulDivCase cases[] = {
        {3 * 65536, 32768, 65536, 98304},
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, -1, 2, -1},
        {-1, -1, 2, 1},
        {1, 1, -2, -1},
        {5, 1, 3, 2},
        {4, 1, 3, 1},
        {-5, 1, 3, -2},
        {-4, 1, -3, 1},
        {7, 0, 5, 0},
    };
    for (const MulDivCase& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(MulDiv, KeepsTheFullProductIn64Bits)
{
    // INT_MAX * INT_MAX does not fit in 32 bits, so INT_MAX comes back only if the product is held
    // wider.
    EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(MulDiv(1 << 30, 1 << 30, 1 << 30), 1 << 30);
}

TEST(MulDiv, ReportsDivisionByZeroAndOverflowAsMinusOne)
{
    const MulDivCase cases[] = {
        {5, 7, 0, -1},
        {0, 0, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, -1, 1, -1},
        {INT_MIN, INT_MIN, INT_MAX, -1},
        {INT_MAX, INT_MIN, 1, -1},
    };
    for (const MulDivCase& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}
