#pragma once
// Reads back the payload's LZW code stream: codes of 9 to 12 bits, least
// significant bit first, a clear code (256) first and after every full table,
// an end code (257) last. Written from the stream's rules alone, so it checks
// the encoder instead of mirroring it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class LzwFault {
    None,
    NoClearCode,   // the stream does not open with a clear code
    BadCode,       // a code that no table entry holds yet
    FullTable,     // a further string after code 4094 without a clear code
    Truncated,     // the bytes end before the end code
    TooLong,       // more bytes than the caller allows
    TrailingBytes, // bytes after the one that holds the end code
};

// One code as it stands in the stream, with the width it was read with.
struct LzwCode {
    int value = 0;
    int width = 0;
};

// Cuts a stream into codes. The width of each code follows from its place in
// the table period: the code at place q after a clear code was written while
// the table's next free code was 257 + q, and widths grow past 512, 1024 and
// 2048. Only the end code breaks the rule, since no entry precedes it; where
// the width would grow, a narrower end code is recognised first.
class CLzwCodeReader {
public:
    explicit CLzwCodeReader(std::span<const std::uint8_t> packed) : m_packed(packed) {}

    // The next code; false when the bytes end before it.
    bool Next(LzwCode& code);
    // Bytes taken up to the last code read, its final partial byte included.
    std::size_t BytesUsed() const { return (m_bitPosition + 7) / 8; }

private:
    bool Peek(int width, int& value) const;

    std::span<const std::uint8_t> m_packed;
    std::size_t m_bitPosition = 0;
    int m_place = 0; // place in the period; 0 expects the opening clear code
};

struct LzwDecoded {
    std::vector<std::uint8_t> bytes;
    LzwFault fault = LzwFault::None;
    std::size_t codeIndex = 0; // the code where the fault was met, counting from 0
};

// Decodes a whole stream; stops at the first fault, keeping what came before.
LzwDecoded LzwDecode(std::span<const std::uint8_t> packed, std::size_t maximumLength);

// A short English description of a fault, for error messages.
std::string DescribeLzwFault(LzwFault fault);
