#pragma once
// A flat-colour triangle over an integer depth array of its own, where greater values
// are nearer and 0x80000000 marks an empty entry. Nothing in the production calls these.
#include <cstdint>

extern int* meshIntZBuffer;

// Allocates width x height entries, all empty, and returns them (replacing any earlier array).
int* createMeshIntZBuffer(int width, int height);
// Entries count - 1 down to 0 become empty (at most the array's size).
void clearMeshIntZBuffer(int count);

// Row y, columns x0 to x1 - 1 (ends exchanged when x1 < x0), depth stepped by
// (z1 - z0) / (x1 - x0) per column. Only the 512 x 384 frame is drawn, and only within
// width x height and the depth array; a column is written when its entry is empty or
// the depth is at least the stored one.
void drawIntZFlatSpan(uint32_t* pixels, int width, int height, int x0, int x1, int z0, int z1, int y, uint32_t colour);
// Corners sorted by y; x in 16.16 fixed point and depth with 8 fraction bits down the
// edges. Three corners on one row or one column draw nothing.
void drawIntZFlatTriangle(uint32_t* pixels, int width, int height, int x0, int y0, int z0, int x1, int y1, int z1,
                          int x2, int y2, int z2, uint32_t colour);
