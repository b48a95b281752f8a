#pragma once

// a when a <= b, else b.
constexpr int minInt(int a, int b) { return a <= b ? a : b; }
// a when a > b, else b.
constexpr int maxInt(int a, int b) { return a > b ? a : b; }
