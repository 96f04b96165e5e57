/*
 * Turns raw header values into printable UTF-8 and gathers four top-level fields from a message's
 * first lines. CMailHeaderFields::AddLine takes each line in order. Its states Start, Headers and
 * Body keep the raw, unfolded text of From, Date, Subject and Message-ID until the empty line that
 * ends the headers. Fields() then runs each value through DecodeHeaderValue, which sends encoded
 * words to ReadEncodedWord and raw stretches to AppendRaw; both paths end in AppendSafe.
 */
#include "decode/mail_headers.h"

#include "app/cp1252.h"
#include "common/text_trim.h"
#include "decode/text_case.h"
#include "decode/transfer_decoders.h"

#include <array>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// ISO-8859-15 differs from ISO-8859-1 in eight places.
char32_t Latin9ToUnicode(std::uint8_t byte) {
    constexpr std::array<std::pair<std::uint8_t, char32_t>, 8> kChanged{{{0xA4, 0x20AC},
                                                                         {0xA6, 0x0160},
                                                                         {0xA8, 0x0161},
                                                                         {0xB4, 0x017D},
                                                                         {0xB8, 0x017E},
                                                                         {0xBC, 0x0152},
                                                                         {0xBD, 0x0153},
                                                                         {0xBE, 0x0178}}};
    for (const auto& [from, to] : kChanged)
        if (byte == from)
            return to;
    // Every other byte keeps its value as a code point, as in ISO-8859-1.
    return byte;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A tab becomes a blank before the test, so of the control characters only the tab survives as
// text.
void AppendSafe(std::string& out, char32_t c) {
    if (c == '\t')
        c = ' ';
    AppendUtf8(out, IsControl(c) ? kReplacement : c);
}

// Raw header text: UTF-8 when it is, else Windows-1252.
void AppendRaw(std::string& out, std::string_view text) {
    // The text counts as malformed when decoding produced U+FFFD although the bytes do not hold
    // its UTF-8 form; then every byte is read as Windows-1252. A header that really holds U+FFFD
    // stays on the UTF-8 path.
    const std::u32string points = Utf8ToCodePoints(text);
    const bool malformed = points.find(kReplacement) != std::u32string::npos &&
                           text.find("\xEF\xBF\xBD") == std::string_view::npos;
    if (malformed) {
        for (char byte : text)
            AppendSafe(out, Cp1252ToUnicode(static_cast<std::uint8_t>(byte)));
        return;
    }
    for (char32_t c : points)
        AppendSafe(out, c);
}

// Each digit shifts in six bits, and a byte leaves whenever eight are banked. For "QQ==", Q is 16:
// after two digits bits is 1040 and count is 12, so count drops to 4 and 1040 >> 4 is 65, 'A'. The
// first '=' stops the loop, leftover bits short of a byte are dropped, and any non-digit rejects
// the whole word.
std::optional<std::string> DecodeB(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const int value = Base64DigitValue(c);
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        if ((count += 6) >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// An '=' without two hex digits after it stays as it stands; "a_b=3Dc" gives "a b=c".
std::string DecodeQ(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            bytes += ' ';
        } else if (text[i] == '=' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                   HexDigitValue(text[i + 2]) >= 0) {
            bytes +=
                static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

enum class Charset { Utf8, Cp1252, Latin9 };

std::optional<Charset> KnownCharset(std::string_view name) {
    // RFC 2231 lets a language follow the charset: "utf-8*fr".
    const std::string lower = ToLower(name.substr(0, name.find('*')));
    if (lower == "utf-8" || lower == "utf8" || lower == "us-ascii")
        return Charset::Utf8;
    if (lower == "iso-8859-1" || lower == "latin1" || lower == "windows-1252" || lower == "cp1252")
        return Charset::Cp1252;
    if (lower == "iso-8859-15" || lower == "latin9")
        return Charset::Latin9;
    return std::nullopt;
}

void AppendCharset(std::string& out, const std::string& bytes, Charset charset) {
    if (charset == Charset::Utf8) {
        for (char32_t c : Utf8ToCodePoints(bytes))
            AppendSafe(out, c);
        return;
    }
    for (char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        AppendSafe(out,
                   charset == Charset::Latin9 ? Latin9ToUnicode(value) : Cp1252ToUnicode(value));
    }
}

struct EncodedWord {
    std::size_t length = 0; // of the whole "=?...?=" in the value
    std::string text;       // decoded, UTF-8
};

// The encoded word at the start of `text`, when one stands there whole.
std::optional<EncodedWord> ReadEncodedWord(std::string_view text) {
    // For "=?utf-8?Q?caf=C3=A9?=", charsetEnd is 7, the encoding character stands at 8 and a '?'
    // at 9, and the payload runs from 10 to the "?=" at 19. The length is 21 and the text is
    // "café".
    if (text.substr(0, 2) != "=?")
        return std::nullopt;
    const std::size_t charsetEnd = text.find('?', 2);
    if (charsetEnd == std::string_view::npos || charsetEnd + 2 >= text.size() ||
        text[charsetEnd + 2] != '?')
        return std::nullopt;
    const std::size_t end = text.find("?=", charsetEnd + 3);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view payload = text.substr(charsetEnd + 3, end - charsetEnd - 3);
    if (payload.find_first_of(" \t?") != std::string_view::npos)
        return std::nullopt;
    const auto charset = KnownCharset(text.substr(2, charsetEnd - 2));
    const char encoding = text[charsetEnd + 1];
    std::optional<std::string> bytes;
    if (encoding == 'B' || encoding == 'b')
        bytes = DecodeB(payload);
    else if (encoding == 'Q' || encoding == 'q')
        bytes = DecodeQ(payload);
    // An unknown charset, or an encoding other than B or Q, leaves the word to be kept as raw
    // text.
    if (!charset || !bytes)
        return std::nullopt;
    EncodedWord word{end + 2, {}};
    AppendCharset(word.text, *bytes, *charset);
    return word;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsSpace(char c) {
    return IsBlank(c) || c == '\r' || c == '\n';
}

} // namespace

// A folded line fails because it starts with a blank, and an mbox "From " line fails because its
// blank comes before any colon.
bool IsHeaderLine(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c >= 127)
            return false;
    }
    return true;
}

// When only blanks stand between two encoded words they are dropped, so "=?utf-8?Q?a?=
// =?utf-8?Q?b?=" gives "ab". Text before the first word is always kept, since afterWord starts as
// npos and can never equal rawStart.
std::string DecodeHeaderValue(std::string_view value) {
    value = Trim(value, IsSpace);
    std::string out;
    std::size_t rawStart = 0;
    std::size_t afterWord = std::string_view::npos; // where the last encoded word ended
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t next = value.find("=?", at);
        if (next == std::string_view::npos)
            break;
        const auto word = ReadEncodedWord(value.substr(next));
        if (!word) {
            // This is not a whole encoded word, so only this "=?" is stepped past; rawStart stays,
            // so its bytes join the next raw stretch.
            at = next + 2;
            continue;
        }
        const std::string_view between = value.substr(rawStart, next - rawStart);
        // Blanks between two encoded words are not part of the text.
        if (!(afterWord == rawStart && Trim(between, IsBlank).empty()))
            AppendRaw(out, between);
        out += word->text;
        at = rawStart = afterWord = next + word->length;
    }
    AppendRaw(out, value.substr(rawStart));
    return out;
}

// Field::None has no member, so lines of every other field are dropped.
std::string* CMailHeaderFields::Target(Field field) {
    switch (field) {
    case Field::From:
        return &m_from;
    case Field::Date:
        return &m_date;
    case Field::Subject:
        return &m_subject;
    case Field::MessageId:
        return &m_messageId;
    case Field::None:
        break;
    }
    return nullptr;
}

// A first line that is no header puts the reader in Body for good. Each kept field grows only up
// to kLongestHeaderField bytes, and the std::min keeps the remaining room from wrapping below
// zero.
void CMailHeaderFields::AddLine(std::string_view text) {
    if (m_state == State::Body)
        return;
    if (m_state == State::Start && !IsHeaderLine(text)) {
        m_state = State::Body;
        return;
    }
    m_state = State::Headers;
    if (text.empty()) {
        m_state = State::Body;
        return;
    }
    // This line opens a new field. A line without a colon gets an empty name, so it and its folded
    // lines are dropped.
    if (!IsBlank(text.front())) {
        const std::size_t colon = text.find(':');
        const std::string name =
            colon == std::string_view::npos ? "" : ToLower(Trim(text.substr(0, colon), IsBlank));
        m_current = name == "from"         ? Field::From
                    : name == "date"       ? Field::Date
                    : name == "subject"    ? Field::Subject
                    : name == "message-id" ? Field::MessageId
                                           : Field::None;
        std::string* target = Target(m_current);
        // A field given twice: the first one counts.
        if (target && !target->empty())
            m_current = Field::None;
        // The blanks after the colon stay; DecodeHeaderValue trims them later.
        text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    }
    // A folded line continues the field; its leading blank stays, as unfolding wants.
    if (std::string* target = Target(m_current))
        target->append(
            text.substr(0, kLongestHeaderField - std::min(kLongestHeaderField, target->size())));
}

// Values are decoded anew on each call, and a field never seen gives an empty string.
MailFields CMailHeaderFields::Fields() const {
    return MailFields{DecodeHeaderValue(m_from), DecodeHeaderValue(m_date),
                      DecodeHeaderValue(m_subject), DecodeHeaderValue(m_messageId)};
}
