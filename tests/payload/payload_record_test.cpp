/*
 * Checks where BuildPayloadRecord puts each form field. The record opens with a 190-byte fixed
 * part: the clock, 34 header bytes, 56 zero bytes, the customer reference, language, mode, fees,
 * expiry month and year, then eight product ids, eight prices and eight quantities, filled only
 * for listed lines. Counted texts follow, each taking its length byte plus its characters, so
 * offsets shift with text lengths. Orders interleave four card groups with the address texts,
 * while registrations put eight serials after the name instead. Two other texts, each followed by
 * a 4-byte amount, close the record.
 */
#include "payload/payload_layout.h"
#include "payload/payload_record.h"
#include "support/payload_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kClock = 0x65544332;

Bytes At(const Bytes& record, std::size_t offset, std::size_t length) {
    // There is no bounds check: offset + length must not pass the record's end.
    return Bytes(record.begin() + static_cast<long>(offset),
                 record.begin() + static_cast<long>(offset + length));
}

// The fixed part's bytes that do not depend on the lines.
void ExpectCommonFixedPart(const Bytes& record, const FormData& form) {
    // The clock is written big-endian: 0x65544332.
    EXPECT_EQ(At(record, 0, 4), (Bytes{0x65, 0x54, 0x43, 0x32}));
    const CatalogHeader header = SampleHeader();
    // The header's first 34 bytes are copied as they are, since its fields are already big-endian.
    EXPECT_EQ(0, std::memcmp(record.data() + 4, &header, 34));
    EXPECT_EQ(At(record, 38, 56), Bytes(56, 0));
    // The reference travels in the form's own byte order.
    EXPECT_EQ(0, std::memcmp(record.data() + 94, &form.customerRef, 4));
    // Language fills a big-endian 32-bit field; only its low byte is compared, which is enough for
    // the small values used here.
    EXPECT_EQ(At(record, 98, 4), (Bytes{0, 0, 0, static_cast<std::uint8_t>(form.language)}));
    // The mode takes two bytes, with the form's value in the low byte.
    EXPECT_EQ(At(record, 102, 2), (Bytes{0, static_cast<std::uint8_t>(form.isRegistration)}));
}

struct TextAt {
    std::size_t offset;
    std::size_t length;
    char fill;
};

void ExpectTexts(const Bytes& record, const std::vector<TextAt>& texts) {
    for (const TextAt& text : texts) {
        SCOPED_TRACE(text.offset);
        // Checked first so that At never reads past the record.
        ASSERT_LT(text.offset + text.length, record.size());
        // Each text starts with its length byte.
        EXPECT_EQ(record[text.offset], text.length);
        EXPECT_EQ(At(record, text.offset + 1, text.length), Bytes(text.length, text.fill));
    }
}

TEST(PayloadRecord, FullOrderPutsEveryFieldInPlace) {
    const FormData form = FullForm(false);
    const auto catalog = SampleCatalog();
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), catalog.get());
    ASSERT_EQ(record.size(), 3525u);
    ExpectCommonFixedPart(record, form);
    // Fees 0x1770 are the low 16 bits of the header's 0x00011770 and appear because a listed line
    // holds the package. Month 11 is stored as 12 (0x000C) and year 9 as 0x07D9 = 2009.
    EXPECT_EQ(At(record, 104, 6), (Bytes{0x17, 0x70, 0x00, 0x0C, 0x07, 0xD9}));
    EXPECT_EQ(At(record, 110, 12), (Bytes{0, 0, 0, 7, 1, 2, 3, 4, 0, 0, 0x03, 0x84}));
    // Their prices: 10000, 1999 and 11900.
    EXPECT_EQ(At(record, 142, 12), (Bytes{0, 0, 0x27, 0x10, 0, 0, 0x07, 0xCF, 0, 0, 0x2E, 0x7C}));
    // Quantities 1 to 8 as big-endian 16-bit values.
    EXPECT_EQ(At(record, 174, 16), (Bytes{0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}));
    // Order layout: forename at 190 and name at 446 take 1 + 255 bytes each, and card group D
    // takes 1 + 31 at 702. The texts continue this way up to fax at 3133 and the two 63-character
    // other texts.
    ExpectTexts(record, {{190, 255, 'a'},
                         {446, 255, 'b'},
                         {702, 31, 'D'},
                         {734, 255, 'c'},
                         {990, 255, 'd'},
                         {1246, 31, 'B'},
                         {1278, 255, 'e'},
                         {1534, 255, 'f'},
                         {1790, 31, 'A'},
                         {1822, 255, 'g'},
                         {2078, 255, 'h'},
                         {2334, 254, 'i'},
                         {2589, 255, 'j'},
                         {2845, 31, 'C'},
                         {2877, 255, 'k'},
                         {3133, 255, 'l'},
                         {3389, 63, 'x'},
                         {3457, 63, 'y'}});
    // The first amount, 123456, comes right after the first other text: 3389 + 64 = 3453.
    EXPECT_EQ(At(record, 3453, 4), (Bytes{0x00, 0x01, 0xE2, 0x40}));
    // The second amount, -250 as 0xFFFFFF06, ends the record at 3525.
    EXPECT_EQ(At(record, 3521, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x06}));
}

