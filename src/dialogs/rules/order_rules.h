#pragma once
// The order page's arithmetic and enabling rule, apart from any widget.

#include "dialogs/rules/money.h"

#include <cstdint>
#include <span>
#include <string>

// The payload carries each quantity in 16 bits, so the page takes no more.
constexpr std::uint32_t kMaxQuantity = 65535;

// One product line as the page holds it.
struct OrderLine {
    int product = 0; // list index: 0 the no-product item, -1 no selection
    std::uint32_t quantity = 0;
    bool isPackage = false; // of the line's product record
};

// A quantity as the page may use it: never beyond what the payload carries.
std::uint16_t OrderQuantity(std::uint32_t quantity);

// Unit price times quantity, exact.
Hundredths LineSubtotal(std::uint32_t unitPrice, std::uint16_t quantity);

// The fees are charged once per order when some line with a product and a
// non-zero quantity holds a package, however many such lines there are.
bool OrderPaysFees(std::span<const OrderLine> lines);

// The subtotals, the fees and the two free amounts.
Hundredths OrderTotal(std::span<const Hundredths> subtotals, Hundredths fees,
                      std::span<const std::int32_t> otherAmounts);

// Save is possible once some line has a product and a quantity and every
// card group holds at least one character.
bool OrderButtonEnabled(std::span<const OrderLine> lines, std::span<const std::string> cardGroups);
