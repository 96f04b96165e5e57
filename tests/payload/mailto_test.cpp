/*
 * Checks how an order's email text travels in a mailto link: percent-encoding of bytes, taking the
 * quoted subject out of localised text 291, building the URL from address, subject and body, and
 * falling back to address and subject when the whole link is longer than a limit. The
 * parameterised body test builds the text from a form, a sample catalogue and a sample header. It
 * decodes the URL's body field and compares it with the UTF-8 form of the text. It then runs that
 * body through DecodeInput, which must decode exactly one item.
 */
#include "app/cp1252.h"
#include "app/string_table.h"
#include "decode/decode_run.h"
#include "payload/email_text.h"
#include "payload/mailto.h"
#include "support/payload_fixtures.h"
#include "support/percent_decode.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

// Fixed time value passed to BuildEmailText for every form case.
constexpr std::uint32_t kClock = 1700000000;

using mail_link::Field;
using mail_link::PercentDecode;

TEST(PercentEncode, KeepsUnreservedAndEncodesEveryOtherByte) {
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    // Space, CR, LF and the reserved characters all become %XX with upper-case hex digits; '%' and
    // '+' are encoded as well.
    EXPECT_EQ(PercentEncode("a b\r\n&=?#%+\"<>"), "a%20b%0D%0A%26%3D%3F%23%25%2B%22%3C%3E");
    // Bytes above 0x7F are encoded one byte at a time.
    EXPECT_EQ(PercentEncode("\xC3\xA9"), "%C3%A9");
}

struct SubjectCase {
    const char* name;
    int language;
    const char* subject;
};

class Subject : public testing::TestWithParam<SubjectCase> {};

TEST_P(Subject, IsTheQuotedSubjectOfTheSentence) {
    EXPECT_EQ(QuotedSubject(LocalisedText(291, GetParam().language)), GetParam().subject);
}

INSTANTIATE_TEST_SUITE_P(Languages, Subject,
                         testing::Values(SubjectCase{"English", 0, "On Line Order"},
                                         SubjectCase{"French", 1, "Commande On Line"},
                                         SubjectCase{"Third", 2, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Subject, NeedsTwoQuotationMarks) {
    EXPECT_EQ(QuotedSubject("no quote"), "");
    EXPECT_EQ(QuotedSubject("one \" only"), "");
    // A pair of adjacent quotes has nothing between them, so the result is also empty.
    EXPECT_EQ(QuotedSubject("\"\""), "");
}

TEST(MailtoUrl, AddressKeepsItsAtAndEncodesTheRest) {
    // '+' in the address becomes %2B while '@' stays, and an empty body adds no body parameter.
    EXPECT_EQ(BuildMailtoUrl("sales+eu@zelvo.example", "On Line Order", ""),
              "mailto:sales%2Beu@zelvo.example?subject=On%20Line%20Order");
}

TEST(MailLink, FallsBackToAddressAndSubjectBeyondTheLimit) {
    const std::string whole = BuildMailtoUrl("a@b.example", "S", "body text");
    // The limit is inclusive: a link exactly whole.size() long is kept whole, while one byte less
    // drops the body and turns carriesBody false.
    EXPECT_EQ(BuildMailLink("a@b.example", "S", "body text", whole.size()).url, whole);
    EXPECT_TRUE(BuildMailLink("a@b.example", "S", "body text", whole.size()).carriesBody);
    const MailLink cut = BuildMailLink("a@b.example", "S", "body text", whole.size() - 1);
    EXPECT_EQ(cut.url, "mailto:a@b.example?subject=S");
    EXPECT_FALSE(cut.carriesBody);
}

struct FormCase {
    const char* name;
    FormData form;
};

// One ordered line (product 1, quantity 2, serial SN-1), plus names holding a byte above 0x7F and
// the characters &, ", % and space, which the URL must encode.
FormData Order(int language, bool registration) {
    FormData form{};
    form.language = language;
    form.isRegistration = registration ? 1 : 0;
    SetPStr(form.forename, "Ann", 255);
    SetPStr(form.name, "L\xE9vy", 255);
    SetPStr(form.company, "Caf\xE9 & Co \"Ltd\" 100%", 255);
    form.productIndex[0] = 1;
    form.quantity[0] = 2;
    SetPStr(form.serial[0], "SN-1", 31);
    return form;
}

class MailtoBody : public testing::TestWithParam<FormCase> {};

TEST_P(MailtoBody, DecodesToExactlyTheTextAndTheDecoderReadsIt) {
    const auto catalog = SampleCatalog();
    const CatalogHeader header = SampleHeader();
    const std::string text = BuildEmailText(kClock, GetParam().form, header, catalog.get());
    const std::string subject = QuotedSubject(LocalisedText(291, GetParam().form.language));
    const std::string url = BuildMailtoUrl(PStrText(header.vendorEmail), subject, text);

    // The address comes from SampleHeader's vendorEmail.
    ASSERT_TRUE(url.starts_with("mailto:orders@example.com?"));
    EXPECT_LE(url.size(), kMailtoLengthLimit) << "the form's link fits every system";
    RecordProperty("url_length", static_cast<int>(url.size()));
    // Field takes the body parameter out of the URL; if PercentDecode gives an empty optional, the
    // test stops here.
    const std::optional<std::string> body = PercentDecode(Field(url, "body"));
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, Cp1252ToUtf8(text)) << "UTF-8, every CR LF kept";
    EXPECT_EQ(PercentDecode(Field(url, "subject")), Cp1252ToUtf8(subject));

    std::ostringstream out;
    std::ostringstream errors;
    // The decoded body is fed to the decoder as an input named body, with default options. Its
    // tally must show one decoded item and no failures; otherwise the error stream is printed.
    const DecodeTally tally = DecodeInput("body", *body, {}, out, errors);
    EXPECT_EQ(tally.decoded, 1) << errors.str();
    EXPECT_EQ(tally.failed, 0) << errors.str();
}

// Both languages in both modes, plus FullForm's longest texts, which put the length limit to its
// hardest test.
INSTANTIATE_TEST_SUITE_P(Forms, MailtoBody,
                         testing::Values(FormCase{"EnglishOrder", Order(0, false)},
                                         FormCase{"FrenchOrder", Order(1, false)},
                                         FormCase{"EnglishRegistration", Order(0, true)},
                                         FormCase{"FrenchRegistration", Order(1, true)},
                                         FormCase{"LongestOrder", FullForm(false)},
                                         FormCase{"LongestRegistration", FullForm(true)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
