/*
 * Tests the decoder against an order e-mail as mail programs and mailboxes deliver it: re-encoded,
 * quoted, rewrapped, split into MIME parts, converted to UTF-16, or stored in an mbox. The helpers
 * above the tests each rebuild the CRLF text from SampleOrderText() in one such form. Decode()
 * runs DecodeText on the result and parses each output line as one JSON object. Other suites check
 * that blocks beyond a size cap or damaged blocks are reported while reading goes on. The last
 * suite checks that feeding a mailbox to CDecodeRun in pieces of any size gives the same output as
 * decoding it whole.
 */
#include "decode/decode_run.h"
#include "decode/letter_block.h"
#include "support/decode_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// One decode run in parsed form: one JSON object per output line, the error text, and the run's
// counts.
struct Decoded {
    std::vector<Json> objects;
    std::string errors;
    DecodeTally tally;
};

// Every run uses the input name "mail.txt", which the error checks below expect as the prefix of
// each message. nlohmann's parse throws on a line that is not JSON, so any stray output line fails
// the test.
Decoded Decode(const std::string& text) {
    const DecodedText run = DecodeText("mail.txt", text, {});
    Decoded decoded;
    decoded.tally = run.tally;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        decoded.objects.push_back(Json::parse(line));
    decoded.errors = run.errors;
    return decoded;
}

// Takes the object by value, so the caller's copy keeps its "source". Dropping it lets a mangled
// mail be compared with the reference on the order alone, since the line and message numbers
// differ.
Json WithoutSource(Json object) {
    object.erase("source");
    return object;
}

// The search resumes after the inserted text, so a `to` that contains `from` is never replaced
// again. For example, Replace(s, "\n", "\r\n") turns each LF into CRLF exactly once.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Only lines ended by CRLF are returned; text after the last CRLF is dropped. For example,
// "a\r\nb" gives {"a"}. A bare LF or CR stays inside a line.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Rebuilds the text with CRLF after each changed line, so an unterminated tail is lost, as in
// SplitCrLf.
std::string EachLine(const std::string& text,
                     const std::function<std::string(const std::string&)>& change) {
    std::string out;
    for (const std::string& line : SplitCrLf(text))
        out += change(line) + "\r\n";
    return out;
}

// Breaks every line into pieces of at most `width` characters. For example, a 40-character line at
// width 18 becomes lines of 18, 18 and 4. An empty line stays empty because the inner loop never
// runs.
std::string Rewrapped(const std::string& text, std::size_t width) {
    return EachLine(text, [width](const std::string& line) {
        std::string out;
        for (std::size_t at = 0; at < line.size(); at += width)
            out += (at ? "\r\n" : "") + line.substr(at, width);
        return out;
    });
}

// The letter lines joined into one, as a mail program that reflows text does.
std::string JoinedLetterLines(const std::string& text, const std::string& glue) {
    // 9 is the seven-character marker plus its CRLF, so `start` is the first letter line. The CRLF
    // before the closing line is replaced as well, so the closing line follows the glue directly.
    const std::size_t start = text.find("{#ZVQ#}\r\n") + 9;
    const std::size_t end = text.find("*******>>", start);
    return text.substr(0, start) + Replace(text.substr(start, end - start), "\r\n", glue) +
           text.substr(end);
}

// Escapes '=' and every byte from 0x80 up as "=XX" in upper-case hex. Each encoded line is then
// cut into 30-character pieces joined by soft breaks ("=" CRLF). For example, a 70-character
// encoded line becomes 30, 30 and 10 characters with two soft breaks. With `withHeaders`, the body
// gets mail headers declaring windows-1252 and quoted-printable; without them, the decoder must
// recognise the soft breaks unaided.
std::string QuotedPrintable(const std::string& text, bool withHeaders) {
    std::string body;
    for (const std::string& line : SplitCrLf(text)) {
        std::string encoded;
        for (unsigned char c : line) {
            static const char digits[] = "0123456789ABCDEF";
            if (c == '=' || c >= 0x80)
                encoded += std::string("=") + digits[c >> 4] + digits[c & 15];
            else
                encoded += static_cast<char>(c);
        }
        for (std::size_t at = 0; at < encoded.size(); at += 30)
            body += encoded.substr(at, 30) + (at + 30 < encoded.size() ? "=\r\n" : "\r\n");
    }
    if (!withHeaders)
        return body;
    return "From: Ann Lee <ann@example.com>\r\nSubject: On Line Order\r\nMIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=windows-1252\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
           body;
}

