#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "core/pixel_path.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/triangle_setup.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef MORVANE_AVX2_PATH
#include <immintrin.h>
#endif

alignas(16) EdgeEntry leftEdges[kEdgeTableRows];
alignas(16) EdgeEntry rightEdges[kEdgeTableRows];
RowColumns rowColumns;

namespace {

// Larger than any accepted coordinate, yet still an int when truncated.
constexpr float kMaxCoordinate = 1048576.0f;
constexpr float kWideSentinel = 4.0f * kMaxCoordinate;

// Rows [first, last] of both tables.
void resetEdgeRows(int first, int last, float left, float right)
{
    EdgeEntry* l = leftEdges + first;
    EdgeEntry* r = rightEdges + first;
    for (int n = last - first + 1; n > 0; --n) {
        (l++)->x = left;
        (r++)->x = right;
    }
}

// The table rows [first, last] that the edge from a down to b covers; false when none.
bool edgeRows(const ScreenVertex* a, const ScreenVertex* b, int& first, int& last)
{
    const int r0 = truncateToInt(a->y);
    const int r1 = truncateToInt((b->y - a->y) + static_cast<float>(r0));
    if (r0 > r1) return false;
    first = std::max(r0, 0);
    last = std::min(r1, kEdgeTableRows - 1);
    return first <= last;
}

} // namespace

void resetEdgeTables() { resetEdgeRows(0, kEdgeTableRows - 1, 512.0f, 0.0f); }

namespace {

// Texture coordinates as the perspective fill carries them (u/z, v/z) or as the
// affine one does (u, v).
float perspective(float t, float z) { return t / z; }
float affine(float t, float) { return t; }

template <float (*carry)(float, float)>
void scanEdgeWith(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    const float dy = b->y - a->y;
    const float dx = b->x - a->x;
    const float xStep = dx / dy;
    const float invZStep = (1.0f / b->z - 1.0f / a->z) / dy;
    const float uStep = (carry(b->u, b->z) - carry(a->u, a->z)) / dy;
    const float vStep = (carry(b->v, b->z) - carry(a->v, a->z)) / dy;
    int first;
    int last;
    if (!edgeRows(a, b, first, last)) return;
    const int r0 = truncateToInt(a->y);

    float x = a->x;
    float invZ = 1.0f / a->z;
    float uOverZ = carry(a->u, a->z);
    float vOverZ = carry(a->v, a->z);
    if (first != r0) {
        // Rows above the table are jumped over rather than walked.
        const float skip = static_cast<float>(first) - static_cast<float>(r0);
        x += xStep * skip;
        invZ += invZStep * skip;
        uOverZ += uStep * skip;
        vOverZ += vStep * skip;
    }
    EdgeEntry* lo = minTable + first;
    EdgeEntry* hi = maxTable + first;
    int count = last - first + 1;
    do {
        if (x < lo->x) {
            lo->x = x;
            lo->invZ = invZ;
            lo->uOverZ = uOverZ;
            lo->vOverZ = vOverZ;
        }
        if (x > hi->x) {
            hi->x = x;
            hi->invZ = invZ;
            hi->uOverZ = uOverZ;
            hi->vOverZ = vOverZ;
        }
        ++lo;
        ++hi;
        x += xStep;
        invZ += invZStep;
        uOverZ += uStep;
        vOverZ += vStep;
    } while (--count);
}

} // namespace

void scanEdge(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    scanEdgeWith<perspective>(minTable, maxTable, a, b);
}

void scanEdgeAffine(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    scanEdgeWith<affine>(minTable, maxTable, a, b);
}

namespace {

// The table rows an edge covers, from edgeRows.
struct EdgeRows {
    int first = 0;
    int last = -1;
    bool any = false;
};

#ifdef __SSE2__

// The edges on at row y (bit k for edge k), and in next the row where that set changes.
inline int activeEdges(const EdgeRows rows[3], int y, int last, int& next)
{
    int on = 0;
    next = last + 1;
    for (int k = 0; k < 3; ++k) {
        if (!rows[k].any) continue;
        if (y < rows[k].first) {
            next = std::min(next, rows[k].first);
        } else if (y <= rows[k].last) {
            on |= 1 << k;
            next = std::min(next, rows[k].last + 1);
        }
    }
    return on;
}

// A corner as the edge tables carry it: x, 1/z, u/z, v/z in one division (x / 1 is x).
__m128 cornerValues(const ScreenVertex& p)
{
    return _mm_div_ps(_mm_setr_ps(p.x, 1.0f, p.u, p.v), _mm_setr_ps(1.0f, p.z, p.z, p.z));
}

__m128 lowLaneEverywhere(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0)); }

