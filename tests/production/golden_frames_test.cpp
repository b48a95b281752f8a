#include "tests/production/standin_production.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

uint64_t frameHash(const PixelArray& screen)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a over the pixel words
    for (int i = 0; i < screen.count; ++i) {
        hash ^= screen.pixels[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

struct Golden {
    int frame; // at ten frames a second
    uint64_t hash;
};

// The stand-in data of seed 1, rand seeded with 1, no music (the spectrum stays zero). Every
// frame from 0 is drawn, since the screen keeps what earlier frames left.
const std::vector<Golden> golden = {
    {0, 0x953ecbcb0ef18a18ull},
    {40, 0xf3b28412ad2ec2baull},
    {80, 0x3172270125acdc62ull},
    {120, 0x7aae813bac3562d7ull},
    {160, 0x97b6379e0404c6c1ull},
    {200, 0xa8e29755868134daull},
    {240, 0xc9d0e0b90231d651ull},
    {280, 0xc7ea94bb417e035aull},
    {320, 0xc56247cc760e9eadull},
    {360, 0x24d45dec42c9a7cbull},
    {400, 0x88f9565da47de24dull},
    {440, 0x47d9f278ddba8d53ull},
    {480, 0x5f923811239e25b0ull},
    {520, 0x299335d297ad9fe8ull},
    {560, 0xcbcadfcee2075960ull},
    {600, 0x39a3c20758cdc322ull},
    {640, 0x4f17a858129f3850ull},
    {680, 0x4ae43159d58c0634ull},
    {720, 0x1c714e8e3d243badull},
    {760, 0x819dc1663cdf6cd3ull},
    {800, 0xeb1108fee2c90727ull},
    {840, 0xee66b3ce06585becull},
    {880, 0xf63384f293fb12a5ull},
    {920, 0x860efbc0950fb03cull},
    {960, 0x2a3e014bb8cbc559ull},
    {1000, 0xdf0ad498d7b5380aull},
    {1040, 0x2acb7e7bfef62d1eull},
    {1080, 0xf40138f331f6c0b1ull},
    {1120, 0x03eb6a755293338cull},
    {1160, 0x1a0564b2e8de2325ull},
    {1200, 0xc0b5bcb2aef58eb8ull},
};

} // namespace

using GoldenFrames = StandinProduction;

TEST_F(GoldenFrames, WholeProductionDrawsTheSameFrames)
{
    manager->takeStartOffset();
    size_t next = 0;
    std::vector<Golden> seen;
    for (int frame = 0; frame <= 1220; ++frame) {
        const PixelArray* screen = manager->run(static_cast<float>(frame) / 10.0f);
        if (frame % 40 != 0) continue;
        seen.push_back({frame, frameHash(*screen)});
        if (next < golden.size() && golden[next].frame == frame) {
            EXPECT_EQ(golden[next].hash, seen.back().hash)
                << "frame at " << frame / 10.0f << " s: expected hash " << std::hex << golden[next].hash
                << ", got " << seen.back().hash;
            ++next;
        }
    }
    if (golden.empty())
        for (const Golden& g : seen) std::printf("    {%d, 0x%016" PRIx64 "ull},\n", g.frame, g.hash);
    EXPECT_EQ(next, golden.size());
    EXPECT_FALSE(golden.empty()) << "no golden hashes recorded";
}
