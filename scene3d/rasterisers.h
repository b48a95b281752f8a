#pragma once
// Depth-tested triangle fills over one edge-table scan converter. Depth is 1/z of
// camera-space z (negative when visible): a pixel is drawn when its 1/z is strictly less
// than the zBuffer entry.
#include "core/frame_size.h"

#include <cstdint>

class ScreenVertex {
public:
    float x;
    float y;
    // Camera-space depth, negative for visible points.
    float z;
    // Texture coordinates; 0..1 spans the texture once.
    float u;
    float v;
};

// One row of an edge table: four floats, so that a row loads and stores as one vector.
class alignas(16) EdgeEntry {
public:
    float x;
    float invZ;
    float uOverZ;
    float vOverZ;
};

constexpr int kEdgeEntryFloats = 4;
static_assert(sizeof(EdgeEntry) == kEdgeEntryFloats * sizeof(float), "edge rows are walked as one vector");

constexpr int kEdgeTableRows = kFrameHeight;

// Per row, the values of the edge with the smallest and with the largest x merged so far.
extern EdgeEntry leftEdges[kEdgeTableRows];
extern EdgeEntry rightEdges[kEdgeTableRows];

// leftEdges x to 512.0, rightEdges x to 0.0; other fields untouched.
void resetEdgeTables();

// Merges the edge from a down to b into the tables, rows (int)a.y to
// (int)(b.y - a.y + (int)a.y); rows outside the tables are stepped over, not stored.
void scanEdge(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b);

// Vertices are expected within columns 0..width - 1 and rows 0..383. Others are clipped
// to the buffer; a triangle with a coordinate beyond +-2^20 or not a number is skipped.
void drawFlatTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour);
// drawFlatTriangle with 0x00FFFFFF.
void drawWhiteTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3]);
// Perspective-correct; texel indices wrap with the masks texWidth - 1 and texHeight - 1,
// so sizes are meant to be powers of two.
void drawTexturedTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                          int texWidth, int texHeight);
