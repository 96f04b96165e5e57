#pragma once
// Messages in the input and the letter blocks inside them, read as the lines
// arrive. An input is an mbox when its first line with text starts with
// "From "; then every "From " line after an empty line opens the next
// message. Anything else is one message, with or without mail headers.
//
// A message is never held whole: its parts are decoded line by line
// (quoted-printable and base64 undone, UTF-16 turned into UTF-8, HTML reduced
// to text) and searched for blocks on the way; parts that are not text
// (attachments) are skipped without decoding. What is held is bounded by
// caps on a line (kLongestLine), a letter block (kMostLetters), a header
// field and an HTML tag.

#include "decode/letter_block.h"
#include "decode/mail_lines.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Splits the input's lines into messages as they arrive. `index` is the
// 1-based position of the message in an mbox, 0 when the input is one message.
class CMailboxSplitter {
public:
    using LineSink = std::function<void(int index, TextLine&& line)>;
    using EndSink = std::function<void(int index)>;

    CMailboxSplitter(LineSink line, EndSink end);
    void AddLine(TextLine&& line);
    // The end of the last message; an empty input is one empty message.
    void Finish();

private:
    enum class InputKind { Unknown, Mailbox, OneMessage };

    LineSink m_line;
    EndSink m_end;
    InputKind m_kind = InputKind::Unknown;
    int m_index = 0;
    bool m_previousEmpty = false;
    std::size_t m_leadingBlanks = 0; // empty lines before the first line with text
    std::size_t m_firstBlank = 0;
};

class CMailPart;

// The blocks of one message, in the order its texts hold them. The blocks
// are searched in the decoded texts; when those hold none (a message whose
// headers were damaged), the raw lines' blocks are given at the end.
class CMessageReader {
public:
    using BlockSink = std::function<void(LetterBlock&&)>;

    explicit CMessageReader(BlockSink sink);
    ~CMessageReader();
    CMessageReader(const CMessageReader&) = delete;
    CMessageReader& operator=(const CMessageReader&) = delete;

    void AddLine(const TextLine& line);
    void Finish();

private:
    void TextBlock(LetterBlock&& block);
    void CloseAbove(std::size_t level);
    bool InSkippedBody() const;

    BlockSink m_sink;
    bool m_started = false;
    bool m_plain = false; // no mail headers: the text is searched as it stands
    CBlockFinder m_plainFinder;
    std::vector<std::unique_ptr<CMailPart>> m_parts; // the open parts, outermost first
    int m_textBlocks = 0;
    CBlockFinder m_rawFinder;
    std::vector<LetterBlock> m_rawBlocks;
};
