/*
 * Reads one mail line by line and hands each letter block found to the caller's sink. A message
 * whose first line is no header goes straight to one block finder. Otherwise a stack of CMailPart
 * objects follows the MIME nesting: a delimiter closes the parts inside its multipart and may open
 * a sibling, a message/rfc822 body opens a child for the enclosed headers, and a text part passes
 * its lines through CTextPart's chain of decoders to a finder of its own. A second finder reads
 * the undecoded lines alongside, and its blocks go out at Finish only when no text part found one.
 * CMailboxSplitter cuts an mbox input into such messages.
 */
#include "decode/mail_message.h"

#include "common/text_trim.h"
#include "decode/mail_headers.h"
#include "decode/text_case.h"
#include "decode/text_encoding.h"
#include "decode/transfer_decoders.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// A multipart or message/rfc822 part at this depth or deeper is not opened, and unless it is text
// its body is skipped.
constexpr int kDeepestNesting = 8;

struct MailHeaders {
    // This default stays when a part has no Content-Type, so such a part is read as text.
    std::string contentType = "text/plain"; // lower case, without parameters
    std::string boundary;
    std::string transferEncoding; // lower case
    std::string charset;
};

// A test of the first character first: most lines of a mailbox (base64
// above all) fail it, and that is cheaper than a comparison.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return !text.empty() && !prefix.empty() && text[0] == prefix[0] &&
           text.compare(0, prefix.size(), prefix) == 0;
}

bool IsMboxSeparator(const TextLine& line) {
    return StartsWith(line.text, "From ");
}

bool IsEmpty(const TextLine& line) {
    return line.text.empty();
}

// Blanks and line ends, as std::isspace counts them.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A header's name or value without the blanks around it.
std::string TrimmedText(std::string_view text) {
    return std::string(Trim(text, IsSpace));
}

// Matches `name` only where it starts a word (at the start, or after ';', a blank or a tab) and is
// followed, past blanks, by '='. The value is cut from the original text: up to the next quote
// when it is quoted, otherwise up to ';' and trimmed. In "text/plain; charset = utf-8 ; x=y",
// charset gives "utf-8".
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

// Each Content-Type or Content-Transfer-Encoding field overwrites the one before it, so the last
// one wins.
MailHeaders ParseHeaders(const std::vector<std::string>& fields) {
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

// A part's headers beyond this are read past, not kept.
constexpr std::size_t kMostHeaderBytes = 64 * 1024;

} // namespace

// A text part decoded as its lines arrive: transfer encoding, charset, HTML,
// then the search for blocks.
class CTextPart {
public:
    // The stages are wired back to front. Base64 hands bytes to Bytes and quoted-printable hands
    // lines to Decoded; both reach m_bytesToLines and then Text, which feeds the HTML reader when
    // there is one and the finder otherwise. UTF-16 is undone only under one of those two transfer
    // encodings.
    CTextPart(const MailHeaders& headers, std::size_t firstNumber, CBlockFinder::BlockSink sink)
        : m_finder(std::move(sink)),
          m_bytesToLines([this](TextLine&& line) { Text(std::move(line)); }, firstNumber) {
        const std::string& encoding = headers.transferEncoding;
        if (IsUtf16Charset(headers.charset) &&
            (encoding == "base64" || encoding == "quoted-printable"))
            m_utf16.emplace(headers.charset);
        if (headers.contentType == "text/html")
            m_html.emplace([this](TextLine&& line) { m_finder.AddLine(line); }, firstNumber);
        if (encoding == "base64")
            m_base64.emplace([this](std::string_view bytes) { Bytes(bytes); });
        else if (encoding == "quoted-printable")
            m_qp.emplace([this](TextLine&& line) { Decoded(std::move(line)); });
    }

    void AddLine(const TextLine& line) {
        if (m_base64)
            m_base64->AddLine(line);
        else if (m_qp)
            m_qp->AddLine(line);
        else
            Text(TextLine(line));
    }

