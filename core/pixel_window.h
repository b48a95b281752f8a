#pragma once
// Window operations: fill a packed w x h destination from the w x h window of a srcW x srcH
// source. The origin is clamped: x to at most srcW - w, then to at least 0; y likewise. A source
// smaller than the window (srcW < w or srcH < h) leaves the destination unchanged.
#include <cstdint>

void copyWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH);
void addWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH);
void subWindow(uint32_t* dst, int w, int h, int x, int y, const uint32_t* src, int srcW, int srcH);
