/*
 * Converts between terminated strings, std::string and counted strings whose first byte holds the
 * length. The readers clamp that byte to the field's size. The writers copy at most `maximum`
 * characters, then set the length byte, and leave the bytes past the copied text as they were.
 */
#include "app/pstring.h"

#include <algorithm>
#include <cstring>

void CStrToPStr(const char* source, std::uint8_t* destination, int maximum) {
    int count = 0;
    while (count < maximum && source[count] != '\0') {
        // Each character lands one past its index, after the length byte, so `destination` needs
        // maximum + 1 bytes.
        destination[count + 1] = static_cast<std::uint8_t>(source[count]);
        ++count;
    }
    destination[0] = static_cast<std::uint8_t>(count);
}

void PStrToCStr(const std::uint8_t* source, char* destination) {
    const std::size_t length = source[0];
    std::memcpy(destination, source + 1, length);
    destination[length] = '\0';
}

std::size_t PStrLength(const std::uint8_t* field, std::size_t fieldSize) {
    if (fieldSize == 0)
        return 0;
    // Example: a 64-byte field whose length byte reads 200 yields a length of 63.
    return std::min<std::size_t>(field[0], fieldSize - 1);
}

std::string PStrText(const std::uint8_t* field, std::size_t fieldSize) {
    const std::size_t length = PStrLength(field, fieldSize);
    return std::string(reinterpret_cast<const char*>(field) + 1, length);
}

void SetPStr(std::uint8_t* destination, std::string_view text, int maximum) {
    const std::size_t count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(maximum));
    // An empty view may hold no pointer at all, which memcpy must not get.
    if (count != 0)
        std::memcpy(destination + 1, text.data(), count);
    destination[0] = static_cast<std::uint8_t>(count);
}
