/*
 * Turns an amount text into signed hundredths while refusing any text that could mean two amounts.
 * ReadAmountWhole trims blanks and a leading minus, checks the characters, lets
 * FindDecimalSeparator pick the decimal mark or report a conflict, has GroupsAreWhole check the
 * integer part's grouping, then adds up the digits with range checks against 32 bits.
 * IsAmountCharacter is the looser per-key filter for typing.
 */
#include "dialogs/rules/amount_reading.h"

#include <limits>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsGroupingOnly(char c) {
    return c == ' ' || c == '\'';
}

bool IsPointOrComma(char c) {
    return c == '.' || c == ',';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Where the decimal separator is, or npos when the marks are all grouping.
// Sets `problem` when no reading is whole.
std::size_t FindDecimalSeparator(std::string_view digits, AmountProblem& problem) {
    const std::size_t lastPoint = digits.find_last_of(".,");
    if (lastPoint == std::string_view::npos)
        return lastPoint;
    const char mark = digits[lastPoint];
    const char other = mark == '.' ? ',' : '.';
    const bool sameMarkEarlier = digits.find(mark) != lastPoint;
    const bool otherMarkPresent = digits.find(other) != std::string_view::npos;
    // With both marks present, "1,234.5.6" still finds "." earlier and is refused as two decimal
    // separators.
    if (otherMarkPresent) {
        // "1,234.56" or "1.234,56": the last one is the decimal separator,
        // used once; the other groups.
        if (sameMarkEarlier)
            problem = AmountProblem::TwoDecimalSeparators;
        return lastPoint;
    }
    if (sameMarkEarlier)
        return std::string_view::npos; // "1,234,567": grouping only
    const std::size_t decimals = digits.size() - lastPoint - 1;
    const bool groupedElsewhere = digits.find_first_of(" '") != std::string_view::npos;
    // Ambiguous only with exactly three decimals, one to three digits before the mark and no blank
    // or apostrophe grouping: "1,234" is refused here, while "1234,567" and "12 345,678" take ","
    // as decimal and are refused later for too many decimals.
    if (decimals == 3 && !groupedElsewhere && lastPoint >= 1 && lastPoint <= 3)
        problem = AmountProblem::Ambiguous;
    return lastPoint;
}

// The integer part's groups: the first of one to three digits, every other
// of three, all parted by one kind of mark.
bool GroupsAreWhole(std::string_view integer) {
    char mark = 0;
    std::size_t groupLength = 0;
    bool first = true;
    for (char c : integer) {
        if (IsDigit(c)) {
            ++groupLength;
            continue;
        }
        // Refused: a second kind of mark, an empty group ("1,,234" or a leading mark), a first
        // group over three digits, or a later group not of three, as in "12,34,5".
        if ((mark != 0 && c != mark) || groupLength == 0 || (first && groupLength > 3) ||
            (!first && groupLength != 3))
            return false;
        mark = c;
        first = false;
        groupLength = 0;
    }
    // No mark at all accepts any run of digits, including the empty integer part of ".5", which
    // reads as 50.
    return first || groupLength == 3;
}

} // namespace

bool IsAmountCharacter(char c) {
    return IsDigit(c) || IsPointOrComma(c) || IsGroupingOnly(c) || c == '-';
}

AmountReading ReadAmountWhole(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty())
        return {};
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789.,' ") != std::string_view::npos ||
        text.find_first_of("0123456789") == std::string_view::npos)
        return {0, AmountProblem::NotANumber};

    AmountProblem problem = AmountProblem::None;
    const std::size_t separator = FindDecimalSeparator(text, problem);
    if (problem != AmountProblem::None)
        return {0, problem};
    const std::string_view integer = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    // A grouping mark after the decimal one lands here: "1.2 3" gives the fraction "2 3".
    if (fraction.find_first_not_of("0123456789") != std::string_view::npos)
        return {0, AmountProblem::Grouping};
    if (fraction.size() > 2)
        return {0, AmountProblem::TooManyDecimals};
    if (!GroupsAreWhole(integer))
        return {0, AmountProblem::Grouping};

    std::int64_t units = 0;
    for (char c : integer) {
        if (IsDigit(c))
            units = units * 10 + (c - '0');
        // Checking after every digit keeps the 64-bit sum small enough that the next step cannot
        // overflow it.
        if (units > std::numeric_limits<std::int32_t>::max())
            return {0, AmountProblem::OutOfRange};
    }
    std::int64_t hundredths = units * 100;
    if (!fraction.empty())
        hundredths += (fraction[0] - '0') * 10;
    if (fraction.size() == 2)
        hundredths += fraction[1] - '0';
    if (negative)
        hundredths = -hundredths;
    // The sign is applied before the range test, so the accepted span is -21474836.48 to
    // 21474836.47.
    if (hundredths < std::numeric_limits<std::int32_t>::min() ||
        hundredths > std::numeric_limits<std::int32_t>::max())
        return {0, AmountProblem::OutOfRange};
    return {static_cast<std::int32_t>(hundredths), AmountProblem::None};
}