// Packs each group of up to three bytes into 24 bits and emits one character per 6 bits. When n
// bytes remain, only the first n+1 characters are real and the rest are '='. For example, a single
// final byte gives two characters and "==". A CRLF follows every 19th group, which is 76
// characters.
std::string Base64(const std::string& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? alphabet[(group >> (18 - 6 * k)) & 63] : '=';
        if ((i / 3 + 1) % 19 == 0)
            out += "\r\n";
    }
    return out + "\r\n";
}

// Each line encoded alone, padding and all, as some mailers write base64.
std::string Base64PerLine(const std::string& text) {
    std::string out;
    for (const std::string& line : SplitCrLf(text)) {
        // The CRLF is encoded with each line, and each line's base64 is joined into a single
        // output line. Padding can therefore appear in the middle of the body.
        std::string encoded = Base64(line + "\r\n");
        out += Replace(encoded, "\r\n", "") + "\r\n";
    }
    return out;
}

// Quoted-printable whose encoder writes every line end as "=0D=0A" and
// breaks the result wherever it likes, letters included.
std::string QuotedPrintableLineEnds(const std::string& text) {
    // '=' must be escaped before the line ends are rewritten; in the other order, the '=' of each
    // inserted "=0D=0A" would itself become "=3D".
    const std::string encoded = Replace(Replace(text, "=", "=3D"), "\r\n", "=0D=0A");
    std::string body;
    for (std::size_t at = 0; at < encoded.size();) {
        // Pieces are at most 37 characters, and every piece, the last included, ends in a soft
        // break, so the body has no hard line ends.
        std::size_t length = std::min<std::size_t>(37, encoded.size() - at);
        // An escape is never split.
        for (std::size_t back = 1; back <= 2 && back <= length; ++back)
            if (encoded[at + length - back] == '=')
                length -= back;
        body += encoded.substr(at, length) + "=\r\n";
        at += length;
    }
    return body;
}

std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
    // The byte-order mark is FE FF for big-endian and FF FE for little-endian, written only when
    // `mark` is set.
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    // Each byte as the code unit of the same value: the mail's texts are Latin-1.
    for (unsigned char c : text) {
        // 'A' (0x41) becomes the bytes 41 00 little-endian or 00 41 big-endian.
        const std::string pair = {static_cast<char>(bigEndian ? 0 : c),
                                  static_cast<char>(bigEndian ? c : 0)};
        out += pair;
    }
    return out;
}

// Each part must begin with its own headers and end with CRLF, so the next "--zz-42" delimiter
// starts a line. The closing delimiter with trailing "--" comes after the last part.
std::string Multipart(const std::string& type, const std::vector<std::string>& parts) {
    std::string mail = "From: ann@example.com\r\nSubject: Order\r\nMIME-Version: 1.0\r\n"
                       "Content-Type: " +
                       type +
                       ";\r\n boundary=\"zz-42\"\r\n\r\n"
                       "This is a multi-part message in MIME format.\r\n";
    for (const std::string& part : parts)
        mail += "--zz-42\r\n" + part;
    return mail + "--zz-42--\r\n";
}

std::string HtmlOf(const std::string& text) {
    std::string html = "<html><body><blockquote>";
    for (const std::string& line : SplitCrLf(text))
        html += "&gt; " + Replace(Replace(line, "<", "&lt;"), ">", "&gt;") + "<br>\r\n";
    return html + "</blockquote></body></html>\r\n";
}

std::string Mbox(const std::vector<std::string>& bodies) {
    std::string mbox;
    for (const std::string& body : bodies)
        mbox += "From ann@example.com Tue Nov 14 22:15:00 2023\nSubject: x\n\n" +
                Replace(body, "\r\n", "\n") + "\n";
    return mbox;
}

