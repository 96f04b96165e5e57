/*
 * A table of typed amounts for ReadAmountWhole, which reads a whole text into hundredths or names
 * the problem that stopped it. Each row gives the text, the expected hundredths and the expected
 * AmountProblem. The rows cover blank input, point or comma decimals, thousands grouped by comma,
 * point, blank or apostrophe, and the limits of a 32-bit field.
 */
#include "dialogs/rules/amount_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AmountCase {
    const char* name;
    const char* text;
    std::int32_t hundredths;
    AmountProblem problem;
};

class ReadAmountWholeTest : public testing::TestWithParam<AmountCase> {};

TEST_P(ReadAmountWholeTest, ReadsTheWholeTextOrSaysWhyNot) {
    const AmountReading reading = ReadAmountWhole(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    // A refused text's hundredths carry no expectation, so they are compared only for a successful
    // reading.
    if (GetParam().problem == AmountProblem::None) {
        EXPECT_EQ(reading.hundredths, GetParam().hundredths);
    }
}

constexpr auto kNone = AmountProblem::None;

// Empty and blank texts read as zero rather than failing. A single separator followed by exactly
// three digits, as in 1,234, could mean thousands or decimals, so it is refused as Ambiguous. In
// 1,234,567 the separator repeats and must be grouping, which gives 123456700 hundredths. At the
// limits, 21474836.47 is 2147483647 hundredths and one hundredth more is OutOfRange; the negative
// side reaches -2147483648.
INSTANTIATE_TEST_SUITE_P(
    Typed, ReadAmountWholeTest,
    testing::Values(
        AmountCase{"Empty", "", 0, kNone}, AmountCase{"Blanks", "   ", 0, kNone},
        AmountCase{"Whole", "12", 1200, kNone}, AmountCase{"PointDecimals", "12.5", 1250, kNone},
        AmountCase{"CommaDecimals", "12,50", 1250, kNone},
        AmountCase{"Negative", "-5", -500, kNone},
        AmountCase{"CommaThousandsPointDecimals", "1,234.56", 123456, kNone},
        AmountCase{"PointThousandsCommaDecimals", "1.234,56", 123456, kNone},
        AmountCase{"BlankThousands", "1 234,56", 123456, kNone},
        AmountCase{"ApostropheThousands", "1'234.56", 123456, kNone},
        AmountCase{"RepeatedGroupingAlone", "1,234,567", 123456700, kNone},
        AmountCase{"NoIntegerPart", ".5", 50, kNone},
        AmountCase{"PointWithoutDecimals", "12.", 1200, kNone},
        AmountCase{"LargestField", "21474836.47", 2147483647, kNone},
        AmountCase{"SmallestField", "-21474836.48", -2147483647 - 1, kNone},
        AmountCase{"CommaThousandOrDecimal", "1,234", 0, AmountProblem::Ambiguous},
        AmountCase{"PointThousandOrDecimal", "1.234", 0, AmountProblem::Ambiguous},
        AmountCase{"ThreeDecimals", "1234.567", 0, AmountProblem::TooManyDecimals},
        AmountCase{"ThreeDecimalsAfterGrouping", "1 234,567", 0, AmountProblem::TooManyDecimals},
        AmountCase{"TwoDecimalCommas", "1.234,5,6", 0, AmountProblem::TwoDecimalSeparators},
        AmountCase{"GroupOfTwo", "12,34,567", 0, AmountProblem::Grouping},
        AmountCase{"MixedGrouping", "1,234 567", 0, AmountProblem::Grouping},
        AmountCase{"Exponent", "1e3", 0, AmountProblem::NotANumber},
        AmountCase{"Hexadecimal", "0x10", 0, AmountProblem::NotANumber},
        AmountCase{"MinusAlone", "-", 0, AmountProblem::NotANumber},
        AmountCase{"SeparatorAlone", ",", 0, AmountProblem::NotANumber},
        AmountCase{"BeyondTheField", "21474836.48", 0, AmountProblem::OutOfRange},
        AmountCase{"FarBeyond", "99999999999999", 0, AmountProblem::OutOfRange}),
    [](const testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

} // namespace
