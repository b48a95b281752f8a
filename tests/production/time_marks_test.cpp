/*
 * Tests TimeMarks against real files in a temporary folder for each process. Calling empty
 * truncates the file. Calling open and then write adds one line per mark with two decimals and
 * flushes it at once. A file that cannot be opened gives one warning line on stderr and no file.
 */
#include "production/time_marks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TimeMarksTest : testing::Test {
    // The process id in the folder name keeps test processes that run at the same time apart.
    fs::path dir = fs::path(testing::TempDir()) / ("marks-" + std::to_string(::getpid()));
    std::string file = (dir / "synch.txt").string();
    TimeMarks marks;

    void SetUp() override
    {
        fs::create_directories(dir);
        // fileName keeps a pointer into file. So after file is reassigned, fileName must be set
        // again, as the second test does.
        marks.fileName = file.c_str();
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(TimeMarksTest, EachMarkIsOneTwoDecimalLineOnDiskAtOnce)
{
    // Old contents are written first so that empty has something to clear.
    std::ofstream(file) << "12.00\n";
    marks.empty();
    EXPECT_EQ(contents(file), "") << "a run starts with no marks";
    marks.open();
    marks.write(61.253f);
    EXPECT_EQ(contents(file), "61.25\n") << "flushed before the next mark";
    marks.write(0.0f);
    // This float lies just above 4.005, so it rounds up to 4.01.
    marks.write(4.005f); // the float just above 4.005
    // 121.999 rounds to 122.00 at two decimals.
    marks.write(121.999f);
    EXPECT_EQ(contents(file), "61.25\n0.00\n4.01\n122.00\n");
}

TEST_F(TimeMarksTest, AFileThatCannotBeOpenedSkipsMarksWithOneLine)
{
    file = (dir / "missing" / "synch.txt").string();
    marks.fileName = file.c_str();
    marks.empty();
    testing::internal::CaptureStderr();
    marks.open();
    marks.write(1.0f);
    marks.write(2.0f);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("time marks will not be recorded"), std::string::npos) << said;
    // The only newline is the last character, so two failed writes give one line in all.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
    EXPECT_FALSE(fs::exists(file));
}
