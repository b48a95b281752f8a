// The grid expander's 2-D generators: a regular grid and the distortions added to it.
#include "effects/fx_grid_expander.h"

#include "core/trig.h"

#include <cmath>

// Fills the grid row by row with shade 63 and u, v counting up from uStart and vStart. Ripple,
// wobble and swirl only add to u and v in that same row-major order, so they need a filled grid of
// rows times cols points. Swirl also sets every shade to 6 and clears useTriangles.
void FX_GridExpander::resetGrid(float uStart, float vStart)
{
    GridPoint* p = grid.data();
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i, ++p) *p = {63, uStart + i, vStart + j};
}

void FX_GridExpander::ripple(float frequency, float phase, float amplitude)
{
    // The centre is half the grid each way: 40 columns give cx = 20, so column 20 has dx = 0.
    const float cx = static_cast<float>(cols * 0.5);
    const float cy = static_cast<float>(rows * 0.5);
    GridPoint* p = grid.data();
    for (int j = 0; j < rows; ++j) {
        const float dy = j - cy;
        for (int i = 0; i < cols; ++i, ++p) {
            const float dx = i - cx;
            const float r = sqrtSingle(dx * dx + dy * dy);
            // f runs from 0 to 2 * amplitude, so each point moves along its own (dx, dy) from the
            // centre; the centre point stays.
            const float f = amplitude * (cosSingle(frequency * r - phase) + 1);
            p->u += f * dx;
            p->v += f * dy;
        }
    }
}

void FX_GridExpander::wobble(float uFrequency, float vFrequency, float uPhase, float vPhase, float uAmplitude,
                             float vAmplitude)
{
    GridPoint* p = grid.data();
    for (int j = 0; j < rows; ++j) {
        // A row's v offset depends on j alone, so it is taken once per row.
        const float dv = vAmplitude * sinSingle(vFrequency * j + vPhase);
        for (int i = 0; i < cols; ++i, ++p) {
            p->u += uAmplitude * cosSingle(uFrequency * i + uPhase);
            p->v += dv;
        }
    }
}

void FX_GridExpander::swirl(float t)
{
    useTriangles = false;
    // Centres in grid units; the constants are doubles, so each centre is rounded to float once.
    const float cx[3] = {
        static_cast<float>((78 * std::sin(7.5 * t) + 140) * 0.22),
        static_cast<float>((52 * std::sin(7.2 * t) + 140) * 0.22),
        static_cast<float>((70 * std::sin(5.9 * t) + 140) * 0.22),
    };
    const float cy[3] = {
        static_cast<float>((38 * std::cos(5.9 * t) + 120) * 0.2),
        static_cast<float>((38 * std::cos(6.2 * t) + 120) * 0.2),
        static_cast<float>((22 * std::cos(8.6 * t) + 120) * 0.2),
    };
    float cosTheta[3];
    float sinTheta[3];
    for (int k = 0; k < 3; ++k) {
        const float theta = t + 8 * k;
        cosTheta[k] = cosSingle(theta);
        sinTheta[k] = sinSingle(theta);
    }
    GridPoint* p = grid.data();
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i, ++p) {
            for (int k = 0; k < 3; ++k) {
                const float dx = cx[k] - i;
                const float dy = cy[k] - j;
                // Each push is (dx, dy) turned by theta and scaled by 256 * 6 / r^2, so its length
                // is 1536 / r: at r = 2, 768.
                const float s = 6 / (dx * dx + dy * dy);
                p->u += 256 * s * (dx * cosTheta[k] - dy * sinTheta[k]);
                p->v += 256 * s * (dx * sinTheta[k] + dy * cosTheta[k]);
            }
            p->shade = 6;
        }
    }
}
