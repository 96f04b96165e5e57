/*
 * Checks that CProgressLine draws a progress line into its buffer only for a terminal and an input
 * larger than kProgressAbove, and that a message streamed through it first blanks that line. The
 * expected bytes show a single drawn line, at 50 %, and nothing written by End.
 */
#include "decode/progress_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

struct ProgressCase {
    const char* name;
    bool terminal;
    std::uint64_t size;
    std::string shown;
};

class ProgressLine : public testing::TestWithParam<ProgressCase> {};

// A message in the middle of a large input clears the progress line first,
// so that neither is written over the other.
TEST_P(ProgressLine, IsDrawnOnlyForLargeInputsOnATerminal) {
    std::stringbuf terminal;
    // The second constructor argument says whether the buffer stands for a terminal; false gives
    // plain output whatever the size.
    CProgressLine progress(&terminal, GetParam().terminal);
    std::ostream messages(&progress);
    progress.Start("big.mbox", GetParam().size);
    progress.Advance(GetParam().size / 2);
    progress.Advance(GetParam().size / 2 + 1);
    messages << "zelvo-decode: a message\n";
    progress.End();
    EXPECT_EQ(terminal.str(), GetParam().shown);
}

const std::string kBlank = "\r" + std::string(36, ' ') + "\r";

// "zelvo-decode: big.mbox: 50 % of 200 MB" is 38 characters, so it is blanked by a carriage
// return, 38 spaces and another carriage return.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ProgressLine,
    testing::Values(ProgressCase{"LargeOnATerminal", true, 200'000'000,
                                 std::string("zelvo-decode: big.mbox: 50 % of 200 MB") + "\r" +
                                     std::string(38, ' ') + "\rzelvo-decode: a message\n"},
                    ProgressCase{"SmallOnATerminal", true, kProgressAbove,
                                 "zelvo-decode: a message\n"},
                    ProgressCase{"LargeInAFile", false, 200'000'000, "zelvo-decode: a message\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
