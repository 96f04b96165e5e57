/*
 * Decodes an LZW stream in two layers. CLzwCodeReader cuts the bytes into codes and picks each
 * code's width from its place since the last clear code. LzwDecode rebuilds the string table the
 * way the coder built it and appends each code's string to the output. Each table entry is a
 * prefix code plus a last byte, with its first byte and length cached, so a string is written back
 * to front without recursion. Decoding stops at the first fault, keeping the bytes already
 * produced and the index of the code that caused it.
 */
#include "common/lzw_decoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kClear = 256;
constexpr int kEnd = 257;
constexpr int kFirstEntry = 258;
constexpr int kLastEntry = 4094;
constexpr int kTableSize = 4096;

// The width that holds every code below the next free code. With next 512 the largest code is 511,
// so 9 bits; with next 513 it is 10 bits. Values past 4095 are clamped, so the width never exceeds
// 12.
int WidthForNextCode(int nextCode) {
    const int next = std::min(nextCode, kLastEntry + 1);
    if (next <= 512)
        return 9;
    if (next <= 1024)
        return 10;
    if (next <= 2048)
        return 11;
    return 12;
}

// The decoder's string table: each entry is an earlier code plus one byte.
class CStringTable {
public:
    // Literals 0 to 255 are their own one-byte strings. Their prefix -1 is what ends the walk in
    // AppendTo.
    CStringTable() {
        for (int byte = 0; byte < 256; ++byte) {
            m_prefix[byte] = -1;
            m_last[byte] = m_first[byte] = static_cast<std::uint8_t>(byte);
            m_length[byte] = 1;
        }
        Clear();
    }

    void Clear() { m_next = kFirstEntry; }
    int NextCode() const { return m_next; }
    // Codes 256 and 257 are never held: they are the clear and end codes, not strings.
    bool Holds(int code) const { return code < 256 || (code >= kFirstEntry && code < m_next); }
    std::uint8_t FirstByte(int code) const { return m_first[code]; }
    std::size_t Length(int code) const { return m_length[code]; }

    // The new entry takes its first byte and its length from its prefix, so neither needs a walk
    // along the chain.
    void Add(int prefix, std::uint8_t byte) {
        m_prefix[m_next] = prefix;
        m_last[m_next] = byte;
        m_first[m_next] = m_first[prefix];
        m_length[m_next] = m_length[prefix] + 1;
        ++m_next;
    }

    // Grows the output by the string's length, then fills it from the end along the prefix chain.
    // Each link's last byte goes one place further left, until the literal, whose prefix is -1,
    // fills the first place.
    void AppendTo(int code, std::vector<std::uint8_t>& out) const {
        const std::size_t end = out.size() + m_length[code];
        out.resize(end);
        std::size_t at = end;
        for (int c = code; c >= 0; c = m_prefix[c])
            out[--at] = m_last[c];
    }

private:
    // Left uninitialised on purpose: every block builds a table, and an entry
    // is written by Add before Holds lets anything read it.
    std::array<int, kTableSize> m_prefix;
    std::array<std::uint8_t, kTableSize> m_last;
    std::array<std::uint8_t, kTableSize> m_first;
    std::array<std::size_t, kTableSize> m_length;
    int m_next = kFirstEntry;
};

} // namespace

// Reads `width` bits at the current position, least significant bit first, without moving. It
// returns false when those bits run past the last byte. Example: at bit 13 with width 9 it loads
// bytes 1 to 3, shifts right by 5 and keeps 9 bits.
bool CLzwCodeReader::Peek(int width, int& value) const {
    if (m_bitPosition + static_cast<std::size_t>(width) > m_packed.size() * 8)
        return false;
    // A code of at most 12 bits spans at most three bytes.
    const std::size_t first = m_bitPosition / 8;
    std::uint32_t window = 0;
    // Bytes past the end are not read; the check above has already made sure the code's own bits
    // lie within the data.
    for (std::size_t k = 0; k < 3 && first + k < m_packed.size(); ++k)
        window |= std::uint32_t{m_packed[first + k]} << (8 * k);
    window >>= m_bitPosition % 8;
    value = static_cast<int>(window & ((1u << width) - 1));
    return true;
}

