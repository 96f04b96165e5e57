/*
 * Converts text between Windows-1252 bytes and Unicode, and between code points and UTF-8. Bytes
 * below 0x80 and from 0xA0 to 0xFF equal their code points. The 32 bytes from 0x80 to 0x9F go
 * through kHighControls in both directions. Utf8ToCp1252 first decodes to code points with
 * Utf8ToCodePoints, then maps each one, so a malformed sequence becomes U+FFFD and then '?'.
 */
#include "app/cp1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A linear scan over the 32 entries, where the index gives the byte. For example, U+2122 sits at
// index 25 and so yields 0x99, and U+0081 sits at index 1 and yields 0x81, so the undefined bytes
// convert back to themselves.
int FindHighControl(char32_t codePoint) {
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

char32_t Cp1252ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

bool IsCp1252Representable(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return true;
    return FindHighControl(codePoint) >= 0;
}

std::uint8_t UnicodeToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<std::uint8_t>(codePoint);
    const int byte = FindHighControl(codePoint);
    return byte >= 0 ? static_cast<std::uint8_t>(byte) : std::uint8_t{'?'};
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // ASCII stays one byte, the rest become two or three bytes (U+20AC takes three), so the
    // reserve is only an estimate and the string grows past it when needed.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the count of continuation bytes: 110xxxxx has 1, 1110xxxx
        // has 2 and 11110xxx has 3, and a stray continuation byte or any other pattern gives -1.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // A sequence that would run past the end is rejected. Only one byte is skipped, so
        // decoding resumes at the next byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For "é" (C3 A9), the mask is 0x1F, c = 0x03, and
        // then (0x03 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += U'\uFFFD';
            // Advancing by one byte rather than the whole sequence lets a valid lead byte that
            // follows be decoded on its own.
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    for (char32_t c : Utf8ToCodePoints(text))
        out += static_cast<char>(UnicodeToCp1252(c));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives E2, then 0x80 | ((0x20AC >> 6) & 0x3F) = 82, then 0x80 | 0x2C = AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
