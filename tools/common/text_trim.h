#pragma once
// Trimming for the tools' text: what counts as a blank differs from caller to
// caller (a mail header, a quoted-printable line, a pasted letter block), so
// each one says it.

#include <string_view>

using CharTest = bool (*)(char);

// The text without the run of characters at its start that pass the test.
std::string_view TrimLeft(std::string_view text, CharTest isBlank);
// The text without the run of characters at its end that pass the test.
std::string_view TrimRight(std::string_view text, CharTest isBlank);
// Both of the above.
std::string_view Trim(std::string_view text, CharTest isBlank);
