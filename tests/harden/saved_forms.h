#pragma once
// Two forms that the fault tests save over each other, each with a card
// number typed, and the exact file each must leave on disk.

#include "app/form_data.h"
#include "app/preferences_file.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Card groups distinctive enough to be searched for in any file.
inline constexpr const char* kCardGroups[4] = {"4973", "8152", "6047", "3391"};
inline constexpr std::int16_t kExpiryMonth = 4; // May
inline constexpr std::int16_t kExpiryYear = 29; // 2029

// Form `which` (0 or 1): every byte a pattern of its own, then real texts and
// a card number on top.
inline FormData SavedForm(int which) {
    FormData form;
    std::memset(&form, which == 0 ? 0x11 : 0x22, sizeof(form));
    form.language = which;
    SetPStr(form.forename, which == 0 ? "Anne" : "Paul", 255);
    SetPStr(form.city, which == 0 ? "Lyon" : "Nantes", 255);
    for (int group = 0; group < 4; ++group)
        SetPStr(form.cardGroup[group], kCardGroups[group], 31);
    form.expiryMonth = kExpiryMonth;
    form.expiryYear = kExpiryYear;
    return form;
}

// The bytes the program writes for the form: the magic and the record with
// the card data wiped.
inline std::vector<std::uint8_t> SavedFileBytes(int which) {
    FormData form = SavedForm(which);
    WipeCardData(form);
    std::vector<std::uint8_t> bytes(4 + sizeof(form));
    std::memcpy(bytes.data(), kPreferencesMagic, 4);
    std::memcpy(bytes.data() + 4, &form, sizeof(form));
    return bytes;
}
