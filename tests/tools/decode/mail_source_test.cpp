/*
 * Tests mail header handling, each record's source, and the tracking of orders seen before.
 * DecodeHeaderValue cases cover encoded words in several charsets, raw 8-bit text, and control
 * characters, which become U+FFFD or a space. CMailHeaderFields is fed one line at a time: folded
 * lines are joined, the first Subject wins, and reading stops at the blank line before the body.
 * End-to-end runs check the source object of a record, duplicates across messages, and CSV output.
 * CSeenOrders and Hash128 are checked directly.
 */
#include "decode/decode_run.h"
#include "decode/mail_headers.h"
#include "decode/seen_orders.h"
#include "support/decode_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct HeaderCase {
    const char* name;
    std::string value;
    std::string shown;
};

class HeaderValue : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderValue, IsDecodedAndSafeToPrint) {
    // Leading and trailing blanks are trimmed. Unknown charsets and malformed words stay as
    // written. Controls become U+FFFD, and a tab becomes a space.
    EXPECT_EQ(DecodeHeaderValue(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    EncodedWords, HeaderValue,
    testing::Values(
        HeaderCase{"PlainAscii", "  On Line Order ", "On Line Order"},
        HeaderCase{"Utf8Base64", "=?UTF-8?B?Q29tbWFuZGUgw6AgTHlvbg==?=", "Commande \u00E0 Lyon"},
        HeaderCase{"Utf8QuotedLowerCase",
                   "=?utf-8?q?Commande_=C3=A0_Lyon?=", "Commande \u00E0 Lyon"},
        HeaderCase{"Latin1BeforeAnAddress", "=?ISO-8859-1?Q?Fran=E7ois?= <f@example.com>",
                   "Fran\u00E7ois <f@example.com>"},
        HeaderCase{"Latin1ReadAsWindows1252", "=?iso-8859-1?Q?=80?=", "\u20AC"},
        HeaderCase{"Latin9Euro", "=?iso-8859-15?Q?=A4_10?=", "\u20AC 10"},
        HeaderCase{"Windows1252Base64", "=?windows-1252?B?k2NhZumU?=", "\u201Ccaf\u00E9\u201D"},
        HeaderCase{"BlanksBetweenWordsDropped", "=?utf-8?Q?Ann?= \t =?utf-8?Q?_Lee?=", "Ann Lee"},
        HeaderCase{"BlankBeforeTextKept", "=?utf-8?Q?Caf=C3=A9?= ouvert", "Caf\u00E9 ouvert"},
        HeaderCase{"LanguageAfterCharset", "=?utf-8*fr?Q?=C3=A9t=C3=A9?=", "\u00E9t\u00E9"},
        HeaderCase{"UnknownCharsetStays", "=?x-unknown?Q?abc?=", "=?x-unknown?Q?abc?="},
        HeaderCase{"UnfinishedWordStays", "Re: =?utf-8?Q?abc", "Re: =?utf-8?Q?abc"},
        HeaderCase{"BlankInsideWordIsNoWord", "=?utf-8?Q?a b?=", "=?utf-8?Q?a b?="},
        HeaderCase{"RawLatin1", "Fran\xE7ois", "Fran\u00E7ois"},
        HeaderCase{"RawUtf8", "Fran\u00E7ois", "Fran\u00E7ois"},
        HeaderCase{"EscapeSequenceInAWord", "=?utf-8?Q?a=1B[2Jb?=", "a\uFFFD[2Jb"},
        HeaderCase{"C1ControlInAWord", "=?utf-8?Q?=C2=9B31m?=", "\uFFFD31m"},
        HeaderCase{"RawControlAndTab",
                   "a\x07"
                   "b\tc",
                   "a\uFFFD"
                   "b c"}),
    [](const auto& info) { return std::string(info.param.name); });

// Feeds each line in order to AddLine, then reads the gathered fields.
MailFields Gather(const std::vector<std::string>& lines) {
    CMailHeaderFields fields;
    for (const std::string& line : lines)
        fields.AddLine(line);
    return fields.Fields();
}

TEST(MailHeaders, FoldedFieldsAreUnfoldedAndTheBodyIsNotRead) {
    const MailFields fields =
        Gather({"Received: from somewhere", "From: Ann Lee", "  <ann@example.com>",
                "Subject: =?utf-8?Q?Commande?=", "\t=?utf-8?Q?_urgente?=",
                "Date: Tue, 14 Nov 2023 22:15:23 +0000", "Message-ID: <1@example.com>",
                "Subject: a second one", "", "From: the body"});
    EXPECT_EQ(fields.from, "Ann Lee  <ann@example.com>");
    EXPECT_EQ(fields.subject, "Commande urgente");
    EXPECT_EQ(fields.date, "Tue, 14 Nov 2023 22:15:23 +0000");
    EXPECT_EQ(fields.messageId, "<1@example.com>");
}

TEST(MailHeaders, TextWithoutHeadersHasNone) {
    // The first line is not a header, so nothing is gathered, not even the later "From:" line.
    const MailFields fields = Gather({"Thank you for your order.", "From: not a header"});
    EXPECT_EQ(fields.from, "");
    EXPECT_EQ(fields.subject, "");
}

TEST(MailHeaders, AFieldFoldedWithoutEndIsCut) {
    std::vector<std::string> lines{"Subject: start"};
    for (int i = 0; i < 10000; ++i)
        lines.push_back(" more text");
    // Ten thousand continuation lines must stay within kLongestHeaderField.
    EXPECT_LE(Gather(lines).subject.size(), kLongestHeaderField);
}

// --- a record's source and orders seen again ----------------------------------------

std::vector<Json> Records(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(Json::parse(line));
    return objects;
}

// Builds one mbox message: the "From " separator, the headers (each ending in LF), a blank line,
// then the body. Each CRLF-ended body line becomes an LF-ended line, and a final blank line
// separates this message from the next.
std::string Message(const std::string& headers, const std::string& body) {
    std::string message = "From ann@example.com Tue Nov 14 22:15:00 2023\n" + headers + "\n";
    for (std::size_t at = 0, end; at < body.size(); at = end + 2) {
        end = body.find("\r\n", at);
        message += body.substr(at, end - at) + "\n";
    }
    return message + "\n";
}

TEST(RecordSource, NamesTheMail) {
    const DecodedText run =
        DecodeText("orders.mbox", Message("From: =?utf-8?Q?Zo=C3=A9?= <zoe@example.com>\n"
                                          "Date: Tue, 14 Nov 2023 22:15:23 +0000\n"
                                          "Subject: On Line\n Order\n"
                                          "Message-ID: <42@example.com>\n",
                                          SampleOrderText()));
    const std::vector<Json> records = Records(run.out);
    ASSERT_EQ(records.size(), 1u) << run.errors;
    // The source holds the decoded From, the unfolded Subject and the Message-ID, along with the
    // input name, line and message number.
    EXPECT_EQ(records[0]["source"], Json::parse(R"({"input": "orders.mbox", "line": 16,
        "message": 1, "from": "Zoé <zoe@example.com>", "date": "Tue, 14 Nov 2023 22:15:23 +0000",
        "subject": "On Line Order", "messageId": "<42@example.com>"})"));
}

TEST(RecordSource, TheSameOrderInThreeMailsIsOneRecordAndTwoDuplicates) {
    const std::string order = SampleOrderText();
    std::string quoted;
    for (std::size_t at = 0, end; at < order.size(); at = end + 2) {
        end = order.find("\r\n", at);
        quoted += "> " + order.substr(at, end - at) + "\r\n";
    }
    const std::string other =
        BuildEmailText(kOrderClock + 1, SampleOrder(), SampleHeader(), SampleCatalog().get());
    // The four messages are the order, a different order one clock tick later, the order resent,
    // and a reply quoting it with "> ". This gives two decoded records and two duplicates, output
    // in message order.
    const DecodedText run = DecodeText(
        "orders.mbox", Message("Subject: first\n", order) + Message("Subject: other\n", other) +
                           Message("Subject: resent\n", order) +
                           Message("Subject: reply\n", "Here it is again:\r\n" + quoted));
    const std::vector<Json> records = Records(run.out);
    ASSERT_EQ(records.size(), 4u) << run.errors;
    EXPECT_EQ(run.tally.decoded, 2);
    EXPECT_EQ(run.tally.duplicates, 2);
    EXPECT_EQ(records[1]["timeStamp"], kOrderClock + 1);
    const Json first = Json::parse(R"({"input": "orders.mbox", "line": 12, "message": 1})");
    // A duplicate record holds only duplicateOf and its own source, with no order fields. Its
    // source carries the mail's subject, while duplicateOf gives only input, line and message.
    EXPECT_EQ(records[2], Json({{"duplicateOf", first},
                                {"source", Json::parse(R"({"input": "orders.mbox", "line": 58,
                                    "message": 3, "subject": "resent"})")}}));
    EXPECT_EQ(records[3]["duplicateOf"], first);
    EXPECT_EQ(records[3]["source"]["message"], 4);
    EXPECT_EQ(records[3]["source"]["subject"], "reply");
}

TEST(RecordSource, CsvGivesAnOrderSeenAgainNoRows) {
    const std::string first = Message("Subject: first\n", SampleOrderText());
    const DecodeOptions csv{.format = OutputFormat::Csv};
    const DecodedText once = DecodeText("orders.mbox", first, csv);
    const DecodedText twice =
        DecodeText("orders.mbox", first + Message("Subject: resent\n", SampleOrderText()), csv);
    EXPECT_NE(once.out, "");
    // The resent order adds no CSV rows, yet it is still counted as a duplicate.
    EXPECT_EQ(twice.out, once.out);
    EXPECT_EQ(twice.tally.duplicates, 1);
}

TEST(SeenOrders, Hash128IsMurmurHash3) {
    EXPECT_EQ(Hash128(""), (std::array<std::uint64_t, 2>{0, 0}));
    // The expected pairs are fixed reference outputs for these inputs.
    EXPECT_EQ(Hash128("hello"),
              (std::array<std::uint64_t, 2>{0xcbd8a7b341bd9b02u, 0x5b1e906a48ae1d19u}));
    EXPECT_EQ(Hash128("The quick brown fox jumps over the lazy dog"),
              (std::array<std::uint64_t, 2>{0xe34bbc7bbc071b6cu, 0x7a433ca9c49a9347u}));
}

TEST(SeenOrders, EveryOrderIsKnownAgainAfterTheTableGrew) {
    CSeenOrders seen;
    const std::uint32_t input = seen.AddInput("orders.mbox");
    constexpr int kOrders = 5000;
    // FirstSeen returns nothing for a key not seen before and records the given location.
    for (int k = 0; k < kOrders; ++k)
        ASSERT_FALSE(
            seen.FirstSeen("ORDER" + std::to_string(k), {input, static_cast<std::uint32_t>(k), 1}));
    EXPECT_EQ(seen.Count(), static_cast<std::size_t>(kOrders));
    for (int k = 0; k < kOrders; ++k) {
        // The second pass uses a different message and line; the result must be the first
        // location, and Count must stay unchanged.
        const auto first = seen.FirstSeen("ORDER" + std::to_string(k), {input, 99999, 2});
        ASSERT_TRUE(first);
        EXPECT_EQ(first->message, static_cast<std::uint32_t>(k));
        EXPECT_EQ(first->line, 1u);
    }
    EXPECT_EQ(seen.Count(), static_cast<std::size_t>(kOrders));
}

} // namespace