TEST(PayloadRecord, FullRegistrationCarriesSerialsInsteadOfCardGroups) {
    const FormData form = FullForm(true);
    const auto catalog = SampleCatalog();
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), catalog.get());
    // Eight 32-byte serials replace four 32-byte card groups: 3525 + 256 - 128 = 3653.
    ASSERT_EQ(record.size(), 3653u);
    ExpectCommonFixedPart(record, form);
    EXPECT_EQ(At(record, 104, 6), (Bytes{0x17, 0x70, 0x00, 0x0C, 0x07, 0xD9}));
    EXPECT_EQ(At(record, 174, 16), (Bytes{0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}));
    // Serials 0 to 7 fill 702 to 957, so company moves from 734 to 958.
    ExpectTexts(record, {{190, 255, 'a'},
                         {446, 255, 'b'},
                         {702, 31, '0'},
                         {734, 31, '1'},
                         {926, 31, '7'},
                         {958, 255, 'c'},
                         {1214, 255, 'd'},
                         {1470, 255, 'e'},
                         {1726, 255, 'f'},
                         {1982, 255, 'g'},
                         {2238, 255, 'h'},
                         {2494, 254, 'i'},
                         {2749, 255, 'j'},
                         {3005, 255, 'k'},
                         {3261, 255, 'l'},
                         {3517, 63, 'x'},
                         {3585, 63, 'y'}});
    EXPECT_EQ(At(record, 3581, 4), (Bytes{0x00, 0x01, 0xE2, 0x40}));
    EXPECT_EQ(At(record, 3649, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x06}));
}

struct EmptyCase {
    const char* name;
    int isRegistration;
    std::size_t length;
    std::size_t emptyStrings;
};

class EmptyForm : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyForm, GivesEmptyStringsAndZeroAmounts) {
    FormData form{};
    form.isRegistration = GetParam().isRegistration;
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), nullptr);
    ASSERT_EQ(record.size(), GetParam().length);
    // No listed line means no fees; month 0 and year 0 are stored as 1 and 2000.
    EXPECT_EQ(At(record, 104, 6), (Bytes{0, 0, 0x00, 0x01, 0x07, 0xD0}));
    // Ids, prices and quantities: 32 + 32 + 16 bytes.
    EXPECT_EQ(At(record, 110, 80), Bytes(80, 0));
    // The empty strings and the two amounts: nothing but zero bytes.
    EXPECT_EQ(At(record, 190, record.size() - 190), Bytes(GetParam().emptyStrings + 8, 0));
}

