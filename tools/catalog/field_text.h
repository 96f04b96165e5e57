#pragma once
// Conversions between the catalogue JSON's texts and the file's fields:
// amounts as decimal strings, pass-through values as hex, texts as UTF-8 in
// JSON and Windows-1252 in the file. Each parser explains a refusal in
// `problem`, worded to follow the field's name.

#include <cstdint>
#include <string>
#include <string_view>

// "19.99", "19.9" or "19" to exact hundredths; at most 42949672.95.
bool ParseAmount(std::string_view text, std::uint32_t& hundredths, std::string& problem);
// Hundredths as a decimal string with two decimals: 1999 gives "19.99".
std::string FormatAmount(std::uint32_t hundredths);

// "0x1A2B" (the "0x" is optional) to a value of at most `digits` hex digits.
bool ParseHex(std::string_view text, int digits, std::uint32_t& value, std::string& problem);
// A value as "0x" and exactly `digits` upper-case hex digits.
std::string FormatHex(std::uint32_t value, int digits);

// UTF-8 to Windows-1252, refusing characters the code page lacks, a NUL
// character (the program ends a text there) and texts longer than `maximum`
// characters.
bool Utf8ToFileText(std::string_view utf8, std::size_t maximum, std::string& text,
                    std::string& problem);