__m128 select(__m128 mask, __m128 ifSet, __m128 otherwise)
{
    return _mm_or_ps(_mm_and_ps(mask, ifSet), _mm_andnot_ps(mask, otherwise));
}

// An edge as the fast scan walks it: x, 1/z, u/z and v/z of the row in the lanes of one
// vector, each lane the same chain of operations as in scanEdge.
struct EdgeWalk {
    __m128 walk;
    __m128 step;
};

EdgeWalk startWalk(__m128 a, __m128 b, float ay, float by, const EdgeRows& rows)
{
    EdgeWalk e;
    e.step = _mm_div_ps(_mm_sub_ps(b, a), _mm_set1_ps(by - ay));
    e.walk = a;
    const int r0 = truncateToInt(ay);
    if (rows.any && rows.first != r0) {
        const float skip = static_cast<float>(rows.first) - static_cast<float>(r0);
        e.walk = _mm_add_ps(e.walk, _mm_mul_ps(e.step, _mm_set1_ps(skip)));
    }
    return e;
}

// A row's entry is replaced whole where x is beyond it, as the branches of scanEdge do (a
// NaN x replaces nothing).
void mergeEdge(__m128& l, __m128& h, EdgeWalk& e)
{
    l = select(lowLaneEverywhere(_mm_cmplt_ss(e.walk, l)), e.walk, l);
    h = select(lowLaneEverywhere(_mm_cmplt_ss(h, e.walk)), e.walk, h);
    e.walk = _mm_add_ps(e.walk, e.step);
}

// Rows [y, end), which the edges of bits `on` all cover: each row is reset and merged with
// those edges in scan order, then stored and measured once.
template <int on>
void mergeRows(int y, int end, EdgeWalk e[3], __m128 resetLeft, __m128 resetRight, int width)
{
    float* lo = &leftEdges[y].x;
    float* hi = &rightEdges[y].x;
    for (int n = end - y; n > 0; --n) {
        __m128 l = _mm_move_ss(_mm_load_ps(lo), resetLeft);
        __m128 h = _mm_move_ss(_mm_load_ps(hi), resetRight);
        if (on & 1) mergeEdge(l, h, e[0]);
        if (on & 2) mergeEdge(l, h, e[1]);
        if (on & 4) mergeEdge(l, h, e[2]);
        _mm_store_ps(lo, l);
        _mm_store_ps(hi, h);
        measureRow(y++, _mm_cvtss_f32(l), _mm_cvtss_f32(h), width);
        lo += kEdgeEntryFloats;
        hi += kEdgeEntryFloats;
    }
}

// The reset of rows [first, last] and the three edge scans, row by row: a row gets the same
// reset and the same merges in the same order as edge by edge, with one load and store.
void scanEdgesFast(const ScreenVertex* const edges[3][2], const EdgeRows rows[3], int first, int last, float resetLeft,
                   float resetRight, int width)
{
    const __m128 top = cornerValues(*edges[0][0]);
    const __m128 middle = cornerValues(*edges[0][1]);
    const __m128 bottom = cornerValues(*edges[1][1]);
    EdgeWalk e[3] = {startWalk(top, middle, edges[0][0]->y, edges[0][1]->y, rows[0]),
                     startWalk(top, bottom, edges[1][0]->y, edges[1][1]->y, rows[1]),
                     startWalk(middle, bottom, edges[2][0]->y, edges[2][1]->y, rows[2])};
    const __m128 left = _mm_set_ss(resetLeft);
    const __m128 right = _mm_set_ss(resetRight);
    for (int y = first; y <= last;) {
        int next;
        const int on = activeEdges(rows, y, last, next);
        switch (on) {
        case 0: mergeRows<0>(y, next, e, left, right, width); break;
        case 1: mergeRows<1>(y, next, e, left, right, width); break;
        case 2: mergeRows<2>(y, next, e, left, right, width); break;
        case 3: mergeRows<3>(y, next, e, left, right, width); break;
        case 4: mergeRows<4>(y, next, e, left, right, width); break;
        case 5: mergeRows<5>(y, next, e, left, right, width); break;
        case 6: mergeRows<6>(y, next, e, left, right, width); break;
        default: mergeRows<7>(y, next, e, left, right, width); break;
        }
        y = next;
    }
}

#ifdef MORVANE_AVX2_PATH

constexpr int kMeasureLanes = 8;
static_assert(kRowColumnsPadding >= kMeasureLanes - 1, "the last block of rows is measured whole");

