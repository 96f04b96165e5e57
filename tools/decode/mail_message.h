#pragma once
// Messages in the input and the texts inside them. An input is an mbox when
// its first line starts with "From "; then every "From " line after an empty
// line opens the next message. Anything else is one message, with or without
// mail headers.

#include "mail_lines.h"

#include <string>
#include <vector>

struct MailMessage {
    int index = 0; // 1-based position in an mbox; 0 when the input is one message
    TextLines lines;
};

std::vector<MailMessage> SplitMailbox(const TextLines& lines);

// The texts a reader of the message sees, decoded: the body of a plain
// message, or every text part of a MIME message (quoted-printable and
// base64 undone, HTML reduced to text). A text without mail headers is
// returned as it stands.
std::vector<TextLines> MessageTexts(const TextLines& message);