// An order has 12 address texts, 4 card groups and 2 other texts: 190 + 18 + 8 = 216. A
// registration swaps the card groups for 8 serials: 190 + 22 + 8 = 220.
INSTANTIATE_TEST_SUITE_P(Modes, EmptyForm,
                         testing::Values(EmptyCase{"Order", 0, 216, 18},
                                         EmptyCase{"Registration", 1, 220, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PayloadRecord, OneOrderLineFillsOnlyItsSlots) {
    FormData form{};
    form.productIndex[0] = 1;
    form.quantity[0] = 2;
    const auto catalog = MakeProductList({MakeProduct(7, 10000, false, "Agenda")});
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), catalog.get());
    // Only slot 0 gets an id; the other seven id slots stay zero.
    EXPECT_EQ(At(record, 110, 32), (Bytes{0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(At(record, 142, 4), (Bytes{0x00, 0x00, 0x27, 0x10}));
    EXPECT_EQ(At(record, 146, 28), Bytes(28, 0));
    EXPECT_EQ(At(record, 174, 16), (Bytes{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Agenda is not a package, so there are no fees.
    EXPECT_EQ(At(record, 104, 2), (Bytes{0, 0}));
}

struct LineCase {
    const char* name;
    int isRegistration;
    std::int32_t productIndex;
    std::uint32_t quantity;
    std::uint8_t serialLength;
    bool listed;
};

class ListedLine : public testing::TestWithParam<LineCase> {};

// Line 5 holds the package, so a listed line also brings the fees.
TEST_P(ListedLine, DecidesSlotsAndFees) {
    const LineCase& line = GetParam();
    FormData form{};
    form.isRegistration = line.isRegistration;
    form.productIndex[5] = line.productIndex;
    form.quantity[5] = line.quantity;
    FillField(form.serial[5], 'S', line.serialLength);
    const auto catalog = MakeProductList({MakeProduct(900, 11900, true, "Coffret")});
    // IsLineListed and the record must agree. A listed line puts id 900 in slot 5, brings the fees
    // and writes the quantity's low byte in its slot; an unlisted line leaves all three zero.
    EXPECT_EQ(IsLineListed(form, 5), line.listed);
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), catalog.get());
    const Bytes listedId{0, 0, 0x03, 0x84};
    EXPECT_EQ(At(record, 110 + 5 * 4, 4), line.listed ? listedId : Bytes(4, 0));
    const Bytes fees = line.listed ? Bytes{0x17, 0x70} : Bytes{0, 0};
    EXPECT_EQ(At(record, 104, 2), fees);
    const std::uint8_t low = static_cast<std::uint8_t>(line.quantity);
    const Bytes quantity = line.listed ? Bytes{0, low} : Bytes{0, 0};
    // Only the low byte is checked, which is enough for the quantities used here.
    EXPECT_EQ(At(record, 174 + 5 * 2, 2), quantity);
}

// An order line is listed when its product number is above zero and its quantity, read as signed,
// is above zero, so 0xFFFFFFFF is not listed. A registration line needs a product number above
// zero and a serial length of 1 to 127, whatever the quantity. Any mode other than 0 counts as a
// registration.
INSTANTIATE_TEST_SUITE_P(
    Rules, ListedLine,
    testing::Values(LineCase{"OrderWithQuantity", 0, 1, 3, 0, true},
                    LineCase{"OrderQuantityZero", 0, 1, 0, 5, false},
                    LineCase{"OrderNoProduct", 0, 0, 3, 0, false},
                    LineCase{"OrderNegativeProduct", 0, -1, 3, 0, false},
                    LineCase{"OrderNegativeQuantity", 0, 1, 0xFFFFFFFF, 0, false},
                    LineCase{"RegistrationWithSerial", 1, 1, 0, 5, true},
                    LineCase{"RegistrationEmptySerial", 1, 1, 4, 0, false},
                    LineCase{"RegistrationSerialLength127", 1, 1, 0, 127, true},
                    LineCase{"RegistrationSerialLength128", 1, 1, 0, 128, false},
                    LineCase{"RegistrationNoProduct", 1, 0, 0, 5, false},
                    LineCase{"AnyOtherModeIsARegistration", 2, 1, 0, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PayloadRecord, ProductNumberOutsideTheCatalogueReadsTheFirstRecord) {
    FormData form{};
    form.productIndex[0] = 9;
    form.quantity[0] = 1;
    const auto catalog = SampleCatalog();
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), catalog.get());
    // Product number 9 with three records yields the first record's id, 7.
    EXPECT_EQ(At(record, 110, 4), (Bytes{0, 0, 0, 7}));
    const auto empty = MakeProductList({});
    const Bytes none = BuildPayloadRecord(kClock, form, SampleHeader(), empty.get());
    // With an empty list the id stays zero, yet the line is still listed and its quantity 1 is
    // written.
    EXPECT_EQ(At(none, 110, 4), Bytes(4, 0));
    EXPECT_EQ(At(none, 174, 2), (Bytes{0, 1}));
}

// Length bytes above a field's capacity are cut to it, so the record keeps its 3653 bytes and its
// offsets.
TEST(PayloadRecord, LengthBytesBeyondTheirFieldAreCutToIt) {
    FormData form = FullForm(true);
    form.serial[7][0] = 100;          // listed, but the field holds 31
    form.country[0] = 255;            // the field holds 254
    form.other[1].otherText[0] = 255; // the last field of the form holds 63
    const Bytes record = BuildPayloadRecord(kClock, form, SampleHeader(), nullptr);
    ASSERT_EQ(record.size(), 3653u);
    // Serial 7 sits at 702 + 7 x 32 = 926.
    EXPECT_EQ(record[926], 31);
    EXPECT_EQ(record[2494], 254);
    EXPECT_EQ(record[3585], 63);
}

} // namespace
