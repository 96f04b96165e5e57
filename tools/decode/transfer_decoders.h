#pragma once
// What a mail part's encoding hides, undone: quoted-printable and base64
// bodies, and the text of an HTML part.

#include "decode/mail_lines.h"

// Quoted-printable undone: a line ending in "=" continues on the next one,
// "=XX" is the byte XX. A malformed escape stays as it is.
TextLines DecodeQuotedPrintable(const TextLines& lines);

// Base64 undone over the joined lines; characters outside the alphabet are
// skipped. The lines of the result all carry the number of the first line.
TextLines DecodeBase64(const TextLines& lines);

// The text of an HTML part: tags dropped, line breaks at <br>, </p>, </div>
// and </tr>, the common character entities replaced.
TextLines HtmlToText(const TextLines& lines);
