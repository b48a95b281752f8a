/*
 * Tests LinearInterpolator for int, float, Vector2 and Vector3 values, and the applyKeys rule that
 * drives a value from a list of interpolators. getValue maps a time between start and end onto
 * from..to: it gives from exactly at start and truncates toward zero for int. progress gives the
 * fraction of the span that has elapsed. applyKeys treats a key as active for start <= t < end and
 * lets the last active key in the list set the value. When no key is active, the value is left
 * alone.
 */
#include "core/linear_interpolator.h"
#include "core/vector2.h"
#include "core/vector3.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LinearInterpolator, StartGivesFromExactly)
{
    // Odd times such as 1.3 and 2.9 show that the start gives from with no rounding error, for
    // each type.
    EXPECT_EQ(LinearInterpolator<int>(-7, 300, 1.3f, 2.9f).getValue(1.3f), -7);
    EXPECT_EQ(LinearInterpolator<float>(0.1f, 9.7f, 1.3f, 2.9f).getValue(1.3f), 0.1f);
    const Vector3 v =
        LinearInterpolator<Vector3>(Vector3(0.1f, -0.3f, 7.7f), Vector3(5, 5, 5), 1.3f, 2.9f).getValue(1.3f);
    EXPECT_EQ(v.x, 0.1f);
    EXPECT_EQ(v.y, -0.3f);
    EXPECT_EQ(v.z, 7.7f);
}

struct IntCase {
    int from, to;
    float start, end, t;
    int expected;
};

TEST(LinearInterpolator, IntValuesTruncateTowardZero)
{
    // Worked: 0 to 255 at 0.5 is 127.5, giving 127. 0 to -100 at 0.255 is about -25.5, giving -25
    // rather than -26, so this is truncation, not flooring. 255 to 0 over 0.5..1.5 at 0.75 is a
    // quarter of the way, 191.25, giving 191.
    const IntCase cases[] = {
        {0, 255, 0, 1, 0.5f, 127},    {0, 255, 0, 1, 0.99f, 252}, {0, -100, 0, 1, 0.255f, -25},
        {64, 0, 0, 1, 0.5f, 32},      {64, 0, 0, 1, 0.9f, 6},     {255, 0, 0.5f, 1.5f, 0.75f, 191},
        {-10, -20, 0, 1, 0.55f, -15},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(LinearInterpolator<int>(c.from, c.to, c.start, c.end).getValue(c.t), c.expected)
            << c.from << " -> " << c.to << " at " << c.t;
}

TEST(LinearInterpolator, VectorAndFloatValues)
{
    const Vector2 v2 = LinearInterpolator<Vector2>(Vector2(100, 100), Vector2(200, 0), 0, 1).getValue(0.5f);
    EXPECT_EQ(v2.x, 150.0f);
    EXPECT_EQ(v2.y, 50.0f);
    // Progress is (3.5 - 2) / (4 - 2) = 0.75, so each component is three quarters of its target.
    const Vector3 v3 = LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(10, -10, 4), 2, 4).getValue(3.5f);
    EXPECT_EQ(v3.x, 7.5f);
    EXPECT_EQ(v3.y, -7.5f);
    EXPECT_EQ(v3.z, 3.0f);
    // Time 1 is a quarter of the way through 0..4, so the value is 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(LinearInterpolator<float>(10, 20, 0, 4).getValue(1), 12.5f);
    EXPECT_EQ(LinearInterpolator<float>(0, 1, 0, 4).progress(3), 0.75f);
}

TEST(KeyframeRule, LastAddedActiveKeyWinsAndNoActiveKeyKeepsTheValue)
{
    const LinearInterpolator<int> ramp(0, 100, 0, 2), flat(50, 50, 1, 3);
    const std::vector<LinearInterpolator<int>> rampFirst {ramp, flat}, flatFirst {flat, ramp};
    struct Step {
        float t;
        int rampFirst, flatFirst;
    };
    // Trace at 1.5: ramp is active with 75 and flat with 50, and the later key in the list wins,
    // giving 50 for rampFirst and 75 for flatFirst. At 2.5 only flat is active. At 3.5 neither key
    // is active, so both values keep the 50 from the step before.
    const Step steps[] = {{0.5f, 25, 25}, {1.5f, 50, 75}, {2.5f, 50, 50}, {3.5f, 50, 50}};
    // a and b carry over between steps, which the step with no active key relies on.
    int a = -1, b = -1;
    for (const Step& s : steps) {
        applyKeys(rampFirst, s.t, a);
        applyKeys(flatFirst, s.t, b);
        EXPECT_EQ(a, s.rampFirst) << "t = " << s.t;
        EXPECT_EQ(b, s.flatFirst) << "t = " << s.t;
    }
}

TEST(KeyframeRule, StartIsInclusiveEndExclusive)
{
    const std::vector<LinearInterpolator<float>> keys {LinearInterpolator<float>(1, 2, 1, 2)};
    float v = -1;
    applyKeys(keys, 0.9999f, v);
    EXPECT_EQ(v, -1.0f);
    applyKeys(keys, 1.0f, v);
    EXPECT_EQ(v, 1.0f);
    applyKeys(keys, 1.5f, v);
    EXPECT_EQ(v, 1.5f);
    // The end is not reached: the value stays where the last active frame left it.
    applyKeys(keys, 2.0f, v);
    EXPECT_EQ(v, 1.5f);

    // A start equal to the end makes the range [1, 1) empty, so this key is never active and level
    // keeps 42.
    const std::vector<LinearInterpolator<int>> empty {LinearInterpolator<int>(0, 100, 1, 1)};
    int level = 42;
    for (float t : {0.0f, 1.0f, 2.0f}) applyKeys(empty, t, level);
    EXPECT_EQ(level, 42);
}
