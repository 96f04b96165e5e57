/*
 * Applies the registration page's two line rules: when Save is enabled, and which line needs a
 * serial before saving.
 */
#include "dialogs/rules/registration_rules.h"

#include <algorithm>

bool SaveButtonEnabled(std::span<const RegistrationLine> lines) {
    return std::any_of(lines.begin(), lines.end(), [](const RegistrationLine& line) {
        return line.product > 0 && !line.serial.empty();
    });
}

std::optional<std::size_t> FindMissingSerial(std::span<const RegistrationLine> lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].product != 0 && lines[k].serial.empty())
            return k;
    }
    return std::nullopt;
}
