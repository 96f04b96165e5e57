#pragma once
// Money in exact hundredths of the currency unit. The catalogue and the form
// hold 32-bit amounts; products and sums are carried in 64 bits, which hold
// every value the order page can reach, so no amount is ever rounded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Hundredths = std::int64_t;

// Two decimals with '.' as the point: "1234567.89", "0.07", "-5.00".
std::string FormatAmount(Hundredths amount);

// The amount the customer typed into a free line, in hundredths. Only the
// leading number counts: blanks skipped, an optional sign, digits, then '.'
// or ',' and more digits ("12,50 EUR" is 1250, "abc" is 0). It is rounded to
// the nearest hundredth, halves away from zero (19.995 is 2000). The form
// keeps the amount as a signed 32-bit number; an amount outside that range
// gives nullopt, and the page refuses the typing that would produce one.
std::optional<std::int32_t> ParseAmount(std::string_view text);

// The signed amount of a form field and the field bits of an amount: the
// form's 32 bits hold negative amounts in two's complement, so -5.00 typed,
// stored and shown again reads -5.00.
inline std::int32_t AmountFromField(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}
inline std::uint32_t FieldFromAmount(std::int32_t amount) {
    return static_cast<std::uint32_t>(amount);
}
