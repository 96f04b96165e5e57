/*
 * Checks the card number rules: pasting digits into the four groups, the Luhn check, and finding
 * the first empty group. A paste is first reduced to digits by CardDigits. SpreadCardDigits then
 * fills the groups starting from the one pasted into. Either step can refuse, and a refusal yields
 * no groups at all rather than a partial fill.
 */
#include "dialogs/rules/card_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpreadCase {
    const char* name;
    CardGroups before;
    int group;
    const char* pasted;
    std::optional<CardGroups> after; // nullopt: refused whole
};

class CardPaste : public testing::TestWithParam<SpreadCase> {};

TEST_P(CardPaste, FillsTheGroupsFromWhereItLandsOrIsRefusedWhole) {
    const SpreadCase& row = GetParam();
    const auto digits = CardDigits(row.pasted);
    // The digits are spread only when CardDigits accepts the text; otherwise the expected result
    // is nullopt.
    const auto after =
        digits ? SpreadCardDigits(row.before, row.group, *digits) : std::optional<CardGroups>();
    EXPECT_EQ(after, row.after);
}

// Blanks and dashes are dropped. Eight digits pasted into group 2 fill groups 2 and 3, while
// sixteen pasted there lack two groups and are refused. Nineteen digits and any letters are
// refused. Six digits fill one group and start the next.
INSTANTIATE_TEST_SUITE_P(
    Pastes, CardPaste,
    testing::Values(SpreadCase{"BlanksIntoFirst",
                               {},
                               0,
                               "4111 1111 1111 1111",
                               CardGroups{"4111", "1111", "1111", "1111"}},
                    SpreadCase{"DashesIntoFirst",
                               {},
                               0,
                               "5500-0000-0000-0004",
                               CardGroups{"5500", "0000", "0000", "0004"}},
                    SpreadCase{"EightIntoThird",
                               {"1234", "5678", "", ""},
                               2,
                               "4321 8765",
                               CardGroups{"1234", "5678", "4321", "8765"}},
                    SpreadCase{"SixteenIntoThird", {}, 2, "4111 1111 1111 1111", std::nullopt},
                    SpreadCase{"Nineteen", {}, 0, "4111111111111111111", std::nullopt},
                    SpreadCase{"Letters", {}, 0, "4111 abcd", std::nullopt},
                    SpreadCase{"PartLastGroup", {}, 0, "123456", CardGroups{"1234", "56", "", ""}}),
    [](const testing::TestParamInfo<SpreadCase>& info) { return std::string(info.param.name); });

// The last two numbers alter a valid one, first in its last digit and then in the digit before it,
// and the check must reject both.
TEST(CardNumber, LuhnCheckTellsATypoFromAValidNumber) {
    EXPECT_TRUE(PassesLuhnCheck("4111111111111111"));
    EXPECT_TRUE(PassesLuhnCheck("5500000000000004"));
    EXPECT_FALSE(PassesLuhnCheck("4111111111111112"));
    EXPECT_FALSE(PassesLuhnCheck("4111111111111121"));
}

TEST(CardNumber, NamesTheFirstEmptyGroup) {
    // Positions are 1-based with 0 for none: the groups {"1", "", "", "4"} give 2, and all groups
    // filled give 0.
    EXPECT_EQ(FirstEmptyCardGroup(CardGroups{"1", "", "", "4"}), 2);
    EXPECT_EQ(FirstEmptyCardGroup(CardGroups{"1", "2", "3", "4"}), 0);
    // A last group of three digits keeps the number incomplete, while four groups of four complete
    // it.
    EXPECT_FALSE(CardNumberComplete(CardGroups{"1234", "5678", "9012", "345"}));
    EXPECT_TRUE(CardNumberComplete(CardGroups{"1234", "5678", "9012", "3456"}));
}

} // namespace
