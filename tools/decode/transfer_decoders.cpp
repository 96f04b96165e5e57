/*
 * Undoes mail transfer encodings line by line and hands each result to a caller's sink. The
 * quoted-printable decoder joins soft-broken lines into one held line and sends it when a line
 * ends without '='. If decoded CR or LF bytes appear in it, it is split there first. The base64
 * decoder carries leftover bits from one line to the next and sends each line's bytes at once. The
 * HTML reader keeps the current output line and any open tag across input lines, and ends an
 * output line at a break tag. The quoted-printable and HTML classes hold a line until Finish is
 * called after the last input; the whole-body functions at the end make that call.
 */
#include "decode/transfer_decoders.h"

#include "common/text_trim.h"
#include "decode/text_case.h"

#include <cctype>
#include <cstdint>
#include <utility>

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Standard alphabet order gives 'A'-'Z' 0-25, 'a'-'z' 26-51 and digits 52-61; '=' gives -1, so
// callers handle padding themselves.
int Base64DigitValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

namespace {

// Each "=XX" with two hex digits of either case becomes one byte, so "=3D" gives '=' and "=c3=a9"
// two bytes. An '=' without two digits after it, as in "=G1" or a closing "=4", is copied as is.
// The i + 2 < size check keeps both reads in range.
std::string DecodeQuotedPrintableLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Trailing blanks are not part of a quoted-printable line.
bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// Tried in this order, each as a prefix at the '&'; both non-breaking space forms become a plain
// space.
const struct {
    const char* name;
    const char* text;
} kEntities[] = {{"&gt;", ">"},  {"&lt;", "<"},   {"&amp;", "&"}, {"&quot;", "\""},
                 {"&#39;", "'"}, {"&nbsp;", " "}, {"&#160;", " "}};

// Writes the text of the entity starting at `at`; the characters it spans,
// or 0 when no known entity starts there.
std::size_t TakeEntity(const std::string& text, std::size_t at, std::string& out) {
    // compare limits the count to what is left of the text, so an entity cut off at the line end,
    // such as "&am", matches nothing and stays literal.
    for (const auto& entity : kEntities) {
        const std::string_view name(entity.name);
        if (text.compare(at, name.size(), name) == 0) {
            out += entity.text;
            return name.size();
        }
    }
    return 0;
}

// A tag matches a name when it starts with it and the next character is not a letter. So "br/",
// "BR clear=all" and "p class=x" match, but "pre" and "/param" do not; opening p and div tags
// break too.
bool IsBreakTag(std::string_view tag) {
    const std::string lower = ToLower(tag);
    for (const char* name : {"br", "/p", "/div", "/tr", "p", "div"}) {
        const std::string_view n(name);
        if (lower.compare(0, n.size(), n) == 0 &&
            (lower.size() == n.size() ||
             !std::isalpha(static_cast<unsigned char>(lower[n.size()]))))
            return true;
    }
    return false;
}

// A tag longer than this is no tag worth reading; the rest is dropped.
constexpr std::size_t kLongestTag = 4096;

} // namespace

// Blanks are dropped before the soft '=' is looked for. The first line of a joined run gives the
// run its number. room cannot underflow because appends stop at kLongestLine; decoded bytes past
// it are dropped and mark the line cut.
void CQuotedPrintableDecoder::AddLine(const TextLine& line) {
    std::string_view text = TrimRight(line.text, IsSpaceOrTab);
    const bool soft = !text.empty() && text.back() == '=';
    if (soft)
        text.remove_suffix(1);
    if (!m_open) {
        m_joined = TextLine{line.number, {}, false};
        m_open = true;
    }
    const std::string decoded = DecodeQuotedPrintableLine(text);
    const std::size_t room = kLongestLine - m_joined.text.size();
    m_joined.cut = m_joined.cut || line.cut || decoded.size() > room;
    m_joined.text.append(decoded, 0, room);
    if (!soft)
        Flush();
}

void CQuotedPrintableDecoder::Finish() {
    if (m_open)
        Flush();
}

// m_open is cleared first, so the next AddLine starts a new run. Every piece split at a decoded CR
// or LF gets the run's number and cut flag, whatever SplitLines gave it.
void CQuotedPrintableDecoder::Flush() {
    m_open = false;
    if (m_joined.text.find_first_of("\r\n") == std::string::npos) {
        m_sink(std::move(m_joined));
        return;
    }
    for (TextLine& piece : SplitLines(m_joined.text, m_joined.number)) {
        piece.number = m_joined.number;
        piece.cut = m_joined.cut;
        m_sink(std::move(piece));
    }
}

