#include "production/frame_hash.h"
#include "tests/production/standin_production.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

// One checkpoint: a frame number and the hash its screen must give.
struct Golden {
    int frame; // at ten frames a second
    uint64_t hash;
};

// The stand-in data of seed 1, rand seeded with 1, no music (the spectrum stays zero). Every
// frame from 0 is drawn, since the screen keeps what earlier frames left.
const std::vector<Golden> golden = {
    {0, 0x28f9cf903c181d4cull},    {40, 0x18ff58c30d17f22dull},   {80, 0xf5b2997bb868f082ull},
    {120, 0x1736a8a4ee97fbdfull},  {160, 0x91a74fcb87ea7d9full},  {200, 0x9bfe212a968db095ull},
    {240, 0xdcb6a1b7e08dc3f3ull},  {280, 0xebb01de12243f039ull},  {320, 0xa300482c594a6382ull},
    {360, 0x181617c6eef6a087ull},  {400, 0x684a2134944baa79ull},  {440, 0x9d0350e2d2987934ull},
    {480, 0x1aa3f38ecb9048c8ull},  {520, 0x043b798ce6fc8f85ull},  {560, 0xcee096d65cc28368ull},
    {600, 0x7926184ef0e79242ull},  {640, 0x99cfe2eec90c3be5ull},  {680, 0x10a3aa895c6fde9cull},
    {720, 0x52b4a13dbb8a708eull},  {760, 0x7c9a6c58ae588cd2ull},  {800, 0x14518228f175905bull},
    {840, 0x9f476b265a03b2fcull},  {880, 0x3cabdcf973fc08abull},  {920, 0x99763895cc1a68fdull},
    {960, 0x9d11843564175873ull},  {1000, 0xab2cce13784386baull}, {1040, 0xedb2cb84e8b813f8ull},
    {1080, 0xb4429a65d0190bbeull}, {1120, 0x505fa08ee1bd8601ull}, {1160, 0x1a0564b2e8de2325ull},
    {1200, 0x54f7c1ab55a3f2e0ull},
};

} // namespace

using GoldenFrames = StandinProduction;

TEST_F(GoldenFrames, WholeProductionDrawsTheSameFrames)
{
    manager->takeStartOffset();
    size_t next = 0;
    std::vector<Golden> seen;
    // The loop ends at 1220, which is not a multiple of 40, so frame 1200 is the last one hashed.
    for (int frame = 0; frame <= 1220; ++frame) {
        // Seconds are the frame number over ten. For example, frame 40 runs the production at 4.0
        // s.
        const PixelArray* screen = manager->run(static_cast<float>(frame) / 10.0f);
        if (frame % 40 != 0) continue;
        seen.push_back({frame, frameHash(*screen)});
        // Only a hashed frame that has a table entry is compared. Any other hashed frame is just
        // recorded for printing.
        if (next < golden.size() && golden[next].frame == frame) {
            EXPECT_EQ(golden[next].hash, seen.back().hash)
                << "frame at " << frame / 10.0f << " s: expected hash " << std::hex << golden[next].hash << ", got "
                << seen.back().hash;
            ++next;
        }
    }
    if (golden.empty())
        for (const Golden& g : seen) std::printf("    {%d, 0x%016" PRIx64 "ull},\n", g.frame, g.hash);
    // Every table entry must have been reached and compared. An entry for a frame the loop never
    // hashes leaves next short and fails here.
    EXPECT_EQ(next, golden.size());
    EXPECT_FALSE(golden.empty()) << "no golden hashes recorded";
}