// Changes the name line (the sixth) of an e-mail text; optionally drops the
// listed product lines after it, so the real marker follows straight on.
std::string WithNameLine(const std::string& text,
                         const std::function<std::string(const std::string&)>& change,
                         bool dropListedLines) {
    // The line at index 5 is the one changed. With dropListedLines, `listed` then skips every
    // later line until the "{#ZVQ#}" line, which is kept along with all lines after it.
    std::vector<std::string> lines = SplitCrLf(text);
    std::string out;
    bool listed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 5) {
            out += change(lines[i]) + "\r\n";
            listed = dropListedLines;
            continue;
        }
        if (lines[i] == "{#ZVQ#}")
            listed = false;
        if (!listed)
            out += lines[i] + "\r\n";
    }
    return out;
}

// `orders` is how many JSON objects the mangled text must give; more than one means the later ones
// are duplicates of the first.
struct MangleCase {
    const char* name;
    std::function<std::string(const std::string&)> mangle;
    std::size_t orders;
};

class MangledMail : public testing::TestWithParam<MangleCase> {};

TEST_P(MangledMail, StillGivesTheOrder) {
    const std::string text = SampleOrderText();
    // The unchanged text must give exactly one order, which every mangled form is compared
    // against.
    const Decoded reference = Decode(text);
    ASSERT_EQ(reference.objects.size(), 1u);
    const Decoded decoded = Decode(GetParam().mangle(text));
    EXPECT_EQ(decoded.errors, "");
    ASSERT_EQ(decoded.objects.size(), GetParam().orders);
    EXPECT_EQ(WithoutSource(decoded.objects[0]), WithoutSource(reference.objects[0]));
    // The same order again (a reply quoting it) is named as a duplicate of the first.
    const Json& first = decoded.objects[0]["source"];
    // A duplicate's "duplicateOf" holds only the input, line and message of the first record's
    // source.
    for (std::size_t i = 1; i < decoded.objects.size(); ++i)
        EXPECT_EQ(decoded.objects[i]["duplicateOf"], Json({{"input", first["input"]},
                                                           {"line", first["line"]},
                                                           {"message", first["message"]}}));
}

