/*
 * Holds the order page's sums and rules as plain functions. The page passes in what its widgets
 * hold and gets back a capped quantity, exact subtotals, whether fees apply, the total, and
 * whether Save is enabled.
 */
#include "dialogs/rules/order_rules.h"

#include <algorithm>

std::uint16_t OrderQuantity(std::uint32_t quantity) {
    // std::min clamps before the cast, so 70000 becomes 65535 instead of wrapping to 4464.
    return static_cast<std::uint16_t>(std::min(quantity, kMaxQuantity));
}

Hundredths LineSubtotal(std::uint32_t unitPrice, std::uint16_t quantity) {
    // At most 65535 times 2^32 - 1: well inside 64 bits.
    return static_cast<Hundredths>(unitPrice) * quantity;
}

bool OrderPaysFees(std::span<const OrderLine> lines) {
    return std::any_of(lines.begin(), lines.end(), [](const OrderLine& line) {
        // The test is product != 0, so a line with no selection (-1) still counts here, unlike in
        // OrderButtonEnabled.
        return line.product != 0 && line.quantity != 0 && line.isPackage;
    });
}

Hundredths OrderTotal(std::span<const Hundredths> subtotals, Hundredths fees,
                      std::span<const std::int32_t> otherAmounts) {
    // The sum starts from the fees, and each 32-bit free amount is widened as it is added, so two
    // amounts near the 32-bit limit cannot overflow the sum.
    Hundredths total = fees;
    for (Hundredths subtotal : subtotals)
        total += subtotal;
    for (std::int32_t amount : otherAmounts)
        total += amount;
    return total;
}

bool OrderButtonEnabled(std::span<const OrderLine> lines, std::span<const std::string> cardGroups) {
    const bool someLine = std::any_of(lines.begin(), lines.end(), [](const OrderLine& line) {
        return line.product > 0 && line.quantity != 0;
    });
    // Only non-empty is checked, not four digits per group, so a partly typed card already enables
    // Save.
    const bool cardComplete = std::all_of(cardGroups.begin(), cardGroups.end(),
                                          [](const std::string& group) { return !group.empty(); });
    return someLine && cardComplete;
}