// Each row's merged x in both tables, so that rows are measured eight at a time.
alignas(32) float mergedLeftX[kEdgeTableRows + kMeasureLanes];
alignas(32) float mergedRightX[kEdgeTableRows + kMeasureLanes];

MORVANE_AVX2_INLINE __m256 bothHalves(__m128 v) { return _mm256_insertf128_ps(_mm256_castps128_ps256(v), v, 1); }

// mergeEdge on a left row (low half) and a right row (high half) in one register.
MORVANE_AVX2_INLINE void mergeEdgeWider(__m256& rows, __m256& walk, __m256 step)
{
    constexpr int kHighHalf = 0xF0;
    // walk x < left x in the low half, right x < walk x in the high half.
    const __m256 lesser = _mm256_blend_ps(walk, rows, kHighHalf);
    const __m256 greater = _mm256_blend_ps(rows, walk, kHighHalf);
    const __m256 beyond = _mm256_permute_ps(_mm256_cmp_ps(lesser, greater, _CMP_LT_OS), _MM_SHUFFLE(0, 0, 0, 0));
    rows = _mm256_blendv_ps(rows, walk, beyond);
    walk = _mm256_add_ps(walk, step);
}

// mergeRows with both tables' rows in one register; x of each row kept for measureRowsWider.
template <int on>
MORVANE_AVX2_INLINE void mergeRowsWider(int y, int end, __m256 walk[3], const __m256 step[3], __m256 reset)
{
    constexpr int kBothX = 0x11;
    float* lo = &leftEdges[y].x;
    float* hi = &rightEdges[y].x;
    for (; y < end; ++y) {
        const __m256 loaded = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_load_ps(lo)), _mm_load_ps(hi), 1);
        __m256 rows = _mm256_blend_ps(loaded, reset, kBothX);
        if (on & 1) mergeEdgeWider(rows, walk[0], step[0]);
        if (on & 2) mergeEdgeWider(rows, walk[1], step[1]);
        if (on & 4) mergeEdgeWider(rows, walk[2], step[2]);
        const __m128 left = _mm256_castps256_ps128(rows);
        const __m128 right = _mm256_extractf128_ps(rows, 1);
        _mm_store_ps(lo, left);
        _mm_store_ps(hi, right);
        mergedLeftX[y] = _mm_cvtss_f32(left);
        mergedRightX[y] = _mm_cvtss_f32(right);
        lo += kEdgeEntryFloats;
        hi += kEdgeEntryFloats;
    }
}

MORVANE_AVX2_INLINE void storeInts(int* to, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), v); }

// measureRow of rows [first, last] from their merged x, eight rows a step; up to seven rows
// beyond last are measured from leftovers, into rowColumns' padding or rows no fill reads.
MORVANE_AVX2_INLINE void measureRowsWider(int first, int last, int width)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i lastColumn = _mm256_set1_epi32(width - 1);
    for (int y = first; y <= last; y += kMeasureLanes) {
        const __m256 left = _mm256_loadu_ps(mergedLeftX + y);
        const __m256 right = _mm256_loadu_ps(mergedRightX + y);
        __m256i xFirst = _mm256_cvttps_epi32(left);
        __m256i xLast = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_sub_ps(right, left), _mm256_cvtepi32_ps(xFirst)));
        // Negation wraps for INT32_MIN, as in spanColumns.
        const __m256i cut = _mm256_cmpgt_epi32(zero, xFirst);
        const __m256i skip = _mm256_and_si256(cut, _mm256_sub_epi32(zero, xFirst));
        xFirst = _mm256_andnot_si256(cut, xFirst);
        xLast = _mm256_min_epi32(xLast, lastColumn);
        const __m256i empty = _mm256_cmpgt_epi32(xFirst, xLast);
        const __m256i count = _mm256_andnot_si256(empty, _mm256_add_epi32(_mm256_sub_epi32(xLast, xFirst), one));
        storeInts(rowColumns.first + y, xFirst);
        storeInts(rowColumns.count + y, count);
        storeInts(rowColumns.skip + y, skip);
    }
}

