/*
 * Parses and formats the values that the catalogue JSON holds as text: amounts as decimal strings
 * in hundredths, pass-through values as hex, and texts converted from UTF-8 to Windows-1252.
 * ParseAmount and ParseHex check the whole input before they write their output, and any refusal
 * is explained in `problem`. FormatAmount and FormatHex produce forms that the matching parsers
 * accept.
 */
#include "catalog/field_text.h"

#include "app/cp1252.h"

#include <cstdio>
#include <limits>

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Gives -1 for any character that is not a hex digit of either case.
int HexDigit(char character) {
    if (IsDigit(character))
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

std::string CodePointName(char32_t codePoint) {
    char name[16];
    // At least four upper-case digits: 0x20AC gives "U+20AC" and 0x1F600 gives "U+1F600".
    std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

} // namespace

bool ParseAmount(std::string_view text, std::uint32_t& hundredths, std::string& problem) {
    // Splits at the first '.', so a second point falls into the fraction and fails the digit
    // check.
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Refuses ".5", "19." and three or more decimals. A sign, spaces or an exponent fail the digit
    // loops.
    bool wellFormed = !whole.empty() && fraction.size() <= 2 &&
                      (point == std::string_view::npos || !fraction.empty());
    for (const char character : whole)
        wellFormed = wellFormed && IsDigit(character);
    for (const char character : fraction)
        wellFormed = wellFormed && IsDigit(character);
    if (!wellFormed) {
        problem = "\"" + std::string(text) + "\" is not an amount" +
                  (fraction.size() > 2 ? " (more than two decimals)" : "") +
                  "; write it as a decimal string such as \"19.99\"";
        return false;
    }
    // Stops adding digits once the value passes the uint32 maximum. The value then stays below
    // about 4.3e10, and scaling by 100 cannot wrap the 64 bits, however many digits follow.
    std::uint64_t value = 0;
    for (const char character : whole) {
        value = value * 10 + static_cast<std::uint64_t>(character - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            break;
    }
    // Pads missing decimals with zeros: "19.9" gives 19, then 199, then 1990; "19" gives 1900.
    for (std::size_t place = 0; place < 2; ++place)
        value = value * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    // 4294967295 hundredths is the largest value, which is the 42949672.95 named in the message.
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        problem = "\"" + std::string(text) +
                  "\" does not fit in the file's 32 bits; the largest amount is \"42949672.95\"";
        return false;
    }
    hundredths = static_cast<std::uint32_t>(value);
    return true;
}

std::string FormatAmount(std::uint32_t hundredths) {
    char text[24];
    // For example, 5 gives "0.05" and 1999 gives "19.99".
    std::snprintf(text, sizeof(text), "%u.%02u", static_cast<unsigned>(hundredths / 100),
                  static_cast<unsigned>(hundredths % 100));
    return text;
}

bool ParseHex(std::string_view text, int digits, std::uint32_t& value, std::string& problem) {
    std::string_view hex = text;
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X'))
        hex.remove_prefix(2);
    // A bare "0x" leaves nothing after the prefix and is refused, as is any input with more than
    // `digits` digits.
    bool wellFormed = !hex.empty() && hex.size() <= static_cast<std::size_t>(digits);
    std::uint32_t result = 0;
    for (const char character : hex) {
        const int digit = HexDigit(character);
        wellFormed = wellFormed && digit >= 0;
        // The loop runs to the end even after a bad digit; the masked result is discarded because
        // wellFormed is false.
        result = (result << 4) | static_cast<std::uint32_t>(digit & 0xF);
    }
    if (!wellFormed) {
        problem = "\"" + std::string(text) + "\" is not a hex value of at most " +
                  std::to_string(digits) + " digits such as \"" + FormatHex(0, digits) + "\"";
        return false;
    }
    value = result;
    return true;
}

std::string FormatHex(std::uint32_t value, int digits) {
    char text[16];
    // Zero-padded to `digits` places, so FormatHex(0, 4) gives "0x0000"; a wider value is printed
    // in full.
    std::snprintf(text, sizeof(text), "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

bool Utf8ToFileText(std::string_view utf8, std::size_t maximum, std::string& text,
                    std::string& problem) {
    const std::u32string codePoints = Utf8ToCodePoints(utf8);
    text.clear();
    for (const char32_t codePoint : codePoints) {
        // The count in the message is the number of characters before the NUL.
        if (codePoint == 0) {
            problem = "the text holds a NUL character (U+0000) after " +
                      std::to_string(text.size()) +
                      " characters; the program would show the text only up to it";
            return false;
        }
        if (!IsCp1252Representable(codePoint)) {
            problem = "the character " + CodePointName(codePoint) +
                      " cannot be written in Windows-1252, the file's character set";
            return false;
        }
        // One byte per code point, so `maximum` counts characters. `text` is cleared and left
        // partly filled when a refusal follows.
        text += static_cast<char>(UnicodeToCp1252(codePoint));
    }
    // Checked after every character, so a character the code page lacks is reported before a
    // length problem.
    if (text.size() > maximum) {
        problem = "the text is " + std::to_string(text.size()) + " characters long; at most " +
                  std::to_string(maximum) + " fit in the field";
        return false;
    }
    return true;
}
