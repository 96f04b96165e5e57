#pragma once
// What a record's source says about the mail it came in: the top header
// fields From, Date, Subject and Message-ID, unfolded, with their encoded
// words decoded, as UTF-8 that is safe to print.

#include <string>
#include <string_view>

// "Name: value", the name made of printable characters without blanks.
bool IsHeaderLine(std::string_view text);

// A header value as a person reads it: RFC 2047 encoded words
// ("=?charset?B?...?=", "=?charset?Q?...?=") decoded from UTF-8, US-ASCII,
// ISO-8859-1, ISO-8859-15 and Windows-1252 (ISO-8859-1 read as
// Windows-1252, as mail programs do), the blanks between two encoded words
// dropped. Raw 8-bit text that is not UTF-8 is read as Windows-1252. An
// encoded word in another charset stays as it stands. A tab becomes a
// blank; any other control character becomes U+FFFD, so that a header
// cannot move a terminal's cursor.
std::string DecodeHeaderValue(std::string_view value);

struct MailFields {
    std::string from, date, subject, messageId; // decoded; empty when the mail has none
};

// The fields gathered from a message's lines as they arrive, up to the empty
// line that ends its headers. A message whose first line is no header has
// none. Each kept field is cut at kLongestHeaderField bytes, and nothing else
// of the headers is kept.
class CMailHeaderFields {
public:
    void AddLine(std::string_view text);
    bool InHeaders() const { return m_state != State::Body; }
    MailFields Fields() const;

private:
    enum class State { Start, Headers, Body };
    enum class Field { None, From, Date, Subject, MessageId };

    std::string* Target(Field field);

    State m_state = State::Start;
    Field m_current = Field::None; // the field that a folded line continues
    std::string m_from, m_date, m_subject, m_messageId;
};

constexpr std::size_t kLongestHeaderField = 4096;
