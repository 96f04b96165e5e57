#pragma once
// Messages in the input and the texts inside them. An input is an mbox when
// its first line with text starts with "From "; then every "From " line after an empty
// line opens the next message. Anything else is one message, with or without
// mail headers.

#include "decode/mail_lines.h"

#include <functional>
#include <string>
#include <vector>

struct MailMessage {
    int index = 0; // 1-based position in an mbox; 0 when the input is one message
    TextLines lines;
};

// Splits the input's lines into messages as they arrive: a message goes out
// as soon as the next one opens (or the input ends), so that a mailbox of
// any size is held one message at a time.
class CMailboxSplitter {
public:
    using MessageSink = std::function<void(MailMessage&&)>;

    explicit CMailboxSplitter(MessageSink sink);
    void AddLine(TextLine&& line);
    // The last message; an empty input gives one empty message.
    void Finish();

private:
    enum class InputKind { Unknown, Mailbox, OneMessage };

    MessageSink m_sink;
    InputKind m_kind = InputKind::Unknown;
    MailMessage m_current;
    bool m_previousEmpty = false;
    std::size_t m_leadingBlanks = 0; // empty lines before the first line with text
    std::size_t m_firstBlank = 0;
};

// The texts a reader of the message sees, decoded: the body of a plain
// message, or every text part of a MIME message (quoted-printable and
// base64 undone, HTML reduced to text). A text without mail headers is
// returned as it stands.
std::vector<TextLines> MessageTexts(const TextLines& message);
