/*
 * Checks the loaded production's schedule of 75 effect rows: which rows are active at chosen
 * times, the blend modes of two overlapping rows, one end time, and the values a fade row and a
 * scene row take. The value checks call isActive with a time and then update, which is the order
 * these tests use before reading a result.
 */
#include "tests/production/standin_production.h"

#include <cmath>
#include <set>

namespace {

class Schedule : public StandinProduction {
protected:
    // Asks each row in turn whether it is active at t and collects the 1-based numbers of those
    // that are.
    static std::set<int> activeRows(float t)
    {
        std::set<int> rows;
        for (int n = 1; n <= manager->getEffectCount(); ++n)
            if (row(n).isActive(t)) rows.insert(n);
        return rows;
    }
};

} // namespace

TEST_F(Schedule, HasSeventyFiveRowsActiveInTheirWindows)
{
    ASSERT_EQ(manager->getEffectCount(), 75);
    // Five rows are already active at the start.
    EXPECT_EQ(activeRows(0.0f), (std::set<int> {3, 4, 45, 74, 75}));

    std::set<int> at36 = activeRows(36.5f);
    EXPECT_FALSE(at36.count(4));
    EXPECT_TRUE(at36.count(7));

    std::set<int> at116 = activeRows(116.1f);
    for (int n : {12, 13, 14, 58}) EXPECT_FALSE(at116.count(n)) << n;
    EXPECT_TRUE(at116.count(56));

    // Both flip-books at once, the subtracted one drawn first.
    std::set<int> at59 = activeRows(59.66f);
    EXPECT_TRUE(at59.count(19) && at59.count(20));
    EXPECT_EQ(row(19).getBlendMode(), 2);
    EXPECT_EQ(row(20).getBlendMode(), 1);

    // By 122 s every row has finished.
    EXPECT_TRUE(activeRows(122.0f).empty());
    // The end time is stored as the float just above 14.7, not as 14.7 itself.
    EXPECT_EQ(row(6).endTime, std::nextafter(14.7f, 100.0f));
}

TEST_F(Schedule, RowSixteenIsNeverActive)
{
    // Steps of 0.05 s across the whole running time, up to 122 s.
    for (float t = 0.0f; t < 122.0f; t += 0.05f) ASSERT_FALSE(row(16).isActive(t)) << t;
}

TEST_F(Schedule, FadeLevelsFollowTheIntegerKeyRule)
{
    Effect& fade = row(46);
    fade.isActive(4.5f);
    fade.update();
    // At 4.5 s the fade stands at 127.
    EXPECT_EQ(fade.Blend::value, 127);
    fade.isActive(4.99f);
    fade.update();
    const int last = fade.Blend::value;
    fade.isActive(6.5f);
    fade.update();
    // The level at 4.99 s must still hold at 6.5 s.
    EXPECT_EQ(fade.Blend::value, last) << "no key is active between 5 and 8";
}

TEST_F(Schedule, SceneLocalTimeFollowsItsTimeKeys)
{
    Effect& scene = row(8);
    scene.isActive(61.375f);
    scene.update();
    EXPECT_EQ(scene.localTime, 57.0f);
}
