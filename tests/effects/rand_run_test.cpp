/*
 * Tests RandRun, which hands out the values std::rand would give and leaves rand so that later
 * calls carry on right after the last value taken. The expected sequence comes from plain rand
 * after the same seed and skip, and runs of every length are checked against it.
 */
#include "effects/rand_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// What rand gives after srand(seed) and `skip` draws: `count` values.
std::vector<int> randValues(unsigned seed, int skip, int count)
{
    std::srand(seed);
    for (int i = 0; i < skip; ++i) std::rand();
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(std::rand());
    return values;
}

TEST(RandRun, GivesRandsValuesAndRandGoesOnWhereTheRunStopped)
{
    // Runs starting at every place in the generator's cycle of 31, of lengths up to and past it.
    constexpr int kAfter = 40;
    for (unsigned seed : {1u, 7u, 123456u}) {
        for (int skip = 0; skip <= 33; ++skip) {
            for (int length : {0, 1, 2, 30, 31, 32, 1000}) {
                // The expected sequence holds the run's values followed by 40 more, which the rand
                // calls after the run must reproduce.
                const std::vector<int> want = randValues(seed, skip, length + kAfter);
                std::srand(seed);
                for (int i = 0; i < skip; ++i) std::rand();
                std::vector<int> got;
                {
                    RandRun run;
#ifdef __GLIBC__
                    // stepsHere is required to hold only on glibc.
                    ASSERT_TRUE(run.stepsHere());
#endif
                    for (int i = 0; i < length; ++i) got.push_back(run.next());
                }
                for (int i = 0; i < kAfter; ++i) got.push_back(std::rand());
                ASSERT_EQ(got, want) << "seed " << seed << " skip " << skip << " length " << length;
            }
        }
    }
}

TEST(RandRun, RunsBackToBackAndBetweenRandCallsKeepTheSequence)
{
    const std::vector<int> want = randValues(99, 0, 200);
    std::srand(99);
    std::vector<int> got;
    // The rounds take 0, 3, up to 27 values, 135 in all, and round 0 takes none. With the three
    // extra values the total is 138, within the 200 expected.
    for (int round = 0; round < 10; ++round) {
        RandRun run;
        for (int i = 0; i < round * 3; ++i) got.push_back(run.next());
    }
    got.push_back(std::rand());
    {
        RandRun run;
        got.push_back(run.next());
    }
    got.push_back(std::rand());
    ASSERT_LE(got.size(), want.size());
    EXPECT_EQ(got, std::vector<int>(want.begin(), want.begin() + static_cast<long>(got.size())));
}

} // namespace
