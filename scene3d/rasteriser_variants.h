#pragma once
// Rasterisers of the same family that the scene renderer does not use.
#include "scene3d/rasterisers.h"

#include <cstdint>

// drawTexturedTriangle without depth: u = uOverZ / invZ, texel indices clamped, not wrapped.
void drawTexturedTriangleNoZ(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                             int texWidth, int texHeight);

// scanEdge carrying u and v themselves in the uOverZ and vOverZ places; invZ is carried as
// in scanEdge so the affine fill can test depth.
void scanEdgeAffine(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b);

// u and v linear in screen space; a pixel is written when its 1/z is at least the stored
// value. Texel indices are clamped into the texture.
void drawAffineTexturedTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3],
                                const uint32_t* texels, int texWidth, int texHeight);

// Integer depth: greater is nearer; 0x80000000 marks an empty entry.
extern int32_t* intZBuffer;
// Allocates width x height entries, all empty; earlier buffers are not freed.
int32_t* createIntZBuffer(int width, int height);
// Empties the first count entries (at most the allocated ones), last to first.
void clearIntZBuffer(int count);

// Columns min(xa, xb) to max(xa, xb) - 1 of row y, each only inside width x height.
void drawHLine(uint32_t* pixels, int width, int height, int xa, int xb, int y, uint32_t colour);
// drawHLine with a depth per end, interpolated along the span and tested strictly
// against zBuffer.
void drawDepthHLine(uint32_t* pixels, int width, int height, int x0, float z0, int x1, float z1, int y,
                    uint32_t colour);
// drawDepthHLine with its arguments in this order.
void drawDepthSpan(uint32_t* pixels, int x0, int x1, float z0, float z1, int y, int width, int height,
                   uint32_t colour);
