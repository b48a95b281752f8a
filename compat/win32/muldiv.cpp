/*
 * Computes MulDiv on unsigned magnitudes with the sign kept apart, so neither the 64-bit product
 * nor its negation can overflow.
 */
#include "compat/win32/muldiv.h"

#include <cstdint>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const int64_t product = static_cast<int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    // Magnitudes in unsigned arithmetic: |INT32_MIN| and |INT32_MIN * INT32_MIN| fit there.
    const uint64_t p = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    const uint64_t d = denominator < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(denominator))
                                       : static_cast<uint64_t>(denominator);
    // Adding half the divisor rounds halves away from zero: 7 × 1 / 2 gives (7 + 1) / 2 = 4, and
    // -7 × 1 / 2 gives -4.
    const uint64_t q = (p + d / 2) / d;
    if (negative) {
        // A negative result may reach 2^31 (INT32_MIN); a positive one stops at 2^31 - 1.
        if (q > 2147483648ULL) return -1;
        return static_cast<int>(-static_cast<int64_t>(q));
    }
    if (q > 2147483647ULL) return -1;
    return static_cast<int>(q);
}
