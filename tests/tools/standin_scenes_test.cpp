#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/standin_scenes.h"

using namespace tools;

namespace {

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float maxRadius(const SceneDesc& s)
{
    float r = 0;
    for (const MeshDesc& m : s.meshes)
        for (Vec3 v : m.vertices) r = std::max(r, length(v));
    return r;
}

// The view volume's half angle up and down: tan b = 187.5 / 256 (the narrower one).
const float sinHalfView = std::sin(std::atan(187.5f / 256.0f));

struct Box {
    Vec3 lo {1e9f, 1e9f, 1e9f};
    Vec3 hi {-1e9f, -1e9f, -1e9f};
    bool contains(Vec3 p) const
    {
        return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
    }
};

Box bounds(const SceneDesc& s)
{
    Box b;
    for (const MeshDesc& m : s.meshes)
        for (Vec3 v : m.vertices) {
            b.lo = {std::min(b.lo.x, v.x), std::min(b.lo.y, v.y), std::min(b.lo.z, v.z)};
            b.hi = {std::max(b.hi.x, v.x), std::max(b.hi.y, v.y), std::max(b.hi.z, v.z)};
        }
    return b;
}

Vec3 keyPosition(const TrackKey& k) { return {k.value[0], k.value[1], k.value[2]}; }

const NodeDesc* findNode(const SceneDesc& s, uint16_t kind)
{
    for (const NodeDesc& n : s.keyframer.nodes)
        if (n.kind == kind) return &n;
    return nullptr;
}

// Every eye inside room, every target far enough sideways that the view is never straight up
// or down, and nothing of the scene beyond the far plane.
void expectViews(const SceneDesc& s, const Box& room, const std::vector<Vec3>& eyes, const std::vector<Vec3>& targets)
{
    const Box box = bounds(s);
    EXPECT_LT(length(box.hi - box.lo), 10000.0f);
    ASSERT_EQ(eyes.size(), targets.size());
    for (size_t i = 0; i < eyes.size(); ++i) {
        EXPECT_TRUE(room.contains(eyes[i])) << "eye " << i;
        Vec3 d = targets[i] - eyes[i];
        EXPECT_GT(std::hypot(d.x, d.y), std::fabs(d.z)) << "view " << i;
    }
}

} // namespace

TEST(StandinScenes, SpunObjectsStayWhollyInViewAtTheirNearestPlacement)
{
    // The spiky ball is moved 144 units away; the cube comes as near as 150.
    EXPECT_LT(maxRadius(spikyScene()), 144 * sinHalfView);
    EXPECT_LT(maxRadius(cubeScene()), 150 * sinHalfView);
}

// The cube's placement is applied once per track of its keyframer: one node, no roll track.
TEST(StandinScenes, CubeKeyframerHasExactlyOneTrack)
{
    const SceneDesc s = cubeScene();
    ASSERT_TRUE(s.hasKeyframer);
    ASSERT_EQ(s.keyframer.nodes.size(), 1u);
    EXPECT_TRUE(s.keyframer.nodes[0].roll.empty());
}

struct Flight {
    const char* name;
    SceneDesc (*scene)();
    float shownSeconds;
    float speed;
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.name; }

class CameraFlights : public testing::TestWithParam<Flight> {};

// The frame wraps at the keyframer's end frame; a wrap while the scene is shown would make
// the camera jump back to its start.
TEST_P(CameraFlights, LastLongerThanTheSceneIsShownAndStayInside)
{
    const SceneDesc s = GetParam().scene();
    ASSERT_TRUE(s.hasKeyframer);
    EXPECT_GE(float(s.keyframer.endFrame), GetParam().shownSeconds * GetParam().speed * 30);
    const NodeDesc* eye = findNode(s, 0xB003);
    const NodeDesc* target = findNode(s, 0xB004);
    ASSERT_TRUE(eye && target);
    ASSERT_EQ(eye->position.back().frame, s.keyframer.endFrame);
    std::vector<Vec3> eyes, targets;
    for (const TrackKey& k : eye->position) eyes.push_back(keyPosition(k));
    for (const TrackKey& k : target->position) targets.push_back(keyPosition(k));
    expectViews(s, bounds(s), eyes, targets);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CameraFlights,
                         testing::Values(Flight {"rooms", roomsScene, 53.6f - 36.5f, 1},
                                         Flight {"pillarHall", pillarHallScene, 68.4f - 53.6f, 2}),
                         [](const testing::TestParamInfo<Flight>& info) { return std::string(info.param.name); });

TEST(StandinScenes, TempleCameraLooksIntoTheTemple)
{
    const SceneDesc s = templeScene();
    ASSERT_FALSE(s.hasKeyframer);
    ASSERT_EQ(s.cameras.size(), 1u);
    // The eye stands before the entrance, outside the floor, at the height of the columns.
    Box front = bounds(s);
    front.lo.y -= 400;
    expectViews(s, front, {s.cameras[0].position}, {s.cameras[0].target});
    EXPECT_TRUE(bounds(s).contains(s.cameras[0].target));
}
