/*
 * Checks BuildEmailText with a fixed clock and the sample header and catalogue. The text must be
 * CR LF lines; the lines before the letter block follow the form's language, the block lines use
 * only the letters A to P, and the last line is the closing marker. Further cases cover the name
 * line with no company, an order with no listed lines and a registration. Another case decodes the
 * block back to the form's data through FindLetterBlocks, LettersToBytes and ReadPayload.
 */
#include "decode/letter_block.h"
#include "decode/payload_reader.h"
#include "payload/email_text.h"
#include "support/payload_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed time stamp, read back from the decoded payload in LetterBlockCarriesTheFormsOrder.
constexpr std::uint32_t kClock = 1700000000;

// Splits on CR LF. A tail without CR LF is left out and fails the check below, because `start`
// then stops short of the end: "a\r\nb\r\n" gives {"a", "b"} with start at 6, the full size.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text must end with CR LF";
    return lines;
}

// Ann Lee of Shop Ltd orders products 1 and 3 on lines 0 and 2.
FormData AnnsOrder(int language) {
    FormData form{};
    form.language = language;
    SetPStr(form.forename, "Ann", 255);
    SetPStr(form.name, "Lee", 255);
    SetPStr(form.company, "Shop Ltd", 255);
    // Product indexes 1 and 3 appear in the text as Agenda and Coffret (CD-ROM).
    form.productIndex[0] = 1;
    form.quantity[0] = 2;
    form.productIndex[1] = 2; // no quantity: not listed
    form.productIndex[2] = 3;
    form.quantity[2] = 1;
    return form;
}

struct LanguageCase {
    const char* name;
    int language;
    std::vector<std::string> lines; // the lines before the letter block
};

class EmailLines : public testing::TestWithParam<LanguageCase> {};

TEST_P(EmailLines, FollowTheFormsLanguage) {
    const auto catalog = SampleCatalog();
    const std::string text =
        BuildEmailText(kClock, AnnsOrder(GetParam().language), SampleHeader(), catalog.get());
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string>& expected = GetParam().lines;
    // At least one letter line and the closing marker must follow the expected lines.
    ASSERT_GT(lines.size(), expected.size() + 1);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
        expected);
    for (std::size_t i = expected.size(); i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].find_first_not_of("ABCDEFGHIJKLMNOP"), std::string::npos) << lines[i];
    EXPECT_EQ(lines.back(), "*******>>");
}

// Expected lines: the greeting, where to send, the opening marker and its note, then the name line
// as forename, name and company each followed by a blank. After that come the listed products and
// the {#ZVQ#} line before the letters. In the third language the texts come out as question marks,
// while the data, markers and product names stay the same.
INSTANTIATE_TEST_SUITE_P(
    Languages, EmailLines,
    testing::Values(
        LanguageCase{"English",
                     0,
                     {"Thank you for your order/registration.",
                      "Paste this text into your email (subject : \"On Line Order\") to  "
                      "\"orders@example.com\"",
                      "(it contains all necessary -encrypted- data).", "<<*******",
                      "Nota : do not change anything between \"<<*******\" and \"*******>>\"",
                      "Product order :Ann Lee Shop Ltd ", "Agenda", "Coffret (CD-ROM)", "{#ZVQ#}"}},
        LanguageCase{"French",
                     1,
                     {"Merci pour votre commande/enregistrement.",
                      "Collez ce texte dans votre email (titre : \"Commande On Line\") \xE0  "
                      "\"orders@example.com\"",
                      "(il contient toutes les informations -crypt\xE9"
                      "es- n\xE9"
                      "cessaires \xE0 "
                      "son traitement).",
                      "<<*******", "Note: ne rien changer entre \"<<*******\" et \"*******>>\"",
                      "Commande de produits :Ann Lee Shop Ltd ", "Agenda", "Coffret (CD-ROM)",
                      "{#ZVQ#}"}},
        LanguageCase{"Third",
                     2,
                     {"?????", "??? \"orders@example.com\"", "(\?\?\?)", "<<*******",
                      "??? \"<<*******\" ?? \"*******>>\"", "???? :Ann Lee Shop Ltd ", "Agenda",
                      "Coffret (CD-ROM)", "{#ZVQ#}"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the company empty, the name line keeps the blank after it: "Ann" + " " + "Lee" + " " + "" +
// " " ends in two blanks.
TEST(EmailText, EmptyCompanyEndsTheNameLineWithTwoBlanks) {
    FormData form = AnnsOrder(0);
    form.company[0] = 0;
    const auto catalog = SampleCatalog();
    EXPECT_EQ(Lines(BuildEmailText(kClock, form, SampleHeader(), catalog.get()))[5],
              "Product order :Ann Lee  ");
}

TEST(EmailText, WithoutListedLinesTheMarkerFollowsTheNameLine) {
    FormData form = AnnsOrder(0);
    form.quantity[0] = 0;
    form.quantity[2] = 0;
    const auto catalog = SampleCatalog();
    const auto lines = Lines(BuildEmailText(kClock, form, SampleHeader(), catalog.get()));
    EXPECT_EQ(lines[6], "{#ZVQ#}");
}

TEST(EmailText, RegistrationListsTheLinesWithASerial) {
    FormData form = AnnsOrder(0);
    form.isRegistration = 1;
    SetPStr(form.serial[1], "SN-1", 31); // line 1 has no quantity but a serial
    const auto catalog = SampleCatalog();
    const auto lines = Lines(BuildEmailText(kClock, form, SampleHeader(), catalog.get()));
    EXPECT_EQ(lines[5], "Product register :Ann Lee Shop Ltd ");
    EXPECT_EQ(lines[6], "Carnet d'adresses");
    EXPECT_EQ(lines[7], "{#ZVQ#}");
}

TEST(EmailText, LetterBlockCarriesTheFormsOrder) {
    const auto catalog = SampleCatalog();
    const std::string text = BuildEmailText(kClock, AnnsOrder(0), SampleHeader(), catalog.get());
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    ASSERT_EQ(blocks.size(), 1u);
    const PayloadReadResult read = ReadPayload(LettersToBytes(blocks[0].letters).bytes);
    ASSERT_EQ(read.fault, "");
    EXPECT_EQ(read.payload.timeStamp, kClock);
    EXPECT_EQ(read.payload.address.company, "Shop Ltd");
    EXPECT_EQ(read.payload.lines[2].productId, 900u);
}

// A field at its full 255 characters comes back whole after encoding and decoding.
TEST(EmailText, FullRecordStaysWhole) {
    const FormData form = FullForm(true);
    const auto catalog = SampleCatalog();
    const std::string text = BuildEmailText(kClock, form, SampleHeader(), catalog.get());
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    ASSERT_EQ(blocks.size(), 1u);
    const PayloadReadResult read = ReadPayload(LettersToBytes(blocks[0].letters).bytes);
    ASSERT_EQ(read.fault, "");
    EXPECT_EQ(read.payload.address.fax, std::string(255, 'l'));
}

} // namespace
