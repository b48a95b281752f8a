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
    {0, 0x38edb52d39abfa1cull},
    {40, 0xaa336c0cdd4cf113ull},
    {80, 0xd5c5be0a89bca7d5ull},
    {120, 0xe9a6dbbc05a366fcull},
    {160, 0xee1a3fbcbf6bf438ull},
    {200, 0xe9aee05037f11c9bull},
    {240, 0xbeb3dfdd348ac568ull},
    {280, 0x77d99d558a3833ebull},
    {320, 0x50146fa7bf569e0eull},
    {360, 0xf349eaac3fd31517ull},
    {400, 0xa7a8ef2d914d382cull},
    {440, 0x79ec8d840362b444ull},
    {480, 0x2344f5960d89f7d9ull},
    {520, 0x6220fb85322e8da8ull},
    {560, 0xe5c43a292af7352eull},
    {600, 0x396e4d19b7f0ab81ull},
    {640, 0x3a6105c20a9d4ef9ull},
    {680, 0x5230be8af86dbeecull},
    {720, 0xfabbcf2ebbde4e6dull},
    {760, 0x07939494d5f12d4aull},
    {800, 0x48a53f524e884188ull},
    {840, 0x0ff06d0b2952ddbeull},
    {880, 0xcebc8ae14ae7ffeaull},
    {920, 0x28837f0aee728f04ull},
    {960, 0xa25810d556cc0b16ull},
    {1000, 0xd9632e7a120e6b35ull},
    {1040, 0x19d494f33b2abcf7ull},
    {1080, 0xdacbaacb1e8c964bull},
    {1120, 0x63a33895c8a83c1aull},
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
