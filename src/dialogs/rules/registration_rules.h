#pragma once
// The registration page's enabling rule and its check before saving.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

struct RegistrationLine {
    int product = 0; // list index: 0 the no-product item, -1 no selection
    std::string_view serial;
};

// Save is possible once some line has a product and a serial number.
bool SaveButtonEnabled(std::span<const RegistrationLine> lines);

// The first line that has a product but no serial number. A list without a
// selection counts as a product here, though not for the button: the
// customer is asked to look at every line that is not plainly empty.
std::optional<std::size_t> FindMissingSerial(std::span<const RegistrationLine> lines);
