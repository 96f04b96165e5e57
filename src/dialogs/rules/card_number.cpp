/*
 * Helpers for a card number typed in fixed-size groups: CardDigits strips blank and hyphen
 * separators, SpreadCardDigits lays a digit run over the groups from a given one on, and the rest
 * apply the Luhn sum, find the first empty group and test that every group is full.
 */
#include "dialogs/rules/card_number.h"

#include <algorithm>

std::optional<std::string> CardDigits(std::string_view text) {
    std::string digits;
    // Any character other than a digit, blank or hyphen refuses the whole text; an empty text
    // gives an empty digit string.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '-')
            return std::nullopt;
    }
    return digits;
}

std::optional<CardGroups> SpreadCardDigits(const CardGroups& groups, int first,
                                           std::string_view digits) {
    // Digits that would overflow the groups from first onward are refused; fewer digits leave the
    // later groups untouched.
    if (first < 0 || first >= kCardGroups ||
        digits.size() > kCardGroupDigits * static_cast<std::size_t>(kCardGroups - first))
        return std::nullopt;
    CardGroups spread = groups;
    for (int group = first; group < kCardGroups && !digits.empty(); ++group) {
        const std::size_t take = std::min(digits.size(), kCardGroupDigits);
        spread[static_cast<std::size_t>(group)] = std::string(digits.substr(0, take));
        digits.remove_prefix(take);
    }
    return spread;
}

bool PassesLuhnCheck(std::string_view digits) {
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int digit = *it - '0';
        // Every second digit from the right is doubled and 9 taken off above 9: 8 becomes 16, then
        // 7.
        if (doubled && (digit *= 2) > 9)
            digit -= 9;
        sum += digit;
        doubled = !doubled;
    }
    return !digits.empty() && sum % 10 == 0;
}

int FirstEmptyCardGroup(std::span<const std::string> groups) {
    const auto empty = std::find_if(groups.begin(), groups.end(),
                                    [](const std::string& group) { return group.empty(); });
    // The position is counted from 1, so 0 can mean that no group is empty.
    return empty == groups.end() ? 0 : static_cast<int>(empty - groups.begin()) + 1;
}

bool CardNumberComplete(std::span<const std::string> groups) {
    return std::all_of(groups.begin(), groups.end(),
                       [](const std::string& group) { return group.size() == kCardGroupDigits; });
}