bool CLzwCodeReader::Next(LzwCode& code) {
    // Place 0 is the opening clear code, read at 9 bits. At place q the next free code was 257 +
    // q, so place 256 is the first code read at 10 bits.
    int width = m_place == 0 ? 9 : WidthForNextCode(257 + m_place);
    // One place back gives the width before the latest growth. At place 256 that is 9 bits, and a
    // 9-bit 257 found there is taken as the end code.
    const int narrower = m_place >= 2 ? WidthForNextCode(256 + m_place) : width;
    int value = 0;
    if (narrower < width && Peek(narrower, value) && value == kEnd)
        width = narrower;
    else if (!Peek(width, value))
        return false;
    m_bitPosition += static_cast<std::size_t>(width);
    // A clear code anywhere restarts the period at place 1, whose codes are 9 bits again.
    m_place = value == kClear ? 1 : m_place + 1;
    code = {value, width};
    return true;
}

// codeIndex counts every code read, clear codes included, so on a fault it names the code that
// caused it.
LzwDecoded LzwDecode(std::span<const std::uint8_t> packed, std::size_t maximumLength) {
    LzwDecoded result;
    CLzwCodeReader reader(packed);
    CStringTable table;
    int previous = -1; // no string yet in this period
    LzwCode code;
    auto fail = [&](LzwFault fault) {
        result.fault = fault;
        return result;
    };
    for (;; ++result.codeIndex) {
        if (!reader.Next(code))
            return fail(LzwFault::Truncated);
        if (result.codeIndex == 0 && code.value != kClear)
            return fail(LzwFault::NoClearCode);
        // Emptying the table and forgetting the previous string means the next code must be a
        // literal.
        if (code.value == kClear) {
            table.Clear();
            previous = -1;
            continue;
        }
        if (code.value == kEnd)
            break;
        if (previous >= 0) {
            // The entry the coder made after the previous code: the previous
            // string plus the first byte of this one, which for the entry
            // being defined right now is the previous string's first byte.
            if (table.NextCode() > kLastEntry)
                return fail(LzwFault::FullTable);
            // A code one past the table is the entry about to be defined; any other code must
            // already be held.
            if (code.value != table.NextCode() && !table.Holds(code.value))
                return fail(LzwFault::BadCode);
            // Example: after a clear, codes 97 then 258 arrive while 258 is not yet defined. Entry
            // 258 becomes 97 plus byte 97, so 258 decodes to two 97 bytes.
            const int source = code.value == table.NextCode() ? previous : code.value;
            table.Add(previous, table.FirstByte(source));
        } else if (code.value >= 256) {
            // Right after a clear no entry exists yet, so only a literal can follow.
            return fail(LzwFault::BadCode);
        }
        // The limit is checked before appending, so the output never grows past maximumLength.
        if (result.bytes.size() + table.Length(code.value) > maximumLength)
            return fail(LzwFault::TooLong);
        table.AppendTo(code.value, result.bytes);
        previous = code.value;
    }
    // BytesUsed rounds the last code's partial byte up, so only whole bytes after it count as
    // trailing.
    if (reader.BytesUsed() != packed.size())
        return fail(LzwFault::TrailingBytes);
    return result;
}

std::string DescribeLzwFault(LzwFault fault) {
    switch (fault) {
    case LzwFault::None:
        return "no fault";
    case LzwFault::NoClearCode:
        return "the code stream does not start with a clear code";
    case LzwFault::BadCode:
        return "the code stream holds a code that is not in the table";
    case LzwFault::FullTable:
        return "the code stream goes on past a full table without a clear code";
    case LzwFault::Truncated:
        return "the code stream is truncated (no end code)";
    case LzwFault::TooLong:
        return "the code stream unpacks to more bytes than allowed";
    case LzwFault::TrailingBytes:
        return "the code stream has bytes after its end code";
    }
    return "unknown fault";
}
