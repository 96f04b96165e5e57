/*
 * Spells the payload as letters in one pass.
 */
#include "payload/letter_encode.h"

#include <new>

std::string LetterEncode(std::span<const std::uint8_t> bytes) {
    try {
        std::string letters;
        const std::size_t lines = bytes.size() / kBytesPerLetterLine + 1;
        letters.reserve(bytes.size() * 2 + lines * 2 + 2);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Byte 0x3C gives 'A'+3 and 'A'+12, that is "DM".
            letters += static_cast<char>('A' + (bytes[i] >> 4));
            letters += static_cast<char>('A' + (bytes[i] & 15));
            if ((i + 1) % kBytesPerLetterLine == 0)
                letters += "\r\n";
        }
        // Empty input gives CR LF alone, and a full last line is followed by an empty one.
        letters += "\r\n";
        return letters;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
