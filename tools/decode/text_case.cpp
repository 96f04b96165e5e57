/*
 * Compares and lowers text byte by byte with std::tolower, so only the current locale's
 * single-byte letters change case.
 */
#include "decode/text_case.h"

#include <cctype>

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // A prefix longer than the text never matches, and an empty prefix always does.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