    // Upstream stages are flushed first, so each stage's last output reaches the next one before
    // that one is finished in turn.
    void Finish() {
        if (m_qp)
            m_qp->Finish();
        if (m_utf16)
            m_bytesToLines.Add(m_utf16->Finish());
        m_bytesToLines.Finish();
        if (m_html)
            m_html->Finish();
        m_finder.Finish();
    }

private:
    // Lines after the transfer decoding: UTF-16 is undone on their bytes,
    // since its units hold bytes that look like line ends.
    void Decoded(TextLine&& line) {
        if (!m_utf16) {
            Text(std::move(line));
            return;
        }
        // The line end the decoder took off is given back as bytes. It then passes through the
        // UTF-16 decoding with the rest, and m_bytesToLines finds the lines again.
        Bytes(line.text + "\r\n");
    }

    void Bytes(std::string_view bytes) {
        if (m_utf16)
            m_bytesToLines.Add(m_utf16->Add(bytes));
        else
            m_bytesToLines.Add(bytes);
    }

    void Text(TextLine&& line) {
        if (m_html)
            m_html->AddLine(line);
        else
            m_finder.AddLine(line);
    }

    // Declared first, so it is built before the stages whose sinks call into it and destroyed
    // after them.
    CBlockFinder m_finder;
    CLineSplitter m_bytesToLines;
    std::optional<CUtf16Text> m_utf16;
    std::optional<CHtmlText> m_html;
    std::optional<CBase64Decoder> m_base64;
    std::optional<CQuotedPrintableDecoder> m_qp;
};

// One part of a MIME message while its lines arrive: its headers first,
// then a body that is text, holds further parts, or is skipped.
class CMailPart {
public:
    enum class Kind { Multipart, Nested, Text, Skipped };

    explicit CMailPart(int depth) : m_depth(depth) {}

    bool InHeaders() const { return m_inHeaders; }
    int Depth() const { return m_depth; }
    Kind GetKind() const { return m_kind; }
    // "--boundary" for a multipart body, else empty.
    const std::string& Delimiter() const { return m_delimiter; }

    // This is only called with a non-empty line, so text[0] is safe. A line starting with a blank
    // continues the last field, joined by one blank, and once kMostHeaderBytes is reached further
    // lines are dropped.
    void AddHeaderLine(const std::string& text) {
        if (m_headerBytes + text.size() > kMostHeaderBytes)
            return;
        m_headerBytes += text.size();
        if (!m_fields.empty() && (text[0] == ' ' || text[0] == '\t'))
            m_fields.back() += " " + TrimmedText(text);
        else
            m_fields.push_back(text);
    }

    // The empty line after the headers: what the body is.
    void EndHeaders(std::size_t bodyNumber, CBlockFinder::BlockSink sink) {
        m_inHeaders = false;
        const MailHeaders headers = ParseHeaders(m_fields);
        m_fields.clear();
        if (headers.contentType.rfind("multipart/", 0) == 0 && !headers.boundary.empty() &&
            m_depth < kDeepestNesting) {
            m_kind = Kind::Multipart;
            m_delimiter = "--" + headers.boundary;
        } else if (headers.contentType == "message/rfc822" && m_depth < kDeepestNesting) {
            m_kind = Kind::Nested;
        } else if (headers.contentType.rfind("text/", 0) == 0) {
            m_kind = Kind::Text;
            m_text = std::make_unique<CTextPart>(headers, bodyNumber, std::move(sink));
        }
    }

    // Only a text part uses body lines; a multipart's children get their lines from the reader's
    // stack.
    void AddBodyLine(const TextLine& line) {
        if (m_text)
            m_text->AddLine(line);
    }

    void Finish() {
        if (m_text)
            m_text->Finish();
    }

private:
    int m_depth;
    bool m_inHeaders = true;
    Kind m_kind = Kind::Skipped;
    std::vector<std::string> m_fields;
    std::size_t m_headerBytes = 0;
    std::string m_delimiter;
    std::unique_ptr<CTextPart> m_text;
};

CMailboxSplitter::CMailboxSplitter(LineSink line, EndSink end)
    : m_line(std::move(line)), m_end(std::move(end)) {}

// The first non-empty line decides the kind of input. In a mailbox the first message is 1, its
// "From " line is swallowed and leading blanks are dropped. A single message is 0 and gets its
// leading blanks back, numbered on from m_firstBlank.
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
        m_index = m_kind == InputKind::Mailbox ? 1 : 0;
        if (m_kind == InputKind::Mailbox)
            return;
        for (std::size_t i = 0; i < m_leadingBlanks; ++i)
            m_line(m_index, {m_firstBlank + i, {}, false});
    }
    // A "From " line counts as a separator only after an empty line, and the separator itself is
    // not passed on.
    if (m_kind == InputKind::Mailbox && m_previousEmpty && IsMboxSeparator(line)) {
        m_end(m_index++);
        m_previousEmpty = false;
        return;
    }
    m_previousEmpty = IsEmpty(line);
    m_line(m_index, std::move(line));
}

