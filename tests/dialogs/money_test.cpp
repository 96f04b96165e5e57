/*
 * Checks the money rules that the order page builds on, without any widget. Amounts are whole
 * hundredths: FormatAmount writes them with exactly two decimals, and ParseAmount turns typed text
 * into hundredths, or into no value when the result does not fit a 32-bit field. FieldFromAmount
 * and AmountFromField move an amount into and out of its stored 32-bit pattern. The line, fee,
 * total and button rules are checked on plain OrderLine arrays of four lines. Each parameterised
 * suite names its cases from the name field, so a failing case shows under that name.
 */
#include "dialogs/rules/money.h"
#include "dialogs/rules/order_rules.h"

#include <gtest/gtest.h>

namespace {

// One formatting case: name labels the generated test, amount is in hundredths and text is the
// exact output expected.
struct FormatCase {
    const char* name;
    Hundredths amount;
    const char* text;
};

class FormatAmountTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountTest, ShowsTwoDecimals) {
    EXPECT_EQ(FormatAmount(GetParam().amount), GetParam().text);
}

// The cases cover the sign and both edges. 1677721601 hundredths carry more digits than a 32-bit
// float keeps, so 16777216.01 comes out exact only if formatting stays in integers. INT64_MIN
// cannot be negated in 64 bits, and its case shows that the most negative value still prints its
// sign and last two digits, -92233720368547758.08.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatAmountTest,
    testing::Values(FormatCase{"Zero", 0, "0.00"}, FormatCase{"OneHundredth", 1, "0.01"},
                    FormatCase{"Tenths", 250, "2.50"}, FormatCase{"Price", 1999, "19.99"},
                    FormatCase{"LargePrice", 123456789, "1234567.89"},
                    FormatCase{"BeyondSinglePrecision", 1677721601, "16777216.01"},
                    FormatCase{"Negative", -500, "-5.00"},
                    FormatCase{"NegativeHundredths", -7, "-0.07"},
                    FormatCase{"MostNegativeField", -2147483648LL, "-21474836.48"},
                    FormatCase{"MostNegative64", INT64_MIN, "-92233720368547758.08"}),
    [](const auto& info) { return std::string(info.param.name); });

// hundredths is empty where the typed amount cannot be held as a 32-bit count of hundredths.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> hundredths;
};

class ParseAmountTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAmountTest, GivesRoundedHundredths) {
    EXPECT_EQ(ParseAmount(GetParam().text), GetParam().hundredths);
}

