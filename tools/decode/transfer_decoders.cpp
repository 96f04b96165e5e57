#include "decode/transfer_decoders.h"

#include "common/text_trim.h"
#include "decode/text_case.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int Base64Value(char c) {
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

std::string DecodeQuotedPrintableLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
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

const struct {
    const char* name;
    const char* text;
} kEntities[] = {{"&gt;", ">"},  {"&lt;", "<"},   {"&amp;", "&"}, {"&quot;", "\""},
                 {"&#39;", "'"}, {"&nbsp;", " "}, {"&#160;", " "}};

// Writes the text of the entity starting at `at`; the characters it spans,
// or 0 when no known entity starts there.
std::size_t TakeEntity(const std::string& text, std::size_t at, std::string& out) {
    for (const auto& entity : kEntities) {
        const std::string_view name(entity.name);
        if (text.compare(at, name.size(), name) == 0) {
            out += entity.text;
            return name.size();
        }
    }
    return 0;
}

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

// Reads an HTML part line by line into the lines of its text.
class CHtmlText {
public:
    explicit CHtmlText(std::size_t firstNumber) : m_number(firstNumber) {}

    void AddLine(const TextLine& line) {
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char c = line.text[i];
            if (m_inTag)
                AddToTag(c, line.number);
            else if (c == '<')
                OpenTag();
            else if (c == '&')
                i += AddEntityOrAmpersand(line.text, i);
            else
                m_current += c;
        }
        // A line end inside the source is a blank in HTML.
        if (!m_inTag)
            m_current += ' ';
    }

    TextLines Finish() {
        if (!m_current.empty())
            EndLine(m_number);
        return std::move(m_out);
    }

private:
    void EndLine(std::size_t nextNumber) {
        m_out.push_back({m_number, m_current});
        m_current.clear();
        m_number = nextNumber;
    }

    void OpenTag() {
        m_inTag = true;
        m_tag.clear();
    }

    void AddToTag(char c, std::size_t lineNumber) {
        if (c != '>') {
            m_tag += c;
            return;
        }
        m_inTag = false;
        if (IsBreakTag(m_tag))
            EndLine(lineNumber);
    }

    // The characters to skip after the "&" at `at`.
    std::size_t AddEntityOrAmpersand(const std::string& text, std::size_t at) {
        const std::size_t taken = TakeEntity(text, at, m_current);
        if (taken > 0)
            return taken - 1;
        m_current += '&';
        return 0;
    }

    TextLines m_out;
    std::string m_current;
    std::size_t m_number;
    bool m_inTag = false;
    std::string m_tag;
};

} // namespace

TextLines DecodeQuotedPrintable(const TextLines& lines) {
    TextLines joined;
    bool continues = false;
    for (const TextLine& line : lines) {
        std::string_view text = TrimRight(line.text, IsSpaceOrTab);
        const bool soft = !text.empty() && text.back() == '=';
        if (soft)
            text.remove_suffix(1);
        if (continues)
            joined.back().text += DecodeQuotedPrintableLine(text);
        else
            joined.push_back({line.number, DecodeQuotedPrintableLine(text)});
        continues = soft;
    }
    TextLines out;
    for (TextLine& line : joined) {
        if (line.text.find_first_of("\r\n") == std::string::npos) {
            out.push_back(std::move(line));
            continue;
        }
        for (TextLine& piece : SplitLines(line.text, line.number)) {
            piece.number = line.number;
            out.push_back(std::move(piece));
        }
    }
    return out;
}

std::string DecodeQuotedPrintableBytes(const TextLines& lines) {
    std::string bytes;
    for (const TextLine& line : DecodeQuotedPrintable(lines))
        bytes += line.text + "\r\n";
    return bytes;
}

TextLines DecodeBase64(const TextLines& lines) {
    return SplitLines(DecodeBase64Bytes(lines), lines.empty() ? 1 : lines.front().number);
}

std::string DecodeBase64Bytes(const TextLines& lines) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const TextLine& line : lines) {
        for (char c : line.text) {
            if (c == '=') {
                bits = 0;
                count = 0;
                continue;
            }
            const int value = Base64Value(c);
            if (value < 0)
                continue;
            bits = (bits << 6) | static_cast<std::uint32_t>(value);
            count += 6;
            if (count >= 8) {
                count -= 8;
                bytes += static_cast<char>((bits >> count) & 0xFF);
            }
        }
    }
    return bytes;
}

TextLines HtmlToText(const TextLines& lines) {
    CHtmlText html(lines.empty() ? 1 : lines.front().number);
    for (const TextLine& line : lines)
        html.AddLine(line);
    return html.Finish();
}
