#include "effects/random_walk.h"

#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/thick_line.h"
#include "core/trig.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBrush = 3;

float randomSign(float s) { return (std::rand() & 1) ? s : -s; }

// The walk's z spread out and pushed in front of the camera.
float cameraZ(float z) { return z * 8.0f - 10.0f; }

struct ScreenPoint {
    int x, y;
};

ScreenPoint toScreen(const Vector3& p)
{
    const Vector2 s = p.project();
    return {std::clamp(truncateToInt(s.x), 0, kFrameWidth - 1), std::clamp(truncateToInt(s.y), 0, kFrameHeight - 1)};
}

} // namespace

void randomSteps(Vector3* steps, int n)
{
    if (n <= 0) return;
    const float s = sqrtSingle(1.0f / static_cast<float>(n));
    for (Vector3* v = steps; v != steps + n; ++v) {
        v->x = randomSign(s);
        v->y = randomSign(s);
        v->z = randomSign(s);
    }
}

void prefixSums(Vector3* points, const Vector3* steps, int n)
{
    if (n <= 0) return;
    // Every sum starts from the first step and adds in order, so each one is the previous sum
    // plus one step: the running total gives the same bits without the quadratic work.
    Vector3 sum = steps[0];
    points[0] = sum;
    for (int i = 1; i < n; ++i) {
        sum += steps[i];
        points[i] = sum;
    }
}

void randomSteps2D(Vector2* steps, int n)
{
    if (n <= 0) return;
    const float s = sqrtSingle(1.5707963705062866f / static_cast<float>(n));
    for (Vector2* v = steps; v != steps + n; ++v) {
        v->x = static_cast<float>(std::rand() % 3 - 1) * s;
        v->y = static_cast<float>(std::rand() % 3 - 1) * s;
    }
}

RandomWalk::~RandomWalk()
{
    delete[] points;
    delete[] steps;
}

void RandomWalk::generate(int n)
{
    n = std::max(n, 0);
    // A walk of the same length, redrawn every frame, reuses its arrays.
    if (n != count || points == nullptr) {
        delete[] points;
        delete[] steps;
        points = nullptr;
        steps = nullptr;
        count = n;
        if (count == 0) return;
        points = new Vector3[count];
        steps = new Vector3[count];
    }
    randomSteps(steps, count);
    prefixSums(points, steps, count);
    std::copy(points, points + count, steps);
}

void RandomWalk::draw(uint32_t* pixels)
{
    generate(count);
    for (int i = 0; i + 1 < count; ++i) {
        // The copy in steps keeps the walk's own z.
        points[i].z = cameraZ(steps[i].z);
        points[i + 1].z = cameraZ(steps[i + 1].z);
        // A point on the camera plane has no place on the screen.
        if (points[i].z == 0.0f || points[i + 1].z == 0.0f) continue;
        const ScreenPoint a = toScreen(points[i]);
        const ScreenPoint b = toScreen(points[i + 1]);
        const uint32_t colour = static_cast<uint32_t>(static_cast<int>(static_cast<float>(i) / count * 255.0f)) << 16;
        drawThickLine(pixels, a.x, a.y, b.x, b.y, colour, kFrameWidth, kFrameHeight, kBrush, kBrush);
    }
}
