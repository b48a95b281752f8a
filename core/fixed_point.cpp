/*
 * 16.16 products and quotients, each one MulDiv rescaling by 65536.
 */
#include "core/fixed_point.h"

#include "compat/win32/muldiv.h"

int fixMul(int a, int b) { return MulDiv(a, b, 65536); }

int fixDiv(int a, int b) { return MulDiv(a, 65536, b); }
