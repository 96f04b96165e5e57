#pragma once
// The card number's four groups of four digits: what a typed or pasted text
// holds, how a whole number spreads over the groups, and the check digit.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

constexpr int kCardGroups = 4;
constexpr std::size_t kCardGroupDigits = 4;

using CardGroups = std::array<std::string, kCardGroups>;

// The digits of a text typed or pasted into a group, blanks and dashes
// skipped; nullopt when it holds anything else.
std::optional<std::string> CardDigits(std::string_view text);

// The groups after spreading `digits` from group `first` (0-based) on, four
// to a group, the groups before it unchanged; nullopt when the groups from
// there cannot hold them all.
std::optional<CardGroups> SpreadCardDigits(const CardGroups& groups, int first,
                                           std::string_view digits);

// The Luhn check every card number passes; a number that fails it is
// most likely mistyped.
bool PassesLuhnCheck(std::string_view digits);

// The first group (1-based) that is empty, 0 when every one holds something.
int FirstEmptyCardGroup(std::span<const std::string> groups);

// Every group holds its four digits.
bool CardNumberComplete(std::span<const std::string> groups);
