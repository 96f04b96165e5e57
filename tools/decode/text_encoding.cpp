/*
 * Decodes UTF-16 bytes that arrive in pieces into UTF-8. CUtf16Text buffers the first 64 bytes to
 * choose the byte order, then hands every later piece to a CUtf16Decoder. The decoder keeps an odd
 * byte and an unpaired high surrogate between calls. Finish handles input shorter than the buffer.
 */
#include "decode/text_encoding.h"

#include "app/cp1252.h"
#include "decode/text_case.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(std::uint16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLow(std::uint16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

ByteOrder GuessOrder(std::string_view bytes) {
    std::size_t zeroEven = 0;
    std::size_t zeroOdd = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        (i % 2 == 0 ? zeroEven : zeroOdd) += bytes[i] == '\0' ? 1 : 0;
    // ASCII text in big-endian order has its zero bytes at even offsets; a tie, including no zeros
    // at all, chooses little-endian.
    return zeroEven > zeroOdd ? ByteOrder::Big : ByteOrder::Little;
}

} // namespace

void CUtf16Decoder::Unit(std::uint16_t unit, std::string& out) {
    if (m_high != 0) {
        if (IsLow(unit)) {
            // E.g. D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, static_cast<char32_t>(0x10000 + ((m_high - 0xD800u) << 10) +
                                                  (unit - 0xDC00u)));
            m_high = 0;
            return;
        }
        // A high surrogate not followed by a low one becomes U+FFFD, and the current unit is then
        // decoded on its own.
        AppendUtf8(out, kReplacement);
        m_high = 0;
    }
    if (IsHigh(unit))
        m_high = unit;
    else
        AppendUtf8(out, IsLow(unit) ? kReplacement : char32_t{unit});
}

std::string CUtf16Decoder::Add(std::string_view piece) {
    std::string out;
    out.reserve(piece.size());
    for (const char c : piece) {
        const int byte = static_cast<unsigned char>(c);
        if (m_pendingByte < 0) {
            m_pendingByte = byte;
            continue;
        }
        // In little-endian order the byte read second is the high byte.
        const int first = m_order == ByteOrder::Little ? byte : m_pendingByte;
        const int second = m_order == ByteOrder::Little ? m_pendingByte : byte;
        m_pendingByte = -1;
        Unit(static_cast<std::uint16_t>(first << 8 | second), out);
    }
    return out;
}

bool IsUtf16Charset(std::string_view charset) {
    const std::string lower = ToLower(charset);
    return lower == "utf-16" || lower == "utf-16le" || lower == "utf-16be";
}

// Enough bytes to see on which side ASCII text has its zero bytes.
constexpr std::size_t kBytesToGuessFrom = 64;

CUtf16Text::CUtf16Text(std::string_view charset) : m_charset(ToLower(charset)) {}

std::string CUtf16Text::Add(std::string_view bytes) {
    if (m_decoder)
        return m_decoder->Add(bytes);
    m_start.append(bytes);
    return m_start.size() < kBytesToGuessFrom ? std::string() : Start();
}

std::string CUtf16Text::Finish() {
    return m_decoder ? std::string() : Start();
}

std::string CUtf16Text::Start() {
    std::string_view bytes = m_start;
    ByteOrder order = m_charset == "utf-16be" ? ByteOrder::Big : ByteOrder::Little;
    // A byte-order mark wins over the charset's name and is dropped. Without one, utf-16be is
    // big-endian, utf-16 is guessed and any other name is little-endian.
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        order = ByteOrder::Little;
        bytes.remove_prefix(2);
    } else if (bytes.substr(0, 2) == "\xFE\xFF") {
        order = ByteOrder::Big;
        bytes.remove_prefix(2);
    } else if (m_charset == "utf-16") {
        order = GuessOrder(bytes);
    }
    m_decoder.emplace(order);
    std::string text = m_decoder->Add(bytes);
    m_start.clear();
    return text;
}

std::string Utf16ToUtf8(std::string_view bytes, std::string_view charset) {
    CUtf16Text text(charset);
    return text.Add(bytes) + text.Finish();
}