// Ends the last message even for empty input, where message 0 ends with no lines; input of blanks
// alone gives them to message 0. The state is then reset for another input.
void CMailboxSplitter::Finish() {
    for (std::size_t i = 0; m_kind == InputKind::Unknown && i < m_leadingBlanks; ++i)
        m_line(m_index, {m_firstBlank + i, {}, false});
    m_end(m_index);
    m_kind = InputKind::Unknown;
    m_index = 0;
    m_previousEmpty = false;
    m_leadingBlanks = 0;
}

CMessageReader::CMessageReader(BlockSink sink)
    : m_sink(std::move(sink)),
      m_plainFinder([this](LetterBlock&& block) { m_sink(std::move(block)); }),
      m_rawFinder([this](LetterBlock&& block) { m_rawBlocks.push_back(std::move(block)); }) {}

CMessageReader::~CMessageReader() = default;

// The first block from a decoded text part drops the raw finder's blocks, and once m_textBlocks is
// above zero AddLine stops feeding that finder.
void CMessageReader::TextBlock(LetterBlock&& block) {
    // Once a text holds a block, the raw lines are not needed.
    if (m_textBlocks++ == 0)
        m_rawBlocks.clear();
    m_sink(std::move(block));
}

// Finishes and removes parts from the innermost out, until `level` parts remain.
void CMessageReader::CloseAbove(std::size_t level) {
    while (m_parts.size() > level) {
        m_parts.back()->Finish();
        m_parts.pop_back();
    }
}

// The body of an attachment: its lines are not text a customer reads.
bool CMessageReader::InSkippedBody() const {
    return !m_parts.empty() && m_parts.back()->GetKind() == CMailPart::Kind::Skipped &&
           !m_parts.back()->InHeaders();
}

void CMessageReader::AddLine(const TextLine& line) {
    if (!m_started) {
        m_started = true;
        m_plain = !IsHeaderLine(line.text);
        if (!m_plain)
            m_parts.push_back(std::make_unique<CMailPart>(0));
    }
    if (m_plain) {
        m_plainFinder.AddLine(line);
        return;
    }
    // While no text block has been found, every line also goes to the raw finder, which is told
    // whether the line lies outside an attachment's body.
    if (m_textBlocks == 0)
        m_rawFinder.AddLine(line, !InSkippedBody());
    // A delimiter of an open multipart ends every part inside it.
    for (std::size_t level = 0; level < m_parts.size(); ++level) {
        CMailPart& part = *m_parts[level];
        if (part.GetKind() != CMailPart::Kind::Multipart || part.InHeaders() ||
            !StartsWith(line.text, part.Delimiter()))
            continue;
        CloseAbove(level + 1);
        if (line.text.compare(part.Delimiter().size(), 2, "--") != 0)
            m_parts.push_back(std::make_unique<CMailPart>(part.Depth() + 1));
        return;
    }
    CMailPart& part = *m_parts.back();
    if (!part.InHeaders()) {
        part.AddBodyLine(line);
        return;
    }
    if (!IsEmpty(line)) {
        part.AddHeaderLine(line.text);
        return;
    }
    // The empty line ends the headers and the body starts on the next line. A message/rfc822 body
    // opens a child that reads the enclosed headers.
    part.EndHeaders(line.number + 1, [this](LetterBlock&& block) { TextBlock(std::move(block)); });
    if (part.GetKind() == CMailPart::Kind::Nested)
        m_parts.push_back(std::make_unique<CMailPart>(part.Depth() + 1));
}

// All parts are finished first, since their text blocks decide whether the raw finder's blocks go
// out at all.
void CMessageReader::Finish() {
    if (m_plain)
        m_plainFinder.Finish();
    CloseAbove(0);
    if (m_textBlocks == 0) {
        m_rawFinder.Finish();
        for (LetterBlock& block : m_rawBlocks)
            m_sink(std::move(block));
    }
    m_rawBlocks.clear();
}
