#pragma once
// Reading a free line's amount whole, as the customer sees it: one decimal
// separator ("." or ",") with at most two decimals, and grouping marks
// ("," "." blank "'") where they can only mean grouping. A text that reads
// two ways ("1,234") or not at all is never taken for some other amount.

#include <cstdint>
#include <string_view>

enum class AmountProblem {
    None,
    NotANumber, // no digit, or a character an amount cannot hold
    Ambiguous,  // "1,234" and "1.234": a thousand, or one and a bit
    TwoDecimalSeparators,
    Grouping, // a grouping mark out of place ("12,34,5")
    TooManyDecimals,
    OutOfRange, // beyond the form's signed 32 bits of hundredths
};

struct AmountReading {
    std::int32_t hundredths = 0; // meaningful only without a problem
    AmountProblem problem = AmountProblem::None;
    bool ok() const { return problem == AmountProblem::None; }
};

// Blanks around the text are ignored; an empty text is 0.
AmountReading ReadAmountWhole(std::string_view text);

// What an amount edit lets the customer type: digits, the marks above and a
// leading minus.
bool IsAmountCharacter(char c);
