#pragma once
// Windows-1252, the 8-bit character set of every text inside the program and
// in its files. Conversion happens only where texts meet the toolkit, the
// clipboard or a UTF-8 tool.

#include <cstdint>
#include <string>
#include <string_view>

// Every byte has a code point; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
char32_t Cp1252ToUnicode(std::uint8_t byte);

// The byte for a code point, or '?' for a character Windows-1252 lacks.
std::uint8_t UnicodeToCp1252(char32_t codePoint);

// True when the code point has a Windows-1252 byte.
bool IsCp1252Representable(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Malformed UTF-8 sequences and characters Windows-1252 lacks become '?'.
std::string Utf8ToCp1252(std::string_view text);

// Decodes UTF-8 to code points; malformed sequences become U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view text);