// Parsing skips leading blanks and an optional sign, takes a comma as the point, and stops at the
// first character that does not continue the number, so 1.2.3 gives 120. It rounds to the
// hundredth, half away from zero: 19.995 gives 2000, -0.005 gives -1 and -0.004 gives 0. Text with
// no digits gives 0, not an empty result. 21474836.47 is INT32_MAX hundredths, so 21474836.475,
// which rounds to 2147483648, is out of range.
INSTANTIATE_TEST_SUITE_P(
    TypedAmounts, ParseAmountTest,
    testing::Values(
        ParseCase{"Whole", "10", 1000}, ParseCase{"TwoDecimals", "19.99", 1999},
        ParseCase{"CommaAsPoint", "12,50", 1250}, ParseCase{"NoNumberIsZero", "abc", 0},
        ParseCase{"Empty", "", 0}, ParseCase{"SignOnly", "-", 0}, ParseCase{"PointOnly", ".", 0},
        ParseCase{"Negative", "-5", -500}, ParseCase{"PlusSign", "+5", 500},
        ParseCase{"LeadingBlanks", " \t 7.5", 750}, ParseCase{"TrailingText", "12,50 EUR", 1250},
        ParseCase{"SecondPointEnds", "1.2.3", 120}, ParseCase{"NoIntegerPart", ".5", 50},
        ParseCase{"NoFraction", "5.", 500}, ParseCase{"RoundsUp", "19.995", 2000},
        ParseCase{"RoundsDown", "19.994", 1999}, ParseCase{"NegativeRoundsAway", "-0.005", -1},
        ParseCase{"TinyNegativeIsZero", "-0.004", 0},
        ParseCase{"ManyDecimals", "0.12999999999", 13}, ParseCase{"LeadingZeros", "0007.10", 710},
        ParseCase{"LargestField", "21474836.47", 2147483647},
        ParseCase{"SmallestField", "-21474836.48", INT32_MIN},
        ParseCase{"JustBeyondLargest", "21474836.48", std::nullopt},
        ParseCase{"RoundingBeyondLargest", "21474836.475", std::nullopt},
        ParseCase{"FarBeyond", "99999999999", std::nullopt},
        ParseCase{"HugeNegative", "-99999999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each amount goes into the 32-bit field pattern, back out, through text and through parsing, and
// must come out unchanged. The last check pins the stored pattern of -500 as two's complement:
// 2^32 - 500 = 0xFFFFFE0C.
TEST(AmountField, NegativeAmountsRoundTripThroughTheField) {
    for (std::int32_t amount : {-500, -1, 0, 1999, INT32_MIN, INT32_MAX}) {
        const std::uint32_t bits = FieldFromAmount(amount);
        EXPECT_EQ(ParseAmount(FormatAmount(AmountFromField(bits))), amount);
    }
    EXPECT_EQ(FieldFromAmount(-500), 0xFFFFFE0Cu) << "two's complement, as stored before";
}

// A line case: the unit price in hundredths and the quantity, both unsigned, and the expected
// subtotal text.
struct SubtotalCase {
    const char* name;
    std::uint32_t unitPrice;
    std::uint32_t quantity;
    const char* subtotal;
};

class LineSubtotalTest : public testing::TestWithParam<SubtotalCase> {};

TEST_P(LineSubtotalTest, IsExact) {
    const SubtotalCase& c = GetParam();
    EXPECT_EQ(FormatAmount(LineSubtotal(c.unitPrice, OrderQuantity(c.quantity))), c.subtotal);
}

// MostOfEverything multiplies the largest 32-bit price by 65535: 4294967295 × 65535 =
// 281470681677825 hundredths, which needs 64 bits. In QuantityBeyondPayloadHeld the quantity 65536
// is held at 65535 on its way through OrderQuantity and LineSubtotal, so 100 × 65535 gives
// 65535.00.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSubtotalTest,
    testing::Values(SubtotalCase{"ThreeAtNineteenNinetyNine", 1999, 3, "59.97"},
                    SubtotalCase{"OneAtLargePrice", 123456789, 1, "1234567.89"},
                    SubtotalCase{"QuantityZero", 1999, 0, "0.00"},
                    SubtotalCase{"NoProduct", 0, 5, "0.00"},
                    SubtotalCase{"MostOfEverything", 4294967295u, 65535, "2814706816778.25"},
                    SubtotalCase{"QuantityBeyondPayloadHeld", 100, 65536, "65535.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a line from a product index, a quantity and a package flag. A line written {} is all
// zero, which means product 0, the no-product item.
OrderLine Line(int product, std::uint32_t quantity, bool package) {
    return OrderLine{product, quantity, package};
}

// Four lines, as on the order page; lines written {} are zero and so order nothing.
struct FeesCase {
    const char* name;
    OrderLine lines[4];
    bool paysFees;
};

class FeesTest : public testing::TestWithParam<FeesCase> {};

TEST_P(FeesTest, ChargedOnceForAnyPackageLine) {
    EXPECT_EQ(OrderPaysFees(GetParam().lines), GetParam().paysFees);
}

// Fees count once however many lines qualify. A package line qualifies only with a product other
// than 0 and a quantity above 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, FeesTest,
    testing::Values(FeesCase{"NothingOrdered", {}, false},
                    FeesCase{"OnePackageLine", {Line(1, 1, true), {}, {}, {}}, true},
                    FeesCase{"PackageOnLastLine", {{}, {}, {}, Line(3, 2, true)}, true},
                    FeesCase{
                        "FourPackageLines",
                        {Line(1, 1, true), Line(2, 5, true), Line(1, 2, true), Line(2, 9, true)},
                        true},
                    FeesCase{"PackageWithQuantityZero", {Line(1, 0, true), {}, {}, {}}, false},
                    FeesCase{"PackageOnNoProductItem", {Line(0, 3, true), {}, {}, {}}, false},
                    FeesCase{"NoPackage", {Line(1, 3, false), Line(2, 1, false), {}, {}}, false},
                    FeesCase{"MixedLines", {Line(1, 3, false), Line(2, 1, true), {}, {}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked totals: 5997 + fees 1500 + 1000 = 8497, shown as 84.97. 1677721600 + 100 stays exact
// beyond float precision. A negative other amount is a credit: 5997 - 1000 = 4997. The last sum, 4
// × 281470681677825 + 4294967295 + 2 × INT32_MAX = 1125891316645889, shows that subtotals, fees
// and other amounts are added without 32-bit overflow.
TEST(OrderTotal, AddsSubtotalsFeesAndOtherAmounts) {
    const Hundredths subtotals[] = {5997, 0, 0, 0};
    const std::int32_t others[] = {1000, 0};
    EXPECT_EQ(FormatAmount(OrderTotal(subtotals, 1500, others)), "84.97");

    const Hundredths none[] = {0, 0, 0, 0};
    const std::int32_t large[] = {1677721600, 100};
    EXPECT_EQ(FormatAmount(OrderTotal(none, 0, large)), "16777217.00");

    const std::int32_t credit[] = {-1000, 0};
    EXPECT_EQ(FormatAmount(OrderTotal(subtotals, 0, credit)), "49.97");

    const Hundredths most[] = {281470681677825, 281470681677825, 281470681677825, 281470681677825};
    const std::int32_t fullest[] = {INT32_MAX, INT32_MAX};
    EXPECT_EQ(FormatAmount(OrderTotal(most, 4294967295LL, fullest)), "11258913166458.89");
}

// cardGroups holds the four card number groups; an empty string is a group not typed yet.
struct ButtonCase {
    const char* name;
    OrderLine lines[4];
    std::string cardGroups[4];
    bool enabled;
};

class OrderButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(OrderButtonTest, NeedsALineAndTheWholeCard) {
    EXPECT_EQ(OrderButtonEnabled(GetParam().lines, GetParam().cardGroups), GetParam().enabled);
}

// The button needs at least one line, on any of the four, with a product above 0 and a quantity
// above 0, plus all four card groups non-empty. -1, a list without selection, counts as no
// product.
INSTANTIATE_TEST_SUITE_P(
    States, OrderButtonTest,
    testing::Values(
        ButtonCase{"Empty", {}, {}, false},
        ButtonCase{"CardOnly", {}, {"1234", "5678", "9012", "3456"}, false},
        ButtonCase{"LineOnly", {Line(1, 1, false), {}, {}, {}}, {}, false},
        ButtonCase{"LineAndCard", {Line(1, 1, false), {}, {}, {}}, {"1", "2", "3", "4"}, true},
        ButtonCase{"LineFourAndCard", {{}, {}, {}, Line(2, 7, false)}, {"1", "2", "3", "4"}, true},
        ButtonCase{
            "OneGroupEmpty", {Line(1, 1, false), {}, {}, {}}, {"1234", "", "9012", "3456"}, false},
        ButtonCase{"QuantityZero", {Line(1, 0, false), {}, {}, {}}, {"1", "2", "3", "4"}, false},
        ButtonCase{"NoProductItem", {Line(0, 2, false), {}, {}, {}}, {"1", "2", "3", "4"}, false},
        ButtonCase{"NoSelection", {Line(-1, 2, false), {}, {}, {}}, {"1", "2", "3", "4"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