// scanEdgesFast with both tables merged in one AVX2 register and the rows measured after.
MORVANE_AVX2 void scanEdgesWider(const ScreenVertex* const edges[3][2], const EdgeRows rows[3], int first, int last,
                                 float resetLeft, float resetRight, int width)
{
    const __m128 top = cornerValues(*edges[0][0]);
    const __m128 middle = cornerValues(*edges[0][1]);
    const __m128 bottom = cornerValues(*edges[1][1]);
    const EdgeWalk e[3] = {startWalk(top, middle, edges[0][0]->y, edges[0][1]->y, rows[0]),
                           startWalk(top, bottom, edges[1][0]->y, edges[1][1]->y, rows[1]),
                           startWalk(middle, bottom, edges[2][0]->y, edges[2][1]->y, rows[2])};
    __m256 walk[3] = {bothHalves(e[0].walk), bothHalves(e[1].walk), bothHalves(e[2].walk)};
    const __m256 step[3] = {bothHalves(e[0].step), bothHalves(e[1].step), bothHalves(e[2].step)};
    const __m256 reset = _mm256_setr_ps(resetLeft, 0.0f, 0.0f, 0.0f, resetRight, 0.0f, 0.0f, 0.0f);
    for (int y = first; y <= last;) {
        int next;
        const int on = activeEdges(rows, y, last, next);
        switch (on) {
        case 0: mergeRowsWider<0>(y, next, walk, step, reset); break;
        case 1: mergeRowsWider<1>(y, next, walk, step, reset); break;
        case 2: mergeRowsWider<2>(y, next, walk, step, reset); break;
        case 3: mergeRowsWider<3>(y, next, walk, step, reset); break;
        case 4: mergeRowsWider<4>(y, next, walk, step, reset); break;
        case 5: mergeRowsWider<5>(y, next, walk, step, reset); break;
        case 6: mergeRowsWider<6>(y, next, walk, step, reset); break;
        default: mergeRowsWider<7>(y, next, walk, step, reset); break;
        }
        y = next;
    }
    measureRowsWider(first, last, width);
}

#endif

#endif

// Where the corners lie: 0 when one is beyond +-2^20 or not a number, else 1, or 2 when
// every corner lies within columns 0..511 and the table rows.
int cornerPlacementPlain(const ScreenVertex v[3])
{
    bool withinTables = true;
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(v[i].x) < kMaxCoordinate && std::fabs(v[i].y) < kMaxCoordinate)) return 0;
        withinTables = withinTables && v[i].x >= 0.0f && v[i].x < 512.0f && v[i].y >= 0.0f &&
                       v[i].y < static_cast<float>(kEdgeTableRows);
    }
    return withinTables ? 2 : 1;
}

#ifdef __SSE2__

// cornerPlacementPlain with the six coordinates compared in two vectors.
int cornerPlacement(const ScreenVertex v[3])
{
    const auto xy = [](const ScreenVertex& p) {
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p.x)));
    };
    // x0 y0 x1 y1 and x2 y2 0 0.
    const __m128 a = _mm_movelh_ps(xy(v[0]), xy(v[1]));
    const __m128 b = xy(v[2]);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 limit = _mm_set1_ps(kMaxCoordinate);
    const int accepted = _mm_movemask_ps(
        _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(a, magnitude), limit), _mm_cmplt_ps(_mm_and_ps(b, magnitude), limit)));
    if (accepted != 0xF) return 0;
    const __m128 zero = _mm_setzero_ps();
    const __m128 end =
        _mm_setr_ps(512.0f, static_cast<float>(kEdgeTableRows), 512.0f, static_cast<float>(kEdgeTableRows));
    const __m128 inA = _mm_and_ps(_mm_cmpge_ps(a, zero), _mm_cmplt_ps(a, end));
    const __m128 inB = _mm_and_ps(_mm_cmpge_ps(b, zero), _mm_cmplt_ps(b, end));
    return _mm_movemask_ps(inA) == 0xF && (_mm_movemask_ps(inB) & 3) == 3 ? 2 : 1;
}

#else

int cornerPlacement(const ScreenVertex v[3]) { return cornerPlacementPlain(v); }

#endif

// v from the top row down; of corners on one row, the earlier in v comes first.
void sortByYPlain(const ScreenVertex v[3], const ScreenVertex*& top, const ScreenVertex*& middle,
                  const ScreenVertex*& bottom)
{
    top = &v[0];
    middle = &v[1];
    bottom = &v[2];
    if (v[0].y > v[1].y) std::swap(top, middle);
    if (top->y > v[2].y) {
        bottom = top;
        top = &v[2];
    }
    if (middle->y > bottom->y) std::swap(middle, bottom);
}

// a where pick is set, else b, without a branch: the order of the corners follows no pattern.
const ScreenVertex* choose(bool pick, const ScreenVertex* a, const ScreenVertex* b)
{
    const uintptr_t mask = 0u - static_cast<uintptr_t>(pick);
    return reinterpret_cast<const ScreenVertex*>((reinterpret_cast<uintptr_t>(a) & mask) |
                                                 (reinterpret_cast<uintptr_t>(b) & ~mask));
}

