/*
 * Fills the target with a textured grid. render checks the texture, fixes the cast parameters and
 * lets generate fill each point's u, v and shade, then draws the cells as flat-mapped blocks or as
 * two shaded triangles each, using the routine for the blend mode. The grid, corners and wallHits
 * vectors are sized once in the constructor and reused every frame. Drawing is skipped when the
 * texture is under 256 x 256 or when either direction has fewer than two points.
 */
#include "effects/fx_grid_expander.h"

#include "compat/win32/process.h"
#include "core/float_to_int.h"
#include "core/show_error.h"
#include "core/trig.h"
#include "effects/block_mappers.h"
#include "effects/shaded_cells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace {

// The drawing functions read a 256 x 256 texel layout.
constexpr int kTexturePixels = 256 * 256;
// Cell side in pixels: a 512 x 384 effect gets 65 x 49 points and 64 x 48 cells.
constexpr int kCell = 8;

using BlockMapper = void (*)(uint32_t*, int, int, int, float, float, float, float, float, float, float, float,
                             const uint32_t*);
using ShadedCell = void (*)(uint32_t*, int, int, int, const ShadedCorner&, const ShadedCorner&, const ShadedCorner&,
                            const ShadedCorner&, const uint32_t*);

// Copy and any unknown mode take the plain mapper.
BlockMapper blockMapperFor(int blendMode)
{
    if (blendMode == kBlendAdd) return mapBlockAdd;
    if (blendMode == kBlendSubtract) return mapBlockSub;
    return mapBlock;
}

ShadedCell shadedCellFor(int blendMode)
{
    if (blendMode == kBlendAdd) return drawShadedCellAdd;
    if (blendMode == kBlendSubtract) return drawShadedCellSub;
    return drawShadedCell;
}

// A grid point as the triangles take it: whole texels and a darkening.
ShadedCorner cornerTexel(const GridPoint& p)
{
    return {truncateToInt(p.u), truncateToInt(p.v), shadeToDarkening(p.shade)};
}

} // namespace

int shadeToDarkening(float shade)
{
    // Shade 4 gives 128 and a darkening of 127; shade 7.97 reaches 255 and gives 0.
    const float scaled = 32 * shade;
    // Held before the truncation, so a shade too large for an int stays bright rather than
    // turning into INT32_MIN and black.
    if (scaled >= 255) return 0;
    return 255 - std::clamp(truncateToInt(scaled), 0, 255);
}

FX_GridExpander::FX_GridExpander(int width, int height, int flags)
    : Effect(width, height), flags(flags), cols(width / kCell + 1), rows(height / kCell + 1), pointCount(cols * rows)
{
    // A negative product from a negative width or height becomes an empty grid.
    grid.resize(static_cast<size_t>(std::max(pointCount, 0)));
    corners.resize(grid.size());
    wallHits.resize(grid.size());
    // Cells are added to the target unless the blend mode is changed.
    setBlendMode(kBlendAdd);
}

void FX_GridExpander::update()
{
    Effect::update();
    forActiveKeys(positionKeys, currentTime, [this](const Vector3& p) { setPosition(p); });
    forActiveKeys(angleKeys, currentTime, [this](const Vector3& a) { setAngles(a); });
}

void FX_GridExpander::render()
{
    if (texture == nullptr) {
        std::fprintf(stderr,
                     "morvane: the grid expander effect of %.2f-%.2f s was given no texture (a 256 x 256 image)\n",
                     startTime, endTime);
        showError("FX_GridExpander Error!", "texture not set!");
        // Status 1 rather than 0, so scripts see the failure.
        ExitProcess(1);
    }
    // Generator time runs at a quarter of the seconds since the start.
    const float t = (currentTime - startTime) * 0.25f;
    // Reset every frame, so values set on these fields beforehand do not last into the cast.
    planeDistance = 256;
    cylinderRadius = 256;
    rayDivisor = 42.0f;
    generate(t);

    // Skipped rather than read or written past: a texture smaller than the fixed layout, or
    // cell rows that would run past the end of the target.
    if (target == nullptr || texture->count < kTexturePixels || cols < 2 || rows < 2) return;
    // Bounded by the whole 8-pixel rows the target holds: 196608 pixels at width 512 allow 48.
    const int cellRows = std::min(rows - 1, target->count / (kCell * width));
    if (useTriangles)
        drawTriangles(target->getPixels(), texture->getPixels(), cellRows);
    else
        drawBlocks(target->getPixels(), texture->getPixels(), cellRows);
}

void FX_GridExpander::generate(float t)
{
    if (flags & kGridTunnel) {
        castTunnel(position, angles);
    } else if (flags & kGridPlanes) {
        castPlanes(position, angles);
    } else if (flags & kGridTunnelVariant) {
        castTunnelVariant(position, angles);
    } else if (flags & kGridSwirl) {
        // The start offsets swing by 400 and 300 texels, on the separate frequencies 3t and 3.2t.
        const float t3 = 3 * t;
        resetGrid(400 * cosSingle(t3), static_cast<float>(300 * std::sin(3.2 * t)));
        swirl(t3);
    }
    if (flags & kGridScroll) resetGrid(100 * t, 0);
    if (flags & kGridRipple) ripple(0.4f, 6 * t, 0.8f);
    if (flags & kGridWobble) wobble(0.1f, 0.1f, 14 * t, 10 * t, 64, 32);
}

void FX_GridExpander::drawBlocks(uint32_t* destination, const uint32_t* texels, int cellRows) const
{
    const BlockMapper map = blockMapperFor(getBlendMode());
    for (int j = 0; j < cellRows; ++j) {
        // Row j's points start at j * cols; the row below starts cols points further on.
        const GridPoint* top = &grid[static_cast<size_t>(j) * cols];
        const GridPoint* bottom = top + cols;
        // There are cols - 1 cells per row, because the last point is only a right-hand corner.
        for (int i = 0; i < cols - 1; ++i)
            map(destination, width, kCell * i, kCell * j, top[i].u, top[i].v, top[i + 1].u, top[i + 1].v, bottom[i].u,
                bottom[i].v, bottom[i + 1].u, bottom[i + 1].v, texels);
    }
}

void FX_GridExpander::drawTriangles(uint32_t* destination, const uint32_t* texels, int cellRows)
{
    // A point is a corner of up to four cells: taken to texels once.
    const size_t used = static_cast<size_t>(cellRows + 1) * cols;
    // Only the rows the cells read are converted; later corners keep stale values.
    for (size_t n = 0; n < used; ++n) corners[n] = cornerTexel(grid[n]);
    const ShadedCell draw = shadedCellFor(getBlendMode());
    for (int j = 0; j < cellRows; ++j) {
        const ShadedCorner* top = &corners[static_cast<size_t>(j) * cols];
        const ShadedCorner* bottom = top + cols;
        for (int i = 0; i < cols - 1; ++i)
            draw(destination, width, kCell * i, kCell * j, top[i], top[i + 1], bottom[i], bottom[i + 1], texels);
    }
}