// Each character adds 6 bits, and once 8 are held the top byte is sent. For "TWE", T holds 6 bits;
// W makes 12 and sends 'M', leaving 4; E makes 10 and sends 'a', leaving 2. Only the low m_count
// bits are read, so m_bits wrapping does no harm. An '=' drops the leftover bits, and bits left at
// the end of a line carry into the next.
void CBase64Decoder::AddLine(const TextLine& line) {
    std::string bytes;
    for (char c : line.text) {
        if (c == '=') {
            m_bits = 0;
            m_count = 0;
            continue;
        }
        const int value = Base64DigitValue(c);
        if (value < 0)
            continue;
        m_bits = (m_bits << 6) | static_cast<std::uint32_t>(value);
        m_count += 6;
        if (m_count >= 8) {
            m_count -= 8;
            bytes += static_cast<char>((m_bits >> m_count) & 0xFF);
        }
    }
    // Called once per input line, even when it decoded to nothing.
    m_sink(bytes);
}

void CHtmlText::AddLine(const TextLine& line) {
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        const char c = line.text[i];
        // Inside a tag every character, including '<' and '&', goes to the tag, even across lines;
        // a '>' outside a tag is plain text.
        if (m_inTag)
            AddToTag(c, line.number);
        else if (c == '<')
            OpenTag();
        else if (c == '&')
            i += AddEntityOrAmpersand(line.text, i);
        else
            Add(c);
    }
    m_cut = m_cut || line.cut;
    // A line end inside the source is a blank in HTML.
    if (!m_inTag)
        Add(' ');
}

void CHtmlText::OpenTag() {
    m_inTag = true;
    m_tag.clear();
}

void CHtmlText::Finish() {
    // Only a non-empty line is sent, numbered by the line on which the last break fell.
    if (!m_current.empty())
        EndLine(m_number);
}

void CHtmlText::Add(char c) {
    // Characters past kLongestLine are dropped and the output line marked cut.
    if (m_current.size() < kLongestLine)
        m_current += c;
    else
        m_cut = true;
}

void CHtmlText::EndLine(std::size_t nextNumber) {
    m_sink({m_number, std::move(m_current), m_cut});
    m_current.clear();
    m_cut = false;
    // The next output line is numbered by the input line on which the breaking tag closed.
    m_number = nextNumber;
}

void CHtmlText::AddToTag(char c, std::size_t lineNumber) {
    if (c != '>') {
        // IsBreakTag sees only the first kLongestTag characters, and a '>' still ends the tag.
        if (m_tag.size() < kLongestTag)
            m_tag += c;
        return;
    }
    m_inTag = false;
    if (IsBreakTag(m_tag))
        EndLine(lineNumber);
}

// The characters to skip after the "&" at `at`.
std::size_t CHtmlText::AddEntityOrAmpersand(const std::string& text, std::size_t at) {
    std::string entity;
    const std::size_t taken = TakeEntity(text, at, entity);
    if (taken > 0) {
        for (char c : entity)
            Add(c);
        // One less than the entity's length because the caller's loop steps past the '&' itself,
        // so "&amp;" spans 5 and 4 is returned.
        return taken - 1;
    }
    Add('&');
    return 0;
}

TextLines DecodeQuotedPrintable(const TextLines& lines) {
    TextLines out;
    CQuotedPrintableDecoder decoder([&out](TextLine&& line) { out.push_back(std::move(line)); });
    for (const TextLine& line : lines)
        decoder.AddLine(line);
    decoder.Finish();
    return out;
}

std::string DecodeQuotedPrintableBytes(const TextLines& lines) {
    std::string bytes;
    for (const TextLine& line : DecodeQuotedPrintable(lines))
        bytes += line.text + "\r\n";
    return bytes;
}

TextLines DecodeBase64(const TextLines& lines) {
    // Numbering starts at the first line's number, or 1 for an empty body.
    return SplitLines(DecodeBase64Bytes(lines), lines.empty() ? 1 : lines.front().number);
}

std::string DecodeBase64Bytes(const TextLines& lines) {
    std::string bytes;
    CBase64Decoder decoder([&bytes](std::string_view piece) { bytes.append(piece); });
    for (const TextLine& line : lines)
        decoder.AddLine(line);
    return bytes;
}

TextLines HtmlToText(const TextLines& lines) {
    TextLines out;
    CHtmlText html([&out](TextLine&& line) { out.push_back(std::move(line)); },
                   lines.empty() ? 1 : lines.front().number);
    for (const TextLine& line : lines)
        html.AddLine(line);
    html.Finish();
    return out;
}
