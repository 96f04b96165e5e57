#include "decode/mail_lines.h"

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
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

const struct {
    const char* name;
    const char* text;
} kEntities[] = {{"&gt;", ">"},  {"&lt;", "<"},   {"&amp;", "&"}, {"&quot;", "\""},
                 {"&#39;", "'"}, {"&nbsp;", " "}, {"&#160;", " "}};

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

} // namespace

TextLines SplitLines(std::string_view text, std::size_t firstNumber) {
    TextLines lines;
    CLineSplitter splitter([&lines](TextLine&& line) { lines.push_back(std::move(line)); },
                           firstNumber);
    splitter.Add(text);
    splitter.Finish();
    return lines;
}

CLineSplitter::CLineSplitter(LineSink sink, std::size_t firstNumber)
    : m_sink(std::move(sink)), m_number(firstNumber) {}

void CLineSplitter::Add(std::string_view piece) {
    std::size_t start = 0;
    if (m_afterCr && !piece.empty() && piece.front() == '\n')
        start = 1;
    m_afterCr = false;
    while (start < piece.size()) {
        const std::size_t end = piece.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            m_partial.append(piece.substr(start));
            return;
        }
        m_partial.append(piece.substr(start, end - start));
        m_sink({m_number++, std::move(m_partial)});
        m_partial.clear();
        start = end + 1;
        if (piece[end] == '\r') {
            if (start == piece.size())
                m_afterCr = true;
            else if (piece[start] == '\n')
                ++start;
        }
    }
}

void CLineSplitter::Finish() {
    if (!m_partial.empty())
        m_sink({m_number, std::move(m_partial)});
    m_partial.clear();
    m_afterCr = false;
}

TextLines DecodeQuotedPrintable(const TextLines& lines) {
    TextLines out;
    bool continues = false;
    for (const TextLine& line : lines) {
        std::string_view text = TrimRight(line.text);
        const bool soft = !text.empty() && text.back() == '=';
        if (soft)
            text.remove_suffix(1);
        if (continues)
            out.back().text += DecodeQuotedPrintableLine(text);
        else
            out.push_back({line.number, DecodeQuotedPrintableLine(text)});
        continues = soft;
    }
    return out;
}

TextLines DecodeBase64(const TextLines& lines) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const TextLine& line : lines) {
        for (char c : line.text) {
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
    return SplitLines(bytes, lines.empty() ? 1 : lines.front().number);
}

TextLines HtmlToText(const TextLines& lines) {
    TextLines out;
    std::string current;
    std::size_t currentNumber = lines.empty() ? 1 : lines.front().number;
    bool inTag = false;
    std::string tag;
    auto endLine = [&](std::size_t nextNumber) {
        out.push_back({currentNumber, current});
        current.clear();
        currentNumber = nextNumber;
    };
    for (const TextLine& line : lines) {
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char c = line.text[i];
            if (inTag) {
                if (c == '>') {
                    inTag = false;
                    if (IsBreakTag(tag))
                        endLine(line.number);
                } else {
                    tag += c;
                }
            } else if (c == '<') {
                inTag = true;
                tag.clear();
            } else if (c == '&') {
                bool replaced = false;
                for (const auto& entity : kEntities) {
                    const std::string_view name(entity.name);
                    if (line.text.compare(i, name.size(), name) == 0) {
                        current += entity.text;
                        i += name.size() - 1;
                        replaced = true;
                        break;
                    }
                }
                if (!replaced)
                    current += c;
            } else {
                current += c;
            }
        }
        // A line end inside the source is a blank in HTML.
        if (!inTag)
            current += ' ';
    }
    if (!current.empty())
        endLine(currentNumber);
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