// Each case turns the sample text into one delivered form. MboxWithSeveralMessages is the only
// case expecting two objects: its three messages are one without an order, the order, and a quoted
// copy that is reported as a duplicate.
INSTANTIATE_TEST_SUITE_P(
    MailPrograms, MangledMail,
    testing::Values(
        MangleCase{"AsWritten", [](const std::string& t) { return t; }, 1},
        MangleCase{"LineFeeds", [](const std::string& t) { return Replace(t, "\r\n", "\n"); }, 1},
        MangleCase{"CarriageReturns", [](const std::string& t) { return Replace(t, "\r\n", "\r"); },
                   1},
        MangleCase{"QuotedOnce",
                   [](const std::string& t) {
                       // Each line is prefixed with "> " as one level of reply quoting;
                       // QuotedTwice below uses ">> ".
                       return EachLine(t, [](const std::string& l) { return "> " + l; });
                   },
                   1},
        MangleCase{"QuotedTwice",
                   [](const std::string& t) {
                       return EachLine(t, [](const std::string& l) { return ">> " + l; });
                   },
                   1},
        MangleCase{"TrailingBlanks",
                   [](const std::string& t) {
                       // Blanks and a tab are appended to every line.
                       return EachLine(t, [](const std::string& l) { return l + " \t "; });
                   },
                   1},
        MangleCase{"RewrappedAt18", [](const std::string& t) { return Rewrapped(t, 18); }, 1},
        MangleCase{"JoinedWithBlanks",
                   [](const std::string& t) { return JoinedLetterLines(t, " "); }, 1},
        MangleCase{"JoinedWithoutBlanks",
                   [](const std::string& t) { return JoinedLetterLines(t, ""); }, 1},
        MangleCase{"AllOnOneLine", [](const std::string& t) { return Replace(t, "\r\n", " "); }, 1},
        MangleCase{"QuotedPrintableMail",
                   [](const std::string& t) { return QuotedPrintable(t, true); }, 1},
        MangleCase{"SoftBreaksWithoutHeaders",
                   [](const std::string& t) { return QuotedPrintable(t, false); }, 1},
        MangleCase{"Base64Part",
                   [](const std::string& t) {
                       // The whole text goes base64-encoded into the single part of a
                       // multipart/mixed mail.
                       return Multipart("multipart/mixed",
                                        {"Content-Type: text/plain\r\n"
                                         "Content-Transfer-Encoding: base64\r\n\r\n" +
                                         Base64(t)});
                   },
                   1},
        MangleCase{"PlainAndHtmlAlternatives",
                   [](const std::string& t) {
                       // The same order appears as plain text and as HTML; only one record is
                       // expected from the two alternatives.
                       return Multipart("multipart/alternative",
                                        {"Content-Type: text/plain\r\n\r\n" + t,
                                         "Content-Type: text/html\r\n\r\n" + HtmlOf(t)});
                   },
                   1},
        MangleCase{"HtmlOnlyQuoted",
                   [](const std::string& t) {
                       // Here the only copy is HTML, itself quoted-printable encoded without
                       // headers of its own.
                       return Multipart("multipart/related",
                                        {"Content-Type: text/html; charset=utf-8\r\n"
                                         "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                                         QuotedPrintable(HtmlOf(t), false)});
                   },
                   1},
        MangleCase{"Base64PaddedPerLine",
                   [](const std::string& t) {
                       // Each line is a separate base64 encoding with its own padding.
                       return Multipart("multipart/mixed",
                                        {"Content-Type: text/plain\r\n"
                                         "Content-Transfer-Encoding: base64\r\n\r\n" +
                                         Base64PerLine(t)});
                   },
                   1},
        MangleCase{"QuotedPrintableLineEndsInsideTheLetters",
                   [](const std::string& t) {
                       // Lines here are broken inside the letter lines by soft breaks, and the
                       // real line ends exist only as "=0D=0A".
                       return Multipart("multipart/mixed",
                                        {"Content-Type: text/plain; charset=us-ascii\r\n"
                                         "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                                         QuotedPrintableLineEnds(t)});
                   },
                   1},
        MangleCase{"Utf16LittleEndianWithMark",
                   [](const std::string& t) { return Utf16(t, false, true); }, 1},
        MangleCase{"Utf16BigEndianWithMark",
                   [](const std::string& t) { return Utf16(t, true, true); }, 1},
        MangleCase{"Utf16Base64Part",
                   [](const std::string& t) {
                       return Multipart("multipart/mixed",
                                        {"Content-Type: text/plain; charset=\"UTF-16\"\r\n"
                                         "Content-Transfer-Encoding: base64\r\n\r\n" +
                                         Base64(Utf16(t, false, true))});
                   },
                   1},
        MangleCase{"Utf16LeBase64PartWithoutMark",
                   [](const std::string& t) {
                       return Multipart("multipart/mixed",
                                        {"Content-Type: text/plain; charset=utf-16le\r\n"
                                         "Content-Transfer-Encoding: base64\r\n\r\n" +
                                         Base64(Utf16(t, false, false))});
                   },
                   1},
        MangleCase{"Utf8ByteOrderMark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }, 1},
        MangleCase{"MarkerAsTheTitleLine",
                   [](const std::string& t) {
                       // A foreign language index makes the title read the marker.
                       return WithNameLine(
                           t, [](const std::string& l) { return "{#ZVQ#}" + l; }, false);
                   },
                   1},
        MangleCase{"MarkerTypedAsTheCompany",
                   [](const std::string& t) {
                       // The marker is appended to the sixth line and the listed lines are
                       // dropped, so a marker inside the company line comes just before the real
                       // marker line.
                       return WithNameLine(
                           t, [](const std::string& l) { return l + "{#ZVQ#} "; }, true);
                   },
                   1},
        MangleCase{"MboxWithSeveralMessages",
                   [](const std::string& t) {
                       // The quoted third message is built from the same text, so it repeats the
                       // order.
                       return Mbox({"No order here.\r\n", t,
                                    EachLine(t, [](const std::string& l) { return "> " + l; })});
                   },
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// A mailbox is still read message by message when something comes before
// its first "From " line.
class MailboxStart : public testing::TestWithParam<const char*> {};

TEST_P(MailboxStart, DoesNotHideTheMailbox) {
    // The marker is 7 characters plus CRLF, so offset 12 is the fourth character of the first
    // letter line. Setting it to 'Z' makes that block fail.
    std::string damaged = SampleOrderText();
    damaged[damaged.find("{#ZVQ#}") + 12] = 'Z';
    // The prefix comes before the first "From " line. The numbering must still count the good
    // order as message 1 and the damaged copy as message 3.
    const Decoded decoded =
        Decode(GetParam() + Mbox({SampleOrderText(), "No order here.\r\n", damaged}));
    ASSERT_EQ(decoded.objects.size(), 1u);
    EXPECT_EQ(decoded.objects[0]["source"]["message"], 1);
    EXPECT_NE(decoded.errors.find("mail.txt: message 3: block at line "), std::string::npos)
        << decoded.errors;
}

// The prefixes are a UTF-8 byte-order mark, blank lines with LF or CRLF ends, and a mark followed
// by blank lines.
INSTANTIATE_TEST_SUITE_P(Starts, MailboxStart,
                         testing::Values("\xEF\xBB\xBF", "\n", "\r\n\r\n\n", "\xEF\xBB\xBF\n\n"));

// Beyond a cap a block fails with its reason, and the order after it is read.
struct CapCase {
    const char* name;
    std::string block;
    const char* fault;
};

class BeyondACap : public testing::TestWithParam<CapCase> {};

TEST_P(BeyondACap, FailsTheBlockAndReadingGoesOn) {
    // The sample order after the oversized block must still be decoded; "Lyon" is its city.
    const Decoded decoded = Decode(GetParam().block + SampleOrderText());
    EXPECT_EQ(decoded.tally.failed, 1);
    ASSERT_EQ(decoded.objects.size(), 1u);
    EXPECT_EQ(decoded.objects[0]["address"]["city"], "Lyon");
    EXPECT_NE(decoded.errors.find("mail.txt: block at line 1: "), std::string::npos)
        << decoded.errors;
    EXPECT_NE(decoded.errors.find(GetParam().fault), std::string::npos) << decoded.errors;
}

// Letters are written in lines of 50 'K's, the last line shorter. For example, 120 letters give
// lines of 50, 50 and 20.
std::string LetterLines(std::size_t letters) {
    std::string text;
    for (std::size_t at = 0; at < letters; at += 50)
        text += std::string(std::min<std::size_t>(50, letters - at), 'K') + "\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Caps, BeyondACap,
    testing::Values(CapCase{"MoreLettersThanAPayloadCarries",
                            "{#ZVQ#}\r\n" + LetterLines(kMostLetters + 50) + "*******>>\r\n",
                            "more than 131094 letters, more than a payload can carry"},
                    CapCase{"ALineLongerThanOneMebibyte",
                            "{#ZVQ#}" + std::string(kLongestLine + 10, 'A') + "\r\n*******>>\r\n",
                            "line 1 is longer than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A second order, built 60 later on the clock, is base64-encoded in an application/octet-stream
// part. Only the text part's order, with timestamp kOrderClock, may come out, and no error is
// reported for the attachment.
TEST(DecodeMail, AnAttachmentIsNotSearched) {
    const auto catalog = SampleCatalog();
    const std::string other =
        BuildEmailText(kOrderClock + 60, SampleOrder(), SampleHeader(), catalog.get());
    const Decoded decoded =
        Decode(Multipart("multipart/mixed", {"Content-Type: text/plain\r\n\r\n" + SampleOrderText(),
                                             "Content-Type: application/octet-stream\r\n"
                                             "Content-Transfer-Encoding: base64\r\n\r\n" +
                                                 Base64(other)}));
    EXPECT_EQ(decoded.errors, "");
    ASSERT_EQ(decoded.objects.size(), 1u);
    EXPECT_EQ(decoded.objects[0]["timeStamp"], kOrderClock);
}

TEST(DecodeMail, MboxErrorsNameTheMessage) {
    std::string damaged = SampleOrderText();
    damaged[damaged.find("{#ZVQ#}") + 12] = 'Z';
    // The damaged copy is the second message, so the error must name message 2 and the bad letter.
    const Decoded decoded = Decode(Mbox({SampleOrderText(), damaged}));
    EXPECT_EQ(decoded.objects.size(), 1u);
    EXPECT_EQ(decoded.objects[0]["source"]["message"], 1);
    EXPECT_NE(decoded.errors.find("mail.txt: message 2: block at line "), std::string::npos)
        << decoded.errors;
    EXPECT_NE(decoded.errors.find("bad letter 'Z'"), std::string::npos) << decoded.errors;
}

using Bytes = std::vector<std::uint8_t>;

// XORs every byte after the first with the first byte. The first byte is left unchanged, so
// applying the function twice restores the input. For example, {5, 7} becomes {5, 2} and then {5,
// 7} again.
Bytes Toggled(Bytes payload) { // scrambled <-> plain
    for (std::size_t i = 1; i < payload.size(); ++i)
        payload[i] ^= payload[0];
    return payload;
}

// Changes the unscrambled payload and scrambles it again.
std::string ChangedPlain(const std::function<void(Bytes&)>& change) {
    // Works on the unscrambled bytes so that a change hits one field, then scrambles again. Only
    // the targeted check should then fail.
    Bytes plain = Toggled(SampleOrderPayload());
    change(plain);
    return BlockText(Toggled(plain));
}

struct DamageCase {
    const char* name;
    std::function<std::string()> block;
    const char* fault;
};

class DamagedBlock : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBlock, IsReportedAndTheNextBlockStillRead) {
    const std::string text =
        "Hello\r\n" + GetParam().block() + "\r\n" + BlockText(SampleOrderPayload());
    const Decoded decoded = Decode(text);
    EXPECT_EQ(decoded.tally.failed, 1);
    EXPECT_EQ(decoded.objects.size(), 1u);
    EXPECT_NE(decoded.errors.find("mail.txt: block at line 2: "), std::string::npos)
        << decoded.errors;
    EXPECT_NE(decoded.errors.find(GetParam().fault), std::string::npos) << decoded.errors;
}

// Each case damages one thing in the sample block; the text is what the error output must contain.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedBlock,
    testing::Values(
        DamageCase{"BadLetter",
                   [] {
                       std::string b = BlockText(SampleOrderPayload());
                       b[30] = 'q';
                       return b;
                   },
                   "bad letter 'q' in line 3"},
        DamageCase{"LetterMissing",
                   [] {
                       std::string b = BlockText(SampleOrderPayload());
                       // Removing one character leaves the letter count odd.
                       return b.erase(30, 1);
                   },
                   "odd number of letters"},
        DamageCase{"LinesMissing",
                   [] {
                       Bytes payload = SampleOrderPayload();
                       // Dropping 30 bytes shortens the block below what its header announces.
                       payload.resize(payload.size() - 30);
                       return BlockText(payload);
                   },
                   "truncated: the header announces"},
        DamageCase{"HeaderCut", [] { return BlockText(Bytes(5, 1)); }, "fewer than the 12"},
        DamageCase{"ExtraLetters",
                   [] {
                       Bytes payload = SampleOrderPayload();
                       // One extra byte after the payload makes the packed length disagree.
                       payload.push_back(0);
                       return BlockText(payload);
                   },
                   "packedLength mismatch"},
        DamageCase{"RecordLengthTooLarge", [] { return ChangedPlain([](Bytes& p) { ++p[5]; }); },
                   "recordLength mismatch"},
        DamageCase{"RecordLengthTooSmall", [] { return ChangedPlain([](Bytes& p) { --p[5]; }); },
                   "recordLength mismatch"},
        DamageCase{"Checksum", [] { return ChangedPlain([](Bytes& p) { p[11] ^= 4; }); },
                   "checksum mismatch"},
        DamageCase{"CodeStreamCut",
                   [] {
                       // Three bytes are dropped, and the big-endian 16-bit value at offset 6 is
                       // rewritten to the new length past the first 12 bytes. The stated length
                       // therefore matches, and the failure surfaces only when the code stream
                       // runs out.
                       return ChangedPlain([](Bytes& p) {
                           p.resize(p.size() - 3);
                           WriteBE16(&p[6], static_cast<std::uint16_t>(p.size() - 12));
                       });
                   },
                   "code stream is truncated"},
        DamageCase{"KeyOfAnotherClock",
                   [] {
                       const auto catalog = SampleCatalog();
                       const auto record = BuildPayloadRecord(kOrderClock, SampleOrder(),
                                                              SampleHeader(), catalog.get());
                       // The record is built at kOrderClock but packed with kOrderClock + 1, so
                       // the key does not match.
                       return BlockText(PackPayload(record, kOrderClock + 1));
                   },
                   "key mismatch"},
        DamageCase{"NoClosingLine",
                   [] {
                       const std::string b = BlockText(SampleOrderPayload());
                       // Everything from the closing line on is cut off.
                       return b.substr(0, b.find("*******>>"));
                   },
                   "no closing line"}),
    [](const auto& info) { return std::string(info.param.name); });

// A mailbox read in pieces, as zelvo-decode reads its input, gives what the
// whole of it gives, wherever a piece ends: inside a line, between the CR
// and the LF of a line end, or between two messages.
struct PiecesCase {
    // `lineEnd` replaces every LF of the mailbox; `pieceSize` is the length of each chunk passed
    // to Add.
    const char* name;
    const char* lineEnd;
    std::size_t pieceSize;
};

class MailboxInPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(MailboxInPieces, GivesWhatTheWholeGives) {
    std::string damaged = SampleOrderText();
    damaged[damaged.find("{#ZVQ#}") + 12] = 'Z';
    // The mailbox holds the order, a message without an order, the damaged copy, a
    // quoted-printable copy that counts as a duplicate, and a final message of blank lines. Mbox
    // has already turned every CRLF into LF, so the single Replace gives uniform line ends.
    const std::string mbox = Replace(Mbox({SampleOrderText(), "No order here.\r\n", damaged,
                                           QuotedPrintable(SampleOrderText(), true), "\r\n\r\n"}),
                                     "\n", GetParam().lineEnd);
    std::ostringstream wholeOut;
    std::ostringstream wholeErrors;
    // The reference result decodes the whole mailbox in one call.
    const DecodeTally whole = DecodeInput("mbox", mbox, {}, wholeOut, wholeErrors);

    std::ostringstream out;
    std::ostringstream errors;
    CDecodeRun run("mbox", {}, out, errors);
    // substr clamps the last piece to whatever remains. With piece sizes of 2 or 3 over CRLF ends,
    // some pieces end between CR and LF.
    for (std::size_t at = 0; at < mbox.size(); at += GetParam().pieceSize)
        run.Add(std::string_view(mbox).substr(at, GetParam().pieceSize));
    // Finish ends the input; output and tally are compared with the whole-input run only after it.
    const DecodeTally pieces = run.Finish();

    EXPECT_EQ(whole.decoded, 1);
    EXPECT_EQ(whole.duplicates, 1);
    EXPECT_EQ(whole.failed, 1);
    EXPECT_EQ(pieces.decoded, whole.decoded);
    EXPECT_EQ(pieces.duplicates, whole.duplicates);
    EXPECT_EQ(pieces.failed, whole.failed);
    EXPECT_EQ(out.str(), wholeOut.str());
    EXPECT_EQ(errors.str(), wholeErrors.str());
}

INSTANTIATE_TEST_SUITE_P(Pieces, MailboxInPieces,
                         testing::Values(PiecesCase{"LfByteByByte", "\n", 1},
                                         PiecesCase{"CrLfByteByByte", "\r\n", 1},
                                         PiecesCase{"CrLfInPairs", "\r\n", 2},
                                         PiecesCase{"CrLfInThrees", "\r\n", 3},
                                         PiecesCase{"LoneCrInSevens", "\r", 7},
                                         PiecesCase{"CrLfInLargePieces", "\r\n", 4096}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
