#pragma once

// 16.16 fixed point: value x 65536 in an int. Rounded to nearest; -1 on overflow
// or division by zero, as MulDiv reports them.
int fixMul(int a, int b);
int fixDiv(int a, int b);
