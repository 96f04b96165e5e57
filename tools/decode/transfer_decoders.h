#pragma once
// What a mail part's encoding hides, undone: quoted-printable and base64
// bodies, and the text of an HTML part.

#include "decode/mail_lines.h"

// Quoted-printable undone: a line ending in "=" continues on the next one,
// "=XX" is the byte XX. A malformed escape stays as it is. Encoded line ends
// ("=0D=0A") end lines, which keep the number of the line they came from.
TextLines DecodeQuotedPrintable(const TextLines& lines);
// The bytes of a quoted-printable body, lines joined by CR LF.
std::string DecodeQuotedPrintableBytes(const TextLines& lines);

// Base64 undone over the joined lines; characters outside the alphabet are
// skipped, and padding ends a group wherever it stands (some mailers pad
// every line). The lines are numbered from the first line's number.
TextLines DecodeBase64(const TextLines& lines);
std::string DecodeBase64Bytes(const TextLines& lines);

// The text of an HTML part: tags dropped, line breaks at <br>, </p>, </div>
// and </tr>, the common character entities replaced.
TextLines HtmlToText(const TextLines& lines);
