/*
 * Escapes control bytes in message text one byte at a time. Every other byte passes unchanged,
 * including other UTF-8 sequences and backslashes.
 */
#include "common/printable.h"

namespace {

// Two uppercase hex digits, so byte 0x07 becomes \x07.
void AppendEscape(unsigned char byte, std::string& out) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

} // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(byte, out);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // The 0xC2 lead byte is dropped and only the second byte is escaped: C2 9B becomes
            // \x9B.
            AppendEscape(static_cast<unsigned char>(text[++i]), out);
        } else {
            out += text[i];
        }
    }
    return out;
}
