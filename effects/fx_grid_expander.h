#pragma once
// A texture mapper over a grid of control points, one every 8 pixels: the points get texture
// coordinates from a ray cast through the camera (a tunnel or a floor and ceiling) or from 2-D
// generators, and every 8 x 8 cell is filled from its four corners.
#include "core/effect.h"
#include "core/vector3.h"
#include "effects/shaded_cells.h"

#include <vector>

struct GridPoint {
    float shade; // triangle path only: 8 or more is full brightness, 0 or less black
    float u;     // texture column, in texels
    float v;     // texture row, in texels
};

// Where a ray meets the tunnel wall, and how far along the ray.
struct WallHit {
    Vector3 at;
    float distance;
};

// Values of FX_GridExpander::flags. Of the base bits only the first set runs; every modifier
// set runs after it, in this order.
enum GridExpanderFlags : int {
    kGridTunnel = 0x01,        // base: castTunnel
    kGridPlanes = 0x02,        // base: castPlanes
    kGridTunnelVariant = 0x04, // base: castTunnelVariant
    kGridSwirl = 0x08,         // base: resetGrid and swirl
    kGridScroll = 0x10,        // modifier: resetGrid(100t, 0)
    kGridRipple = 0x20,        // modifier: ripple
    kGridWobble = 0x40,        // modifier: wobble
};

// 255 - clamp(trunc(32 x shade), 0, 255): shades of 8 or more keep the texel, 0 or less give black.
int shadeToDarkening(float shade);

class FX_GridExpander : public Effect {
public:
    int flags;
    std::vector<GridPoint> grid; // point (i, j) at j * cols + i; made once, zeroed until a generator runs
    int cols;
    int rows;
    int pointCount;
    int planeDistance = 256;
    bool useTriangles = false;
    float rayDivisor = 42.0f;
    int cylinderRadius = 256;

    FX_GridExpander(int width, int height, int flags);

    void update() override;
    // Ends the process with "texture not set!" when no texture was given.
    void render() override;

    // Ray casts from position, angles in degrees; they set useTriangles. A ray that meets
    // nothing gives its point u = v = 0 and shade 0 (black).
    void castTunnel(Vector3 position, Vector3 angles);
    void castPlanes(Vector3 position, Vector3 angles);
    void castTunnelVariant(Vector3 position, Vector3 angles);

    void resetGrid(float uStart, float vStart);
    void ripple(float frequency, float phase, float amplitude);
    void wobble(float uFrequency, float vFrequency, float uPhase, float vPhase, float uAmplitude, float vAmplitude);
    // Clears useTriangles.
    void swirl(float t);

private:
    void generate(float t);
    // The one frame of the three casts: hit turns each normalised ray direction, row by row, into
    // the next out.
    template <class Out, class Hit>
    void castRays(Vector3 angles, Out* out, Hit hit);
    // Both tunnels; quadratic gives the wall equation's first coefficient from a ray direction.
    template <class Quadratic>
    void castTunnelWith(Vector3 position, Vector3 angles, Quadratic quadratic);
    void drawBlocks(uint32_t* destination, const uint32_t* texels, int cellRows) const;
    // Each cell as its two shaded triangles, TL-BL-BR and TL-TR-BR.
    void drawTriangles(uint32_t* destination, const uint32_t* texels, int cellRows);

    std::vector<ShadedCorner> corners; // the grid as the triangles take it, made once
    std::vector<WallHit> wallHits;     // the tunnel casts' first pass, made once
};
