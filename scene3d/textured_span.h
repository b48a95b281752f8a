#pragma once
// The row loop of the perspective-correct textured fill: a plain reference and a fast path
// that must write exactly the same pixels and depths.
#include "scene3d/rasterisers.h"
#include "scene3d/triangle_setup.h"

#include <cstdint>

// A texture as the span reads it: texel indices wrap with the masks. texels holds width x
// height values; the Wider loop may read any of them, drawn or not.
struct TexelSource {
    const uint32_t* texels;
    int width;
    int columnMask;
    int rowMask;
    float widthF;
    float heightF;
};

// count >= 1 columns from p and z, walked from l to r from skip columns in (SpanWalk); where
// 1/z < *z: depth = 1 / (1/z), texel row (int)(v/z x depth x height) & rowMask, column
// (int)(u/z x depth x width) & columnMask, and 1/z stored.
void texturedSpanPlain(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                       const TexelSource& t);
// texturedSpanPlain with the walk's three steps and four columns' division and texel indices
// in SSE2 lanes, each lane's 1/z, u/z and v/z still from the same chain of additions; the
// plain loop elsewhere.
void texturedSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                      const TexelSource& t);
// texturedSpanPlain with AVX2: eight columns a step (four for a rest of up to four), nearer
// columns found, textured and written through lane masks, nothing read or written past the
// span. Only where the processor has AVX2 (widerPixelPath).
void texturedSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                       const TexelSource& t);
// One row for texturedSpanPairWider: as texturedSpanPlain's arguments; count 0 draws nothing.
struct TexturedRow {
    uint32_t* p;
    float* z;
    int count;
    const EdgeEntry* l;
    const EdgeEntry* r;
    int skip;
};
// Two rows of texturedSpanWider at once, their walks sharing registers and steps; the rows must
// not overlap. The fill draws its rows two by two this way.
void texturedSpanPairWider(const TexturedRow& a, const TexturedRow& b, const TexelSource& t);
// The textured fill's rows two by two through texturedSpanPairWider's loop, all inside one AVX2
// function.
void fillTexturedTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const TexelSource& t);
