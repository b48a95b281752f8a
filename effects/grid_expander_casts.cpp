// The grid expander's ray casts: one ray per grid point from the camera, through a tunnel wall
// or a floor or ceiling, to a texture coordinate and a distance shade.
#include "effects/fx_grid_expander.h"

#include "core/float_to_int.h"
#include "core/trig.h"
#include "effects/rotate_euler.h"

#include <cmath>
#include <cstdint>

namespace {

// The single-precision kPi divided by 180, in double.
constexpr double kDegreesToRadians = 0.017453293005625408;
constexpr float kPi = 3.1415927f;

// Truncation toward zero of a double; out of range gives INT32_MIN, as truncateToInt does.
int truncateDouble(double v)
{
    if (v >= -2147483648.0 && v < 2147483648.0) return static_cast<int>(v);
    return INT32_MIN;
}

float atan2Single(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

// 63 when limit / s exceeds 63, else trunc(limit / s): full brightness up to limit / 63 away.
// A distance of +0 must not count as near: like -0, its infinite quotient truncates to INT32_MIN,
// so a ray that never leaves the camera draws black.
float distanceShade(float limit, float s)
{
    const float shade = limit / s;
    return s > 0 && shade > 63 ? 63.0f : static_cast<float>(truncateToInt(shade));
}

// Nearest positive root of qa s^2 + qb s + qc = 0, else the other root; the 1e-8 keeps a ray
// along the axis finite.
float tunnelDistance(float qa, float qb, float qc)
{
    const float root = sqrtSingle(qb * qb - 4 * qa * qc);
    const double denominator = 2 * qa + 1e-8;
    const float s1 = static_cast<float>((root - qb) / denominator);
    if (s1 > 0) return s1;
    return static_cast<float>((-root - qb) / denominator);
}

GridPoint tunnelPoint(const WallHit& hit)
{
    const float s = hit.distance;
    if (!std::isfinite(s)) return {0, 0, 0};
    const Vector3& h = hit.at;
    const float u = static_cast<float>(truncateDouble(std::fabs(h.z) * 0.2));
    // Around the wall v runs 0 .. 256 over each half-turn, one half mirroring the other.
    const float angle = atan2Single(h.y, h.x) * 256 / kPi;
    const float v = static_cast<float>(truncateToInt(std::fabs(angle)));
    return {distanceShade(20000, s), u, v};
}

} // namespace

template <class Out, class Hit>
void FX_GridExpander::castRays(Vector3 viewAngles, Out* out, Hit hit)
{
    // One rotation for every ray: its sines and cosines are taken once a frame.
    const EulerRotation rotation(static_cast<float>(viewAngles.x * kDegreesToRadians),
                                 static_cast<float>(viewAngles.y * kDegreesToRadians),
                                 static_cast<float>(viewAngles.z * kDegreesToRadians));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i, ++out) {
            Vector3 d = rotation.apply(Vector3((i - cols / 2) / rayDivisor, (j - rows / 2) / rayDivisor, 1));
            d.normalize();
            *out = hit(d);
        }
    }
    useTriangles = true;
}

// Two passes: every ray's roots and divisions, then every point's angle. Kept apart, the
// arithmetic of many rays overlaps instead of waiting behind each atan2 call.
template <class Quadratic>
void FX_GridExpander::castTunnelWith(Vector3 p, Vector3 viewAngles, Quadratic quadratic)
{
    const int radiusSquared = cylinderRadius * cylinderRadius;
    castRays(viewAngles, wallHits.data(), [&](const Vector3& d) {
        const float qa = quadratic(d);
        const float qb = 2 * (d.x * p.x + d.y * p.y);
        const float qc = p.x * p.x + p.y * p.y - radiusSquared;
        const float s = tunnelDistance(qa, qb, qc);
        return WallHit {p + d * s, s};
    });
    for (size_t n = 0; n < grid.size(); ++n) grid[n] = tunnelPoint(wallHits[n]);
}

void FX_GridExpander::castTunnel(Vector3 p, Vector3 viewAngles)
{
    castTunnelWith(p, viewAngles, [](const Vector3& d) { return d.x * d.x + d.y * d.y; });
}

void FX_GridExpander::castTunnelVariant(Vector3 p, Vector3 viewAngles)
{
    castTunnelWith(p, viewAngles,
                   [](const Vector3& d) { return sqrtSingle(d.x * d.x * d.x * d.x + d.y * d.y * d.y * d.y); });
}

void FX_GridExpander::castPlanes(Vector3 p, Vector3 viewAngles)
{
    castRays(viewAngles, grid.data(), [&](const Vector3& d) -> GridPoint {
        const int planeY = d.y > 0 ? planeDistance : -planeDistance;
        const float s = (planeY - p.y) / d.y;
        // A level ray (dy = 0) never meets either plane.
        if (!std::isfinite(s)) return {0, 0, 0};
        const Vector3 h = p + d * s;
        return {distanceShade(50000, s), static_cast<float>(truncateDouble(h.x * 0.3)),
                static_cast<float>(truncateDouble(h.z * 0.3))};
    });
}