// sortByYPlain's swaps as selects.
void sortByY(const ScreenVertex v[3], const ScreenVertex*& top, const ScreenVertex*& middle,
             const ScreenVertex*& bottom)
{
    const bool firstBelow = v[0].y > v[1].y;
    const ScreenVertex* upper = choose(firstBelow, &v[1], &v[0]);
    const ScreenVertex* mid = choose(firstBelow, &v[0], &v[1]);
    const float upperY = firstBelow ? v[1].y : v[0].y;
    const bool lastAbove = upperY > v[2].y;
    top = choose(lastAbove, &v[2], upper);
    const ScreenVertex* low = choose(lastAbove, upper, &v[2]);
    const bool swapLower = mid->y > low->y;
    middle = choose(swapLower, low, mid);
    bottom = choose(swapLower, mid, low);
}

// The rows the zBuffer holds at this width, without a division at the usual widths.
int zBufferRows(int width)
{
    constexpr int kWidestFullHeight = kZBufferSize / kEdgeTableRows;
    return width <= kWidestFullHeight ? kEdgeTableRows : kZBufferSize / width;
}

template <bool lanes>
bool setUpWith(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan, float leftReset)
{
    if (width <= 0 || height <= 0) return false;
    const int placement = lanes ? cornerPlacement(v) : cornerPlacementPlain(v);
    if (placement == 0) return false;
    const bool withinTables = placement == 2;
    const ScreenVertex* top;
    const ScreenVertex* middle;
    const ScreenVertex* bottom;
    if (lanes)
        sortByY(v, top, middle, bottom);
    else
        sortByYPlain(v, top, middle, bottom);
    // Only the rows this triangle scans or fills are reset: the rest are read by no one
    // before the next triangle resets its own.
    int resetFirst = kEdgeTableRows;
    int resetLast = -1;
    const ScreenVertex* const edges[3][2] = {{top, middle}, {top, bottom}, {middle, bottom}};
    EdgeRows rows[3];
    for (int k = 0; k < 3; ++k) {
        rows[k].any = edgeRows(edges[k][0], edges[k][1], rows[k].first, rows[k].last);
        if (!rows[k].any) continue;
        resetFirst = std::min(resetFirst, rows[k].first);
        resetLast = std::max(resetLast, rows[k].last);
    }
    resetFirst = std::min(resetFirst, std::max(truncateToInt(top->y), 0));
    resetLast = std::max(resetLast, std::min(truncateToInt(bottom->y), kEdgeTableRows) - 1);
    // The 512 / 0 reset marks unreached rows only while every x lies in 0..511; beyond,
    // a row reached only by off-screen edges would borrow the reset value as an end.
    bool measured = false;
    const float resetLeft = withinTables ? leftReset : kWideSentinel;
    const float resetRight = withinTables ? 0.0f : -kWideSentinel;
#ifdef __SSE2__
    if (lanes && scan == scanEdge) {
#ifdef MORVANE_AVX2_PATH
        if (widerPixelPath())
            scanEdgesWider(edges, rows, resetFirst, resetLast, resetLeft, resetRight, width);
        else
#endif
            scanEdgesFast(edges, rows, resetFirst, resetLast, resetLeft, resetRight, width);
        measured = true;
    } else
#endif
    {
        resetEdgeRows(resetFirst, resetLast, resetLeft, resetRight);
        for (const auto& edge : edges) scan(leftEdges, rightEdges, edge[0], edge[1]);
    }

    yFirst = static_cast<int>(top->y);
    yEnd = static_cast<int>(bottom->y);
    if (yFirst >= yEnd) return false;
    const int rowLimit = std::min({kEdgeTableRows, height, lanes ? zBufferRows(width) : kZBufferSize / width});
    yFirst = std::max(yFirst, 0);
    yEnd = std::min(yEnd, rowLimit);
    if (!measured) measureRows(yFirst, yEnd, width);
    return yFirst < yEnd;
}

} // namespace

bool setUpTriangle(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan,
                   float leftReset)
{
    return setUpWith<true>(v, width, height, yFirst, yEnd, scan, leftReset);
}

bool setUpTrianglePlain(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan,
                        float leftReset)
{
    return setUpWith<false>(v, width, height, yFirst, yEnd, scan, leftReset);
}

void measureRows(int yFirst, int yEnd, int width)
{
    for (int y = yFirst; y < yEnd; ++y) measureRow(y, leftEdges[y].x, rightEdges[y].x, width);
}
