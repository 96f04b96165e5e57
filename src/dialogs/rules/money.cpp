#include "dialogs/rules/money.h"

#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this many hundredths no digit can bring the amount back into range;
// stopping there keeps the accumulator far from overflowing.
constexpr Hundredths kBeyondAnyAmount = Hundredths{1} << 40;

} // namespace

std::string FormatAmount(Hundredths amount) {
    // The magnitude as unsigned, so the most negative value has one too.
    const bool negative = amount < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::uint64_t cents = magnitude % 100;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::optional<std::int32_t> ParseAmount(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    Hundredths units = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        anyDigit = true;
        if (units < kBeyondAnyAmount)
            units = units * 10 + (text[i] - '0');
    }
    // Two decimals count, the third rounds; the rest cannot change the result.
    int decimals[3] = {0, 0, 0};
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        std::size_t k = 0;
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++k) {
            anyDigit = true;
            if (k < 3)
                decimals[k] = text[i] - '0';
        }
    }
    if (!anyDigit)
        return 0;

    Hundredths magnitude = units * 100 + decimals[0] * 10 + decimals[1];
    if (decimals[2] >= 5)
        ++magnitude;
    const Hundredths amount = negative ? -magnitude : magnitude;
    if (amount < std::numeric_limits<std::int32_t>::min() ||
        amount > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(amount);
}
