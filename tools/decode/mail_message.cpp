#include "decode/mail_message.h"

#include "common/text_trim.h"
#include "decode/text_case.h"
#include "decode/text_encoding.h"
#include "decode/transfer_decoders.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

constexpr int kDeepestNesting = 8;

struct MailHeaders {
    std::string contentType = "text/plain"; // lower case, without parameters
    std::string boundary;
    std::string transferEncoding; // lower case
    std::string charset;
};

bool IsMboxSeparator(const TextLine& line) {
    return line.text.rfind("From ", 0) == 0;
}

bool IsEmpty(const TextLine& line) {
    return line.text.empty();
}

// "Name: value", the name made of printable characters without blanks.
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

// Blanks and line ends, as std::isspace counts them.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A header's name or value without the blanks around it.
std::string TrimmedText(std::string_view text) {
    return std::string(Trim(text, IsSpace));
}

std::string Parameter(std::string_view value, std::string_view name) {
    const std::string lower = ToLower(value);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool startsWord =
            at == 0 || lower[at - 1] == ';' || lower[at - 1] == ' ' || lower[at - 1] == '\t';
        std::size_t equals = at + name.size();
        while (equals < lower.size() && lower[equals] == ' ')
            ++equals;
        if (startsWord && equals < lower.size() && lower[equals] == '=') {
            std::string_view rest = value.substr(equals + 1);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            if (!rest.empty() && rest.front() == '"') {
                rest.remove_prefix(1);
                return std::string(rest.substr(0, rest.find('"')));
            }
            return TrimmedText(rest.substr(0, rest.find(';')));
        }
        at += name.size();
    }
    return {};
}

// Header block up to the first empty line; folded lines are joined.
MailHeaders ReadHeaders(const TextLines& lines, std::size_t& bodyStart) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (; i < lines.size() && !IsEmpty(lines[i]); ++i) {
        const std::string& text = lines[i].text;
        if (!fields.empty() && (text[0] == ' ' || text[0] == '\t'))
            fields.back() += " " + TrimmedText(text);
        else
            fields.push_back(text);
    }
    bodyStart = i < lines.size() ? i + 1 : i;
    MailHeaders headers;
    for (const std::string& field : fields) {
        const std::size_t colon = field.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = ToLower(TrimmedText(std::string_view(field).substr(0, colon)));
        const std::string value = TrimmedText(std::string_view(field).substr(colon + 1));
        if (name == "content-type") {
            headers.contentType = ToLower(TrimmedText(value.substr(0, value.find(';'))));
            headers.boundary = Parameter(value, "boundary");
            headers.charset = Parameter(value, "charset");
        } else if (name == "content-transfer-encoding") {
            headers.transferEncoding = ToLower(value);
        }
    }
    return headers;
}

TextLines Body(const TextLines& lines, std::size_t start) {
    return TextLines(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end());
}

TextLines DecodeTransfer(const TextLines& body, const MailHeaders& headers) {
    const std::string& encoding = headers.transferEncoding;
    // UTF-16 is undone on the bytes: its units hold bytes that look like line ends.
    if (IsUtf16Charset(headers.charset) &&
        (encoding == "base64" || encoding == "quoted-printable")) {
        const std::string bytes =
            encoding == "base64" ? DecodeBase64Bytes(body) : DecodeQuotedPrintableBytes(body);
        return SplitLines(Utf16ToUtf8(bytes, headers.charset),
                          body.empty() ? 1 : body.front().number);
    }
    if (encoding == "quoted-printable")
        return DecodeQuotedPrintable(body);
    if (encoding == "base64")
        return DecodeBase64(body);
    return body;
}

void CollectTexts(const TextLines& part, int depth, std::vector<TextLines>& texts);

void CollectMultipart(const TextLines& body, const std::string& boundary, int depth,
                      std::vector<TextLines>& texts) {
    const std::string delimiter = "--" + boundary;
    TextLines current;
    bool inPart = false;
    for (const TextLine& line : body) {
        const std::string_view text = line.text;
        if (text.rfind(delimiter, 0) == 0) {
            if (inPart)
                CollectTexts(current, depth + 1, texts);
            current.clear();
            inPart = text.compare(delimiter.size(), 2, "--") != 0;
            continue;
        }
        if (inPart)
            current.push_back(line);
    }
    if (inPart)
        CollectTexts(current, depth + 1, texts);
}

void CollectTexts(const TextLines& part, int depth, std::vector<TextLines>& texts) {
    std::size_t bodyStart = 0;
    const MailHeaders headers = ReadHeaders(part, bodyStart);
    const TextLines body = Body(part, bodyStart);
    if (headers.contentType.rfind("multipart/", 0) == 0 && !headers.boundary.empty() &&
        depth < kDeepestNesting) {
        CollectMultipart(body, headers.boundary, depth, texts);
        return;
    }
    if (headers.contentType == "message/rfc822" && depth < kDeepestNesting) {
        CollectTexts(body, depth + 1, texts);
        return;
    }
    if (headers.contentType.rfind("text/", 0) != 0)
        return;
    const TextLines decoded = DecodeTransfer(body, headers);
    texts.push_back(headers.contentType == "text/html" ? HtmlToText(decoded) : decoded);
}

bool HasMailHeaders(const TextLines& lines) {
    std::size_t i = 0;
    if (i < lines.size() && IsMboxSeparator(lines[i]))
        ++i;
    return i < lines.size() && IsHeaderLine(lines[i].text);
}

} // namespace

CMailboxSplitter::CMailboxSplitter(MessageSink sink) : m_sink(std::move(sink)) {}

void CMailboxSplitter::AddLine(TextLine&& line) {
    if (m_kind == InputKind::Unknown) {
        // Blank lines before the first "From " line do not hide a mailbox;
        // they are only counted until the kind of input is known.
        if (IsEmpty(line)) {
            if (m_leadingBlanks++ == 0)
                m_firstBlank = line.number;
            return;
        }
        m_kind = IsMboxSeparator(line) ? InputKind::Mailbox : InputKind::OneMessage;
        m_current.index = m_kind == InputKind::Mailbox ? 1 : 0;
        if (m_kind == InputKind::Mailbox)
            return;
        for (std::size_t i = 0; i < m_leadingBlanks; ++i)
            m_current.lines.push_back({m_firstBlank + i, {}});
    }
    if (m_kind == InputKind::Mailbox && m_previousEmpty && IsMboxSeparator(line)) {
        const int next = m_current.index + 1;
        m_sink(std::move(m_current));
        m_current = {next, {}};
        m_previousEmpty = false;
        return;
    }
    m_previousEmpty = IsEmpty(line);
    m_current.lines.push_back(std::move(line));
}

void CMailboxSplitter::Finish() {
    for (std::size_t i = 0; m_kind == InputKind::Unknown && i < m_leadingBlanks; ++i)
        m_current.lines.push_back({m_firstBlank + i, {}});
    m_sink(std::move(m_current));
    m_current = {};
    m_leadingBlanks = 0;
    m_kind = InputKind::Unknown;
    m_previousEmpty = false;
}

std::vector<TextLines> MessageTexts(const TextLines& message) {
    std::vector<TextLines> texts;
    if (!HasMailHeaders(message)) {
        texts.push_back(message);
        return texts;
    }
    TextLines part = message;
    if (!part.empty() && IsMboxSeparator(part.front()))
        part.erase(part.begin());
    CollectTexts(part, 0, texts);
    return texts;
}
