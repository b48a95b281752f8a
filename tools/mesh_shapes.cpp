/*
 * Appends triangle meshes to a MeshDesc, pushing vertices and uvs in step so one index serves both
 * lists. Each builder notes the vertex count before it starts and indexes its faces from there, so
 * earlier contents of the mesh stay in place. Boxes are six quad grids, prisms are a grid wrapped
 * round an axis, and the spiky ball raises spikes over a once-split icosahedron.
 */
#include "tools/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tools {

namespace {

constexpr float kPi = 3.14159265f;

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec3 normalized(Vec3 v) { return v * (1.0f / length(v)); }

uint16_t addVertex(MeshDesc& mesh, Vec3 p, Vec2 uv)
{
    mesh.vertices.push_back(p);
    mesh.uvs.push_back(uv);
    return static_cast<uint16_t>(mesh.vertices.size() - 1);
}

// With 3DS edge flags 0x4, 0x2 and 0x1 for edges AB, BC and CA, 0x6 and 0x3 mark each triangle's
// two grid edges and leave their shared p00–p11 diagonal unmarked.
void addQuad(MeshDesc& mesh, uint16_t p00, uint16_t p10, uint16_t p11, uint16_t p01)
{
    mesh.faces.push_back({p00, p10, p11, 0x6});
    mesh.faces.push_back({p00, p11, p01, 0x3});
}

// Never below one cell; a span of 100 with cell 60 gives ceil(1.67) = 2.
int cellsFor(float span, float cell) { return std::max(1, static_cast<int>(std::ceil(span / cell))); }

} // namespace

// Vertices go row by row, nu + 1 per row, which the at lambda assumes. No vertex is shared with
// earlier grids, so each box side keeps its own uvs. An edge 3200 long with uvUnit 100 gives u
// from 0 to 32.
void addQuadGrid(MeshDesc& mesh, Vec3 origin, Vec3 edgeU, Vec3 edgeV, int nu, int nv, float uvUnit)
{
    const uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
    const float repeatU = length(edgeU) / uvUnit;
    const float repeatV = length(edgeV) / uvUnit;
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            float fu = float(i) / nu;
            float fv = float(j) / nv;
            addVertex(mesh, origin + edgeU * fu + edgeV * fv, {fu * repeatU, fv * repeatV});
        }
    auto at = [&](int i, int j) { return static_cast<uint16_t>(first + j * (nu + 1) + i); };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) addQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
}

// For the cube, 96-unit sides with cell 48 give each side 2 x 2 quads over 9 vertices.
void addBox(MeshDesc& mesh, Vec3 lo, Vec3 hi, float cell, float uvUnit)
{
    const Vec3 dx {hi.x - lo.x, 0, 0};
    const Vec3 dy {0, hi.y - lo.y, 0};
    const Vec3 dz {0, 0, hi.z - lo.z};
    const int nx = cellsFor(dx.x, cell), ny = cellsFor(dy.y, cell), nz = cellsFor(dz.z, cell);
    addQuadGrid(mesh, lo, dx, dy, nx, ny, uvUnit);      // bottom
    addQuadGrid(mesh, lo + dz, dx, dy, nx, ny, uvUnit); // top
    addQuadGrid(mesh, lo, dx, dz, nx, nz, uvUnit);      // front
    addQuadGrid(mesh, lo + dy, dx, dz, nx, nz, uvUnit); // back
    addQuadGrid(mesh, lo, dy, dz, ny, nz, uvUnit);      // left
    addQuadGrid(mesh, lo + dx, dy, dz, ny, nz, uvUnit); // right
}

// Each ring has sides + 1 vertices, and the last repeats the first position with u = 1 so the
// texture wraps. v grows by height over circumference; radius 30 and height 400 end at v ≈ 2.12.
void addPrism(MeshDesc& mesh, Vec3 base, float radius, float height, int sides, float cell)
{
    const int rings = cellsFor(height, cell);
    const uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= sides; ++s) {
            float a = 2 * kPi * float(s) / sides;
            Vec3 p {base.x + radius * std::cos(a), base.y + radius * std::sin(a), base.z + height * r / rings};
            addVertex(mesh, p, {float(s) / sides, float(r) / rings * height / (2 * kPi * radius)});
        }
    auto at = [&](int s, int r) { return static_cast<uint16_t>(first + r * (sides + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) addQuad(mesh, at(s, r), at(s + 1, r), at(s + 1, r + 1), at(s, r + 1));
}

namespace {

struct Tri {
    int a, b, c;
};

// An icosahedron split once: 42 unit vectors and 80 triangles.
void splitIcosahedron(std::vector<Vec3>& points, std::vector<Tri>& tris)
{
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const Vec3 base[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const Tri faces[20] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                           {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                           {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (Vec3 p : base) points.push_back(normalized(p));
    // Keyed by the sorted index pair, so both faces on an edge reuse one midpoint: 12 corners plus
    // 30 edges give 42 points.
    std::vector<std::pair<std::pair<int, int>, int>> mids;
    auto midpoint = [&](int a, int b) {
        std::pair<int, int> key {std::min(a, b), std::max(a, b)};
        for (const auto& m : mids)
            if (m.first == key) return m.second;
        points.push_back(normalized(points[a] + points[b]));
        mids.push_back({key, static_cast<int>(points.size() - 1)});
        return static_cast<int>(points.size() - 1);
    };
    for (const Tri& f : faces) {
        int ab = midpoint(f.a, f.b), bc = midpoint(f.b, f.c), ca = midpoint(f.c, f.a);
        // Each face gives three corner triangles and the middle one, so 20 faces give 80.
        tris.push_back({f.a, ab, ca});
        tris.push_back({f.b, bc, ab});
        tris.push_back({f.c, ca, bc});
        tris.push_back({ab, bc, ca});
    }
}

// u goes 0 to 1 round the z axis; v is acos(z) / π doubled, so the texture repeats twice from pole
// to pole.
Vec2 sphereUv(Vec3 n)
{
    return {std::atan2(n.y, n.x) / (2 * kPi) + 0.5f, std::acos(std::clamp(n.z, -1.0f, 1.0f)) / kPi * 2};
}

} // namespace

// Core vertices come first, so first + point index finds each one. Every triangle gets its own
// apex on its normalized centroid and three faces to it with all edges flagged; the core triangles
// themselves are not added. The result is 122 vertices and 240 faces.
void addSpikyBall(MeshDesc& mesh, float coreRadius, float spikeRadius)
{
    std::vector<Vec3> points;
    std::vector<Tri> tris;
    splitIcosahedron(points, tris);
    const uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
    for (Vec3 n : points) addVertex(mesh, n * coreRadius, sphereUv(n));
    for (const Tri& t : tris) {
        Vec3 centre = normalized(points[t.a] + points[t.b] + points[t.c]);
        uint16_t apex = addVertex(mesh, centre * spikeRadius, sphereUv(centre));
        uint16_t a = static_cast<uint16_t>(first + t.a);
        uint16_t b = static_cast<uint16_t>(first + t.b);
        uint16_t c = static_cast<uint16_t>(first + t.c);
        mesh.faces.push_back({a, b, apex, 0x7});
        mesh.faces.push_back({b, c, apex, 0x7});
        mesh.faces.push_back({c, a, apex, 0x7});
    }
}

} // namespace tools
