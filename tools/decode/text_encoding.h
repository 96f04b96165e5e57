#pragma once
// Mail text that is not 8-bit: UTF-16 (a whole input that starts with its
// byte-order mark, or a part that declares the charset) becomes UTF-8
// before the letters are searched, since every marker and letter is ASCII.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ByteOrder { Little, Big };

// Code units to UTF-8 as they arrive, in pieces of any size; an unpaired
// surrogate becomes U+FFFD.
class CUtf16Decoder {
public:
    explicit CUtf16Decoder(ByteOrder order) : m_order(order) {}
    std::string Add(std::string_view piece);

private:
    void Unit(std::uint16_t unit, std::string& out);

    ByteOrder m_order;
    int m_pendingByte = -1;   // the first byte of a unit split between pieces
    std::uint16_t m_high = 0; // a high surrogate waiting for its low one
};

// The text of a part declared UTF-16, as it arrives: a byte-order mark says
// the order (and is dropped); "utf-16le" and "utf-16be" say it; otherwise the
// side on which the zero bytes of the first bytes fall.
class CUtf16Text {
public:
    explicit CUtf16Text(std::string_view charset);
    std::string Add(std::string_view bytes);
    std::string Finish();

private:
    std::string Start();

    std::string m_charset; // lower case
    std::string m_start;   // bytes held until the order is known
    std::optional<CUtf16Decoder> m_decoder;
};

// The whole text of a part declared UTF-16: a byte-order mark says the order
// (and is dropped); "utf-16le" and "utf-16be" say it; otherwise the side on
// which the zero bytes of ASCII text fall.
std::string Utf16ToUtf8(std::string_view bytes, std::string_view charset);

// True for "utf-16", "utf-16le" and "utf-16be" in any case.
bool IsUtf16Charset(std::string_view charset);
