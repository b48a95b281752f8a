#pragma once
// The row loop of the depth-tested flat fill: a plain reference and a fast path that must
// write exactly the same pixels and depths.
#include "scene3d/rasterisers.h"

#include <cstdint>

// count >= 1 columns from p and z, 1/z from invZ up by invZStep a column (one addition each):
// where it is below *z the column gets colour and its 1/z.
void fillNearer(uint32_t* p, float* z, int count, float invZ, float invZStep, uint32_t colour);
// count >= 1 columns from p and z; 1/z walks from l to r from skip columns in, one addition
// per column; where it is below *z the column gets colour and its 1/z.
void flatSpanPlain(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour);
// flatSpanPlain comparing and writing four columns at once in SSE2 lanes; the plain loop
// elsewhere.
void flatSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour);
