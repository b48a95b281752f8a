/*
 * Tests the EffectFunctions mix-ins and the key-driven updates of Camera and Rotation. A fresh
 * object starts at zero with empty key lists. Each setter writes its own mix-in's field.
 * updatePosition, updateAngles and updateRotation take a time and choose among overlapping keys,
 * while keys whose span excludes the time leave the current vector alone.
 */
#include "core/effect_functions.h"

#include <gtest/gtest.h>

namespace {

// Compares exactly, so every expected value in these tests is one the interpolation produces
// without rounding.
void expectPosition(const Vector3& p, float x, float y, float z)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.z, z);
}

} // namespace

TEST(EffectFunctions, StartsWithLevelAndRangeZeroAndNoKeys)
{
    const EffectFunctions f;
    EXPECT_EQ(f.value, 0);
    EXPECT_EQ(f.range, 0);
    EXPECT_TRUE(f.colorKeys.empty());
    EXPECT_TRUE(f.blendKeys.empty());
    EXPECT_TRUE(f.keys2D.empty());
    EXPECT_TRUE(f.positionKeys.empty());
    EXPECT_TRUE(f.angleKeys.empty());
    EXPECT_TRUE(f.noiseKeys.empty());
    EXPECT_TRUE(f.rotationKeys.empty());
}

TEST(EffectFunctions, SettersReachEveryMixIn)
{
    EffectFunctions f;
    f.setRGB(0x993333);
    f.setValue(200);
    f.setLevel(3);
    f.setRange(40);
    f.setAngles(Vector3(1, 2, 3));
    f.setRotation(Vector3(4, 5, 6));
    // setPosition2D after setPosition replaces only x and y, so z stays 5 and the position ends as
    // (3, 4, 5).
    f.setPosition(Vector3(1, 2, 5));
    f.setPosition2D(Vector2(3, 4));
    EXPECT_EQ(f.rgb, 0x993333);
    EXPECT_EQ(f.value, 200);
    EXPECT_EQ(f.level, 3);
    EXPECT_EQ(f.range, 40);
    expectPosition(f.angles, 1, 2, 3);
    expectPosition(f.rotation, 4, 5, 6);
    expectPosition(f.position, 3, 4, 5);

    // Adding keys only grows the blend and noise lists, one entry each.
    f.addBlendKey(LinearInterpolator<int>(0, 255, 0, 1));
    f.addNoiseKey(LinearInterpolator<int>(64, 0, 0, 1));
    EXPECT_EQ(f.blendKeys.size(), 1u);
    EXPECT_EQ(f.noiseKeys.size(), 1u);
}

// 3-D keys first, then 2-D keys: x and y from the 2-D key, z from the 3-D key,
// whichever was added first.
TEST(Camera, UpdatePositionMixesTwoAndThreeDimensionalKeys)
{
    const LinearInterpolator<Vector3> key3D(Vector3(0, 0, 0), Vector3(10, 10, 10), 0, 1);
    const LinearInterpolator<Vector2> key2D(Vector2(100, 100), Vector2(200, 200), 0, 1);

    Camera threeFirst;
    threeFirst.addPositionKey(key3D);
    threeFirst.addKey2D(key2D);
    threeFirst.updatePosition(0.5f);
    // At 0.5 the 2-D key gives 150, 150 and the 3-D key gives 5 for each axis. Only z survives
    // from the 3-D key, whatever the order.
    expectPosition(threeFirst.position, 150, 150, 5);

    Camera twoFirst;
    twoFirst.addKey2D(key2D);
    twoFirst.addPositionKey(key3D);
    twoFirst.updatePosition(0.5f);
    expectPosition(twoFirst.position, 150, 150, 5);
}

TEST(Camera, KeysOutsideTheirSpanLeaveThePosition)
{
    Camera c;
    c.setPosition(Vector3(1, 2, 7));
    c.addKey2D(LinearInterpolator<Vector2>(Vector2(100, 100), Vector2(200, 200), 0, 1));
    c.updatePosition(0.5f);
    // The 2-D key writes x and y only, so the z of 7 set earlier stays.
    expectPosition(c.position, 150, 150, 7);
    // Both 2.0 and the span's end of 1.0 lie outside [0, 1), so the position from 0.5 is held.
    c.updatePosition(2.0f);
    expectPosition(c.position, 150, 150, 7);
    c.updatePosition(1.0f);
    expectPosition(c.position, 150, 150, 7);

    c.addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(8, 8, 8), 1, 2));
    // Only the new 3-D key covers 1.5, so all three axes come from it: 8 x 0.5 = 4.
    c.updatePosition(1.5f);
    expectPosition(c.position, 4, 4, 4);
}

TEST(Camera, UpdateAnglesTakesWholeVectorsFromTheLastActiveKey)
{
    Camera c;
    c.setAngles(Vector3(9, 9, 9));
    c.addAngleKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(4, 4, 4), 0, 2));
    c.addAngleKey(LinearInterpolator<Vector3>(Vector3(1, 2, 3), Vector3(1, 2, 3), 1, 2));
    c.updateAngles(0.5f);
    // Only the first key is active at 0.5: 4 x 0.25 = 1 on each axis.
    expectPosition(c.angles, 1, 1, 1);
    c.updateAngles(1.5f);
    // Both keys run at 1.5, and the later one replaces the whole vector.
    expectPosition(c.angles, 1, 2, 3);
    c.updateAngles(5.0f);
    // No key covers 5.0, so the last angles are held.
    expectPosition(c.angles, 1, 2, 3);
}

TEST(Rotation, OverlappingKeysTakeTheOneAddedLater)
{
    Rotation r;
    r.addRotationKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(2, 2, 2), 0, 2));
    r.addRotationKey(LinearInterpolator<Vector3>(Vector3(-1, 0, 1), Vector3(-1, 0, 3), 0.5f, 1.5f));
    r.updateRotation(0.25f);
    // Only the first key runs at 0.25: 2 x 0.125 = 0.25.
    expectPosition(r.rotation, 0.25f, 0.25f, 0.25f);
    r.updateRotation(1.0f);
    // Both keys run at 1.0. The later one gives (-1, 0, 1 + 2 x 0.5).
    expectPosition(r.rotation, -1, 0, 2);
    r.updateRotation(1.75f);
    // The later key ended at 1.5, so the first decides: 2 x 0.875 = 1.75.
    expectPosition(r.rotation, 1.75f, 1.75f, 1.75f);
}
