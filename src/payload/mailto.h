#pragma once
// The mailto: link that hands the e-mail text to the customer's mail program:
// address, subject and body percent-encoded as UTF-8, so that the mail
// program gets back every character and every CR LF of the text.

#include <cstddef>
#include <string>
#include <string_view>

// The longest link we hand over. On Windows the link reaches the mail
// program on its command line, which holds at most 32767 characters with the
// program's own path and options; on Linux xdg-open passes it as one argument
// (128 KiB at most). Kept below the smaller of the two everywhere, so that a
// text opens the same way on every system.
inline constexpr std::size_t kMailtoLengthLimit = 32000;

// `text` (UTF-8) with every byte but the unreserved ones (letters, digits,
// "-", ".", "_", "~") written as "%" and two capital hex digits.
std::string PercentEncode(std::string_view text);

// The subject the string table's sentence quotes ("... (subject : \"On Line
// Order\") to "): the characters between its first two quotation marks;
// empty when it quotes none.
std::string QuotedSubject(std::string_view sentence);

// "mailto:" with the address, then the subject and, unless `body` is empty,
// the body; all three Windows-1252 as the program holds its texts.
std::string BuildMailtoUrl(std::string_view addressCp1252, std::string_view subjectCp1252,
                           std::string_view bodyCp1252);

// The link for the e-mail text: with the body when it fits in `limit`,
// otherwise with the address and subject alone, to which the customer
// pastes the text.
struct MailLink {
    std::string url;
    bool carriesBody = false;
};
MailLink BuildMailLink(std::string_view addressCp1252, std::string_view subjectCp1252,
                       std::string_view bodyCp1252, std::size_t limit = kMailtoLengthLimit);
