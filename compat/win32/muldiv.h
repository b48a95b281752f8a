#pragma once
#include "compat/win32/win_types.h"

// (number x numerator) / denominator over a 64-bit product, rounded to nearest
// with halves away from zero; -1 when denominator is 0 or the result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);
