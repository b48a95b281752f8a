/*
 * Checks the sine table two ways: a parameterised suite compares single entries of
 * sineTableValues() with exact integers, and a file test writes the table with writeSineTable and
 * reads back its raw bytes. Entries are scaled so that a quarter turn is 1024 and a full turn
 * takes 256 entries, with the sines first and the cosines after.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tests/tools/chunk_walk.h"
#include "tools/sine_table.h"

using namespace tools;

struct SineCase {
    int index; // 0..255 sines, 256..511 cosines
    int32_t value;
};

// Lets gtest print a failing case as its index and value.
void PrintTo(const SineCase& c, std::ostream* os) { *os << c.index << " -> " << c.value; }

class SineTable : public testing::TestWithParam<SineCase> {};

// Exact values: the quadrants, and entries whose scaled value has a fraction above one half,
// where truncation toward zero and rounding differ (391.87 -> 391, -391.87 -> -391).
TEST_P(SineTable, EntryIsTheScaledValueTruncatedTowardZero)
{
    EXPECT_EQ(sineTableValues().at(GetParam().index), GetParam().value);
}

// Each case is named after its index, e.g. entry272 for the cosine at 256 + 16.
INSTANTIATE_TEST_SUITE_P(Entries, SineTable,
                         testing::Values(SineCase {0, 0}, SineCase {64, 1024}, SineCase {128, 0}, SineCase {192, -1024},
                                         SineCase {16, 391}, SineCase {32, 724}, SineCase {144, -391},
                                         SineCase {160, -724}, SineCase {256, 1024}, SineCase {256 + 64, 0},
                                         SineCase {256 + 128, -1024}, SineCase {256 + 16, 946},
                                         SineCase {256 + 144, -946}),
                         [](const testing::TestParamInfo<SineCase>& info) {
                             return "entry" + std::to_string(info.param.index);
                         });

TEST(SineTableFile, HoldsSinesThenCosinesAsLittleEndianInt32)
{
    const std::string path = testing::TempDir() + "morvane-sintab-test.dat";
    ASSERT_TRUE(writeSineTable(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is removed before the checks, so a failing assertion leaves no file behind.
    std::remove(path.c_str());
    // There are 512 entries of four bytes, so the cosines start at byte 1024; 0xFFFFFC00 is -1024
    // read as unsigned.
    ASSERT_EQ(bytes.size(), 2048u);
    EXPECT_EQ(readU32(&bytes[64 * 4]), 1024u);
    EXPECT_EQ(readU32(&bytes[192 * 4]), 0xFFFFFC00u);
    EXPECT_EQ(readU32(&bytes[1024]), 1024u);
    EXPECT_EQ(readU32(&bytes[1024 + 128 * 4]), 0xFFFFFC00u);
}
