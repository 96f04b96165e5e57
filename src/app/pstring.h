#pragma once
// Counted strings: a length byte, then the characters, no terminator. The
// field is one byte wider than the longest text it holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using Str255 = std::uint8_t[256];
using Str63 = std::uint8_t[64];
using Str31 = std::uint8_t[32];

// Copies at most `maximum` characters of a terminated text and sets the
// length byte to the number copied.
void CStrToPStr(const char* source, std::uint8_t* destination, int maximum);

// Writes the characters followed by a terminator; `destination` holds at
// least 256 bytes. Reads as many characters as the length byte says.
void PStrToCStr(const std::uint8_t* source, char* destination);

// The text of a counted string in a field of `fieldSize` bytes. A damaged
// length byte larger than the field can hold is cut to the field, so no
// reader ever reads past it.
std::string PStrText(const std::uint8_t* field, std::size_t fieldSize);

template <std::size_t N> std::string PStrText(const std::uint8_t (&field)[N]) {
    return PStrText(field, N);
}

// Stores a text (which may hold zero bytes as ordinary characters) as a
// counted string of at most `maximum` characters.
void SetPStr(std::uint8_t* destination, std::string_view text, int maximum);

// Length byte of a field, cut to what the field can hold.
std::size_t PStrLength(const std::uint8_t* field, std::size_t fieldSize);
