#pragma once
// The row loop of the depth-tested flat fill: a plain reference and a fast path that must
// write exactly the same pixels and depths.
#include "scene3d/rasterisers.h"

#include <cstdint>

// 1/z's step per column from l to r, and its value skip columns in from l.
inline float invZStepOf(const EdgeEntry& l, const EdgeEntry& r) { return (r.invZ - l.invZ) / (r.x - l.x); }
inline float invZStartOf(const EdgeEntry& l, float step, int skip)
{
    return skip > 0 ? l.invZ + step * static_cast<float>(skip) : l.invZ;
}

// count >= 1 columns from p and z, 1/z from invZ up by invZStep a column (one addition each):
// where it is below *z the column gets colour and its 1/z.
void fillNearer(uint32_t* p, float* z, int count, float invZ, float invZStep, uint32_t colour);
// count >= 1 columns from p and z; 1/z walks from l to r from skip columns in, one addition
// per column; where it is below *z the column gets colour and its 1/z.
void flatSpanPlain(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour);
// flatSpanPlain comparing and writing four columns at once in SSE2 lanes; the plain loop
// elsewhere.
void flatSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour);
// flatSpanPlain with AVX2: eight columns a step (four for a rest of up to four), compared and
// written through lane masks, nothing read or written past the span. Only where the processor
// has AVX2 (widerPixelPath).
void flatSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour);
// The flat fill's rows through flatSpanWider's loop, all inside one AVX2 function.
void fillFlatTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour);
