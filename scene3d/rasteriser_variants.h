#pragma once
// Rasterisers of the same family that the scene renderer does not use.
#include "scene3d/fixed_edges.h"
#include "scene3d/rasterisers.h"

#include <cstdint>

// drawFlatTriangle through the plain span loop: the reference of its fast path.
void drawFlatTrianglePlain(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour);
// drawTexturedTriangle through the plain span loop: the reference of its fast path.
void drawTexturedTrianglePlain(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                               int texWidth, int texHeight);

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
// Entries of the last createIntZBuffer.
int intZBufferCount();

// Columns min(xa, xb) to max(xa, xb) - 1 of row y, each only inside width x height.
void drawHLine(uint32_t* pixels, int width, int height, int xa, int xb, int y, uint32_t colour);
// drawHLine with a depth per end, interpolated along the span and tested strictly
// against zBuffer.
void drawDepthHLine(uint32_t* pixels, int width, int height, int x0, float z0, int x1, float z1, int y,
                    uint32_t colour);
// drawDepthHLine with its arguments in this order.
void drawDepthSpan(uint32_t* pixels, int x0, int x1, float z0, float z1, int y, int width, int height, uint32_t colour);

// A corner of the integer textured fill: pixel x and y, depth, and texel coordinates.
class IntZCorner {
public:
    int x;
    int y;
    int z;
    int u;
    int v;
};

// Row y, columns x0 to x1 - 1 (ends exchanged when x1 < x0) over intZBuffer, whose layout
// pixels shares; depth and 16.16 texel coordinates stepped by (end - start) / (x1 - x0)
// per column. A column is written when its depth is at least the stored one, with texel
// (v >> 16) x texWidth + (u >> 16), that index clamped into the texWidth x texHeight
// texels. Columns outside width and intZBuffer are skipped.
void drawIntZSpan(uint32_t* pixels, int width, int x0, int x1, int z0, int z1, int y, fixed16 uStart, fixed16 vStart,
                  fixed16 uEnd, fixed16 vEnd, const uint32_t* texels, int texWidth, int texHeight);
// Corners sorted by y; x, u and v stepped in 16.16 and depth with 8 fraction bits down the
// edges; rows top to middle (exclusive), then to bottom (exclusive), through drawIntZSpan.
void drawIntZTexturedTriangle(uint32_t* pixels, int width, const IntZCorner c[3], const uint32_t* texels, int texWidth,
                              int texHeight);

// A corner of the span-table fills; z is carried along and read only by the depth fill.
class SpanCorner {
public:
    int x;
    int y;
    float z;
};

class SpanRow {
public:
    int left;
    int right;
};

// One row per screen row; only the rows of the last triangle built are meaningful.
extern SpanRow spanTable[kEdgeTableRows];

// Rows top y to bottom y (exclusive) get the truncated smaller and larger x of the two
// edges crossing them; rows outside the table are not stored. Draws nothing.
void buildSpanTable(const SpanCorner c[3]);
// Each row of the table drawn with drawHLine; no depth.
void drawSpanTriangle(uint32_t* pixels, int width, int height, const SpanCorner c[3], uint32_t colour);
// drawSpanTriangle with each span widened by half a pixel: (int)(left - 0.5), (int)(right + 0.5).
void drawSpanTriangleWide(uint32_t* pixels, int width, int height, const SpanCorner c[3], uint32_t colour);

// Corners moved 2 pixels right and sorted by y; x in 16.16 and the truncated depth with 8
// fraction bits down the edges, so drawDepthSpan receives depth x 256.
void drawDepthFlatTriangle(uint32_t* pixels, const SpanCorner c[3], int width, int height, uint32_t colour);
