/*
 * Tests the length-prefixed string copies. CStrToPStr must store at most the given maximum, with
 * the count in byte zero and nothing written past the text, and PStrToCStr must give the same text
 * back. The form record tests check that an overlong country leaves the email field intact, and
 * that PStrText cuts a damaged count to its field.
 */
#include "app/form_data.h"
#include "app/pstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CopyCase {
    const char* name;
    std::size_t typed;
    int maximum;
    std::size_t stored;
};

class CounterStringCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(CounterStringCopy, CopiesAtMostTheMaximumAndSetsTheLength) {
    const CopyCase& c = GetParam();
    const std::string text(c.typed, 'x');
    std::uint8_t field[257];
    // The 0xEE fill shows any byte written past the stored text.
    std::memset(field, 0xEE, sizeof field);
    CStrToPStr(text.c_str(), field, c.maximum);
    EXPECT_EQ(field[0], c.stored);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field) + 1, c.stored), text.substr(0, c.stored));
    // This is the first byte after the text; with 255 stored it is index 256, the last of the 257.
    EXPECT_EQ(field[c.stored + 1], 0xEE) << "nothing written after the text";

    char back[257];
    PStrToCStr(field, back);
    EXPECT_EQ(std::string(back), text.substr(0, c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, CounterStringCopy,
    testing::Values(CopyCase{"Str255Full", 255, 255, 255}, CopyCase{"Str255Longer", 300, 255, 255},
                    CopyCase{"CountryFull", 254, 254, 254},
                    CopyCase{"CountryLonger", 255, 254, 254}, CopyCase{"Str63Full", 63, 63, 63},
                    CopyCase{"Str63Longer", 64, 63, 63}, CopyCase{"Str31Full", 31, 31, 31},
                    CopyCase{"Str31Longer", 40, 31, 31}, CopyCase{"Empty", 0, 255, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormRecord, LongCountryKeepsTheEmailAfterIt) {
    FormData form{};
    CStrToPStr("me@example.com", form.email, 255);
    const std::string country(300, 'C');
    CStrToPStr(country.c_str(), form.country, kCountryMaximum);
    EXPECT_EQ(form.country[0], 254);
    EXPECT_EQ(PStrText(form.country), std::string(254, 'C'));
    EXPECT_EQ(PStrText(form.email), "me@example.com");
}

TEST(FormRecord, DamagedLengthByteIsCutToItsField) {
    FormData form{};
    // The field holds 31 characters after its count, so a count of 200 must still give only those
    // 31, never the 'T' bytes of the next serial.
    form.serial[0][0] = 200; // a foreign file may say anything
    std::memset(form.serial[0] + 1, 'S', 31);
    std::memset(form.serial[1], 'T', 32);
    EXPECT_EQ(PStrText(form.serial[0]), std::string(31, 'S'));
    form.country[0] = 255;
    EXPECT_EQ(PStrText(form.country).size(), 254u);
}

} // namespace
