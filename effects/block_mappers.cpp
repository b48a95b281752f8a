/*
 * Maps an 8 x 8 block in 16.16 fixed point. The left and right edge coordinates step down one row
 * at a time, and each row is walked left to right between them. One template does all the
 * stepping. The three entry points differ only in the Write rule that combines each texel with the
 * destination pixel: a plain copy, a saturating add or a saturating subtract.
 */
#include "effects/block_mappers.h"

#include "core/float_to_int.h"
#include "effects/grid_texels.h"

#include <cstddef>

namespace {

// trunc(f * 65536); out of range gives INT32_MIN rather than undefined behaviour.
fixed16 floatToFixed16(float f) { return truncateToInt(f * 65536.0f); }

template <class Write>
void mapBlockWith(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
                  float vBL, float uBR, float vBR, const uint32_t* texture)
{
    // Corners become 16.16 values; for example, 1.5 becomes 98304.
    fixed16 uLeft = floatToFixed16(uTL);
    fixed16 vLeft = floatToFixed16(vTL);
    fixed16 uRight = floatToFixed16(uTR);
    fixed16 vRight = floatToFixed16(vTR);
    // The block is 8 high and 8 wide, so every step is a shift by 3.
    const fixed16 uLeftStep = floatToFixed16(uBL - uTL) >> 3;
    const fixed16 vLeftStep = floatToFixed16(vBL - vTL) >> 3;
    const fixed16 uRightStep = floatToFixed16(uBR - uTR) >> 3;
    const fixed16 vRightStep = floatToFixed16(vBR - vTR) >> 3;

    // y is widened before the multiply, so y * pitch is computed in ptrdiff_t.
    uint32_t* row = destination + static_cast<ptrdiff_t>(y) * pitch + x;
    for (int rows = 8; rows > 0; --rows, row += pitch) {
        // The per-pixel step is an eighth of the current gap between the edges; for example, uLeft
        // 0 and uRight 524288 (8.0) give du = 65536, one texel per pixel.
        const fixed16 du = wrapSub(uRight, uLeft) >> 3;
        const fixed16 dv = wrapSub(vRight, vLeft) >> 3;
        fixed16 u = uLeft;
        fixed16 v = vLeft;
        uint32_t* d = row;
        for (int n = 8; n > 0; --n, ++d) {
            *d = Write::apply(*d, texelAt(texture, u, v));
            u = wrapAdd(u, du);
            v = wrapAdd(v, dv);
        }
        // The edges step after each row, so row 7 uses TL moved 7/8 of the way toward BL, and the
        // BL row itself is never drawn.
        uLeft = wrapAdd(uLeft, uLeftStep);
        vLeft = wrapAdd(vLeft, vLeftStep);
        uRight = wrapAdd(uRight, uRightStep);
        vRight = wrapAdd(vRight, vRightStep);
    }
}

} // namespace

void mapBlock(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
              float vBL, float uBR, float vBR, const uint32_t* texture)
{
    mapBlockWith<WriteCopy>(destination, pitch, x, y, uTL, vTL, uTR, vTR, uBL, vBL, uBR, vBR, texture);
}

void mapBlockAdd(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
                 float vBL, float uBR, float vBR, const uint32_t* texture)
{
    mapBlockWith<WriteAdd>(destination, pitch, x, y, uTL, vTL, uTR, vTR, uBL, vBL, uBR, vBR, texture);
}

void mapBlockSub(uint32_t* destination, int pitch, int x, int y, float uTL, float vTL, float uTR, float vTR, float uBL,
                 float vBL, float uBR, float vBR, const uint32_t* texture)
{
    mapBlockWith<WriteSub>(destination, pitch, x, y, uTL, vTL, uTR, vTR, uBL, vBL, uBR, vBR, texture);
}
