#pragma once
// What a mail part's encoding hides, undone as the lines arrive: quoted-
// printable and base64 bodies, and the text of an HTML part. Each holds a
// line at most, so a part of any size passes through in little memory.

#include "decode/mail_lines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The value of one digit, -1 for a character that is none.
int HexDigitValue(char c);
int Base64DigitValue(char c);

using LineSink = std::function<void(TextLine&&)>;
using ByteSink = std::function<void(std::string_view)>;

// Quoted-printable undone: a line ending in "=" continues on the next one,
// "=XX" is the byte XX. A malformed escape stays as it is. Encoded line ends
// ("=0D=0A") end lines, which keep the number of the line they came from.
class CQuotedPrintableDecoder {
public:
    explicit CQuotedPrintableDecoder(LineSink sink) : m_sink(std::move(sink)) {}
    void AddLine(const TextLine& line);
    void Finish();

private:
    void Flush();

    LineSink m_sink;
    TextLine m_joined; // soft-broken lines joined so far
    bool m_open = false;
};

// Base64 undone; characters outside the alphabet are skipped, and padding
// ends a group wherever it stands (some mailers pad every line).
class CBase64Decoder {
public:
    explicit CBase64Decoder(ByteSink sink) : m_sink(std::move(sink)) {}
    void AddLine(const TextLine& line);

private:
    ByteSink m_sink;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

// The text of an HTML part: tags dropped, line breaks at <br>, </p>, </div>
// and </tr>, the common character entities replaced.
class CHtmlText {
public:
    CHtmlText(LineSink sink, std::size_t firstNumber)
        : m_sink(std::move(sink)), m_number(firstNumber) {}
    void AddLine(const TextLine& line);
    void Finish();

private:
    void Add(char c);
    void OpenTag();
    void EndLine(std::size_t nextNumber);
    void AddToTag(char c, std::size_t lineNumber);
    std::size_t AddEntityOrAmpersand(const std::string& text, std::size_t at);

    LineSink m_sink;
    std::string m_current;
    bool m_cut = false;
    std::size_t m_number;
    bool m_inTag = false;
    std::string m_tag;
};

// The same for whole bodies.
TextLines DecodeQuotedPrintable(const TextLines& lines);
// The bytes of a quoted-printable body, lines joined by CR LF.
std::string DecodeQuotedPrintableBytes(const TextLines& lines);
// The lines are numbered from the first line's number.
TextLines DecodeBase64(const TextLines& lines);
std::string DecodeBase64Bytes(const TextLines& lines);
TextLines HtmlToText(const TextLines& lines);
