/*
 * Tests the catalogue loader and the text helpers it uses. IntToText and GroupDigits write decimal
 * text with a space between each group of three digits. DataVersionText turns a header's vendor
 * code and big-endian data version into the line "Data : CODE.version". LoadCatalog reads a
 * four-byte magic, a CatalogHeader, a big-endian offset table and a record block into a header, a
 * fixed-size CRecordList and that text; LoadCatalogFile does the same from a file. Catalogues are
 * built with WriteCatalog and then cut short, given a different magic, or have length words
 * overwritten. The checks are that a foreign magic leaves every output untouched and that damaged
 * lengths neither read past the data nor allocate more than the file holds.
 */
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "store/int_text.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// --- numbers as text ----------------------------------------------------------

struct IntTextCase {
    const char* name;
    std::int32_t value;
    int flags;
    const char* text;
};

class IntText : public testing::TestWithParam<IntTextCase> {};

TEST_P(IntText, WritesTheDecimalText) {
    // Prefilling with 'x' shows that IntToText writes its own terminator, including for the empty
    // BlankZero text.
    char buffer[kIntTextBufferSize];
    std::memset(buffer, 'x', sizeof(buffer));
    IntToText(GetParam().value, buffer, GetParam().flags);
    EXPECT_STREQ(buffer, GetParam().text);
}

// The flag kIntTextBlankZero blanks only the value 0. The smallest int32, -2147483648, is written
// in full, grouped or not, even though its magnitude has no positive int32.
INSTANTIATE_TEST_SUITE_P(
    Store, IntText,
    testing::Values(IntTextCase{"Zero", 0, 0, "0"},
                    IntTextCase{"BlankZero", 0, kIntTextBlankZero, ""},
                    IntTextCase{"BlankZeroKeepsOtherValues", 7, kIntTextBlankZero, "7"},
                    IntTextCase{"Ungrouped", 1234567, 0, "1234567"},
                    IntTextCase{"Grouped", 1234567, kIntTextGroup, "1 234 567"},
                    IntTextCase{"NoLeadingZeros", 1000000000, kIntTextGroup, "1 000 000 000"},
                    IntTextCase{"Negative", -1234, kIntTextGroup, "-1 234"},
                    IntTextCase{"Largest", 2147483647, kIntTextGroup, "2 147 483 647"},
                    IntTextCase{"Smallest", -2147483647 - 1, kIntTextGroup, "-2 147 483 648"},
                    IntTextCase{"SmallestUngrouped", -2147483647 - 1, 0, "-2147483648"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GroupCase {
    const char* name;
    const char* text;
    const char* grouped;
};

class GroupDigits : public testing::TestWithParam<GroupCase> {};

// GroupDigits works in place, so the 32-byte buffer leaves room for the added spaces.
TEST_P(GroupDigits, InsertsASpaceBeforeEveryThirdDigit) {
    char buffer[32] = {};
    std::strcpy(buffer, GetParam().text);
    ::GroupDigits(buffer);
    EXPECT_STREQ(buffer, GetParam().grouped);
}

// Only digits count towards the groups of three. A leading minus is skipped, and grouping stops at
// a comma, so the "67" after it stays as is.
INSTANTIATE_TEST_SUITE_P(Store, GroupDigits,
                         testing::Values(GroupCase{"ThreeDigits", "999", "999"},
                                         GroupCase{"FourDigits", "1000", "1 000"},
                                         GroupCase{"SevenDigits", "1234567", "1 234 567"},
                                         GroupCase{"MinusIsNoDigit", "-123456", "-123 456"},
                                         GroupCase{"StopsAtTheComma", "12345,67", "12 345,67"},
                                         GroupCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the data version text -------------------------------------------------------

struct VersionCase {
    const char* name;
    std::uint8_t code[4];
    // Stored big-endian with WriteBE32, the way the header holds it.
    std::uint32_t dataVersion;
    const char* text;
};

class DataVersionTexts : public testing::TestWithParam<VersionCase> {};

// The vendor code is copied up to its first zero byte, so {'A','B',0,'D'} gives "AB". The version
// is read as a signed int32, so 0x80000000 reads as -2147483648 and is then grouped.
TEST_P(DataVersionTexts, ReadsDataCodePointNumber) {
    CatalogHeader header{};
    std::memcpy(header.vendorCode, GetParam().code, 4);
    WriteBE32(header.dataVersion, GetParam().dataVersion);
    EXPECT_EQ(DataVersionText(header), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Store, DataVersionTexts,
    testing::Values(
        VersionCase{"Example", {'A', 'B', 'C', 'D'}, 12345, "Data : ABCD.12 345"},
        VersionCase{"NoCode", {0, 0, 0, 0}, 12345, "Data : .12 345"},
        VersionCase{"ZeroInsideTheCode", {'A', 'B', 0, 'D'}, 12345, "Data : AB.12 345"},
        VersionCase{"VersionZero", {'A', 'B', 'C', 'D'}, 0, "Data : ABCD.0"},
        VersionCase{"ThreeDigits", {'A', 'B', 'C', 'D'}, 999, "Data : ABCD.999"},
        VersionCase{"Million", {'A', 'B', 'C', 'D'}, 1000000, "Data : ABCD.1 000 000"},
        VersionCase{"Negative",
                    {'A', 'B', 'C', 'D'},
                    static_cast<std::uint32_t>(-1234),
                    "Data : ABCD.-1 234"},
        VersionCase{"Smallest", {'A', 'B', 'C', 'D'}, 0x80000000u, "Data : ABCD.-2 147 483 648"}),
    [](const auto& info) { return std::string(info.param.name); });

// CodeToPStr writes a length-prefixed string of all four bytes, keeping the zero inside
// 'Z',0,'L','V'. An all-zero code gives length 0.
TEST(StoreCatalog, CodeToPStrKeepsTheFourBytesOrNone) {
    const std::uint8_t code[4] = {'Z', 0, 'L', 'V'};
    std::uint8_t text[5] = {9, 9, 9, 9, 9};
    CodeToPStr(code, text);
    EXPECT_EQ(Bytes(text, text + 5), (Bytes{4, 'Z', 0, 'L', 'V'}));
    const std::uint8_t none[4] = {};
    CodeToPStr(none, text);
    EXPECT_EQ(text[0], 0);
}

// --- loading the catalogue ----------------------------------------------------------

// No description, no contact line, no vendor e-mail: empty fields.
ProductRecord Product(std::uint32_t id, std::uint32_t price, const char* name) {
    // Both products in each test are built the same way, so records can be compared byte for byte
    // after loading.
    return MakeProductRecord(
        {.productId = id, .unitPrice = price, .name = name, .description = {}});
}

// Version 12345 with vendor "ABCD" gives the expected text "Data : ABCD.12 345".
CatalogHeader Header() {
    return MakeCatalogHeader({.dataVersion = 12345,
                              .vendorCode = "ABCD",
                              .currency = "EUR",
                              .fees = 1500,
                              .contactLine = {},
                              .vendorEmail = {}});
}

// EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return void.
Bytes CatalogBytes(const std::vector<ProductRecord>& products) {
    CMemoryStream stream;
    const CatalogHeader header = Header();
    EXPECT_TRUE(WriteCatalog(stream, header, products.data(), products.size()));
    return stream.Bytes();
}

// The default values (a zero header, an empty list and empty text) let tests see whether a load
// touched them.
struct Loaded {
    bool matched = false;
    CatalogHeader header{};
    // A fixed-size list of product records, matching what LoadCatalog fills.
    CRecordList list{Fixed, kProductRecordSize};
    std::string text;
};

void Load(const Bytes& bytes, Loaded& loaded) {
    CMemoryStream stream(bytes);
    loaded.matched = LoadCatalog(stream, loaded.header, loaded.list, loaded.text);
}

// Each record read back is compared with the one written, byte for byte.
TEST(StoreCatalog, AWrittenCatalogueLoadsBack) {
    const std::vector<ProductRecord> products = {Product(7, 1234, "Alpha"), Product(8, 99, "Beta")};
    Loaded loaded;
    Load(CatalogBytes(products), loaded);
    ASSERT_TRUE(loaded.matched);
    EXPECT_EQ(loaded.text, "Data : ABCD.12 345");
    EXPECT_EQ(PStrText(loaded.header.currency), "EUR");
    EXPECT_EQ(Fees(loaded.header), 1500u);
    ASSERT_EQ(loaded.list.GetCount(), 2);
    for (std::int32_t k = 1; k <= 2; ++k) {
        ProductRecord record{};
        EXPECT_EQ(loaded.list.ReadRecord(k, &record, sizeof(record)), kProductRecordSize);
        EXPECT_EQ(std::memcmp(&record, &products[static_cast<std::size_t>(k - 1)], sizeof(record)),
                  0);
    }
}

TEST(StoreCatalog, TheTableOrderNumbersTheProducts) {
    // Three records stored as 1, 2, 3; the table reads 700, 0, 350.
    Bytes bytes =
        CatalogBytes({Product(1, 0, "first"), Product(2, 0, "second"), Product(3, 0, "third")});
    // The table starts after the 4-byte magic, the header and the 4-byte table-length word.
    const std::size_t table = 4 + sizeof(CatalogHeader) + 4;
    // Entries are byte offsets into the record block. With 350-byte records, 700, 0 and 350 point
    // at the third, first and second stored records, so list index 1 reads product 3.
    WriteBE32(bytes.data() + table, 700);
    WriteBE32(bytes.data() + table + 4, 0);
    WriteBE32(bytes.data() + table + 8, 350);
    Loaded loaded;
    Load(bytes, loaded);
    std::vector<std::uint32_t> ids;
    for (std::int32_t k = 1; k <= loaded.list.GetCount(); ++k) {
        ProductRecord record{};
        loaded.list.ReadRecord(k, &record, sizeof(record));
        ids.push_back(ProductId(record));
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 1, 2}));
}

// The four bytes are big-endian: 0x04D2 is 1234, that is 12.34 in hundredths.
TEST(StoreCatalog, UnitPriceBytesAreHundredths) {
    ProductRecord record{};
    const std::uint8_t price[4] = {0x00, 0x00, 0x04, 0xD2};
    std::memcpy(record.unitPrice, price, 4);
    EXPECT_EQ(UnitPrice(record), 1234u);
}

struct MagicCase {
    const char* name;
    Bytes start;
};

class ForeignCatalogue : public testing::TestWithParam<MagicCase> {};

TEST_P(ForeignCatalogue, LeavesHeaderListAndTextAlone) {
    Bytes bytes = CatalogBytes({Product(1, 100, "x")});
    // Swaps the first four bytes, the magic, for the case's bytes and keeps the rest of the valid
    // catalogue.
    bytes.erase(bytes.begin(), bytes.begin() + 4);
    bytes.insert(bytes.begin(), GetParam().start.begin(), GetParam().start.end());
    Loaded loaded;
    Load(bytes, loaded);
    EXPECT_FALSE(loaded.matched);
    EXPECT_EQ(loaded.list.GetCount(), 0);
    EXPECT_EQ(loaded.text, "");
    const CatalogHeader zero{};
    EXPECT_EQ(std::memcmp(&loaded.header, &zero, sizeof(zero)), 0);
}

// Each start differs from the magic 'O','L','D','2' that matches, in its digit, its order or one
// letter.
INSTANTIATE_TEST_SUITE_P(Store, ForeignCatalogue,
                         testing::Values(MagicCase{"OlderVersion", {'O', 'L', 'D', '1'}},
                                         MagicCase{"ReversedMagic", {'2', 'D', 'L', 'O'}},
                                         MagicCase{"PreferencesMagic", {'2', 'k', 'L', 'O'}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fewer than four bytes cannot hold the magic, so nothing matches and the text stays empty.
TEST(StoreCatalog, AFileShorterThanTheMagicIsIgnored) {
    for (const Bytes& bytes : {Bytes{}, Bytes{'O', 'L', 'D'}}) {
        Loaded loaded;
        Load(bytes, loaded);
        EXPECT_FALSE(loaded.matched);
        EXPECT_EQ(loaded.text, "");
    }
}

// The catalogue is cut at every length below its full size. The magic alone is enough to match and
// set the text. Header bytes fill in as they arrive, and each record copies just the part of it
// that arrived.
TEST(StoreCatalog, TruncatedAtEveryByteLoadsWhatArrivedWhole) {
    const std::vector<ProductRecord> products = {Product(11, 1000, "One"), Product(12, 2000, "Two"),
                                                 Product(13, 3000, "Three")};
    const Bytes full = CatalogBytes(products);
    // The records sit at the end of the file, so their block starts this many bytes before the
    // end.
    const std::size_t recordsStart = full.size() - products.size() * sizeof(ProductRecord);
    for (std::size_t length = 0; length < full.size(); ++length) {
        Loaded loaded;
        Load(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)), loaded);
        ASSERT_EQ(loaded.matched, length >= 4) << "cut at " << length;
        if (!loaded.matched)
            continue;
        // Header bytes that arrived are there; the rest stay zero.
        const std::size_t headerBytes = std::min(length - 4, sizeof(CatalogHeader));
        const auto* header = reinterpret_cast<const std::uint8_t*>(&loaded.header);
        ASSERT_TRUE(std::equal(header, header + headerBytes, full.begin() + 4))
            << "cut at " << length;
        ASSERT_TRUE(std::all_of(header + headerBytes, header + sizeof(CatalogHeader),
                                [](std::uint8_t byte) { return byte == 0; }));
        EXPECT_FALSE(loaded.text.empty());
        // Each record copies only bytes that arrived, and exactly those.
        for (std::int32_t k = 1; k <= loaded.list.GetCount(); ++k) {
            Bytes record(sizeof(ProductRecord), 0);
            const std::int32_t copied =
                loaded.list.ReadRecord(k, record.data(), kProductRecordSize);
            const std::size_t start =
                recordsStart + static_cast<std::size_t>(k - 1) * sizeof(ProductRecord);
            // If the cut falls 100 bytes into record 2, present is 100. Before record 2's start,
            // present is 0.
            const std::size_t present =
                length > start ? std::min(length - start, sizeof(ProductRecord)) : 0;
            ASSERT_EQ(static_cast<std::size_t>(copied), present)
                << "cut at " << length << ", product " << k;
            ASSERT_TRUE(std::equal(record.begin(), record.begin() + copied,
                                   full.begin() + static_cast<std::ptrdiff_t>(start)));
        }
        // Until the record block begins, no record bytes are kept at all.
        if (length < recordsStart) {
            ASSERT_EQ(loaded.list.Records().GetSize(), 0);
        }
    }
}

TEST(StoreCatalog, DamagedLengthWordsAndOffsetsStayInsideTheRecordBlock) {
    const Bytes full =
        CatalogBytes({Product(1, 10, "a"), Product(2, 20, "b"), Product(3, 30, "c")});
    // The table length, the three offsets and the record block length.
    const std::vector<std::size_t> words = {414, 418, 422, 426, 430};
    std::uint32_t seed = 99;
    for (int round = 0; round < 500; ++round) {
        Bytes bytes = full;
        for (const std::size_t word : words) {
            // A linear congruential step. A word is overwritten with the seed in about a third of
            // the draws, so the 500 rounds mix damaged and intact words.
            seed = seed * 1664525u + 1013904223u;
            if (seed % 3 == 0)
                WriteBE32(bytes.data() + word, seed);
        }
        Loaded loaded;
        Load(bytes, loaded);
        // Indices 0 and count + 1 are included. No read may copy more than a record, and the
        // record block never exceeds two blocks.
        for (std::int32_t k = 0; k <= loaded.list.GetCount() + 1; ++k) {
            Bytes record(sizeof(ProductRecord), 0);
            ASSERT_LE(loaded.list.ReadRecord(k, record.data(), kProductRecordSize),
                      kProductRecordSize);
        }
        ASSERT_LE(loaded.list.Records().GetCapacity(), 4096);
    }
}

struct HugeLengthCase {
    const char* name;
    std::size_t wordOffset; // where the damaged length word lies
    std::uint32_t length;
};

class HugeLength : public testing::TestWithParam<HugeLengthCase> {};

// Even with a huge announced length, the load succeeds on the intact header and allocates at most
// one block for the table and for the records.
TEST_P(HugeLength, AllocatesNoMoreThanTheFileHolds) {
    Bytes bytes = CatalogBytes({Product(1, 100, "x"), Product(2, 200, "y")});
    WriteBE32(bytes.data() + GetParam().wordOffset, GetParam().length);
    ScratchDir dir;
    WriteFileBytes(dir / kCatalogFileName, bytes);
    Loaded loaded;
    ASSERT_TRUE(LoadCatalogFile(dir / kCatalogFileName, loaded.header, loaded.list, loaded.text));
    EXPECT_LE(loaded.list.GetCapacity(), 2048);
    EXPECT_LE(loaded.list.Records().GetCapacity(), 2048);
    EXPECT_EQ(loaded.text, "Data : ABCD.12 345");
}

// In this two-product catalogue, 414 holds the table length and 426 holds the record-block length.
// Both table values are multiples of four, so only their size is wrong.
INSTANTIATE_TEST_SUITE_P(
    Store, HugeLength,
    testing::Values(HugeLengthCase{"TableOfFourGigabytes", 414, 0xFFFFFFFCu},
                    HugeLengthCase{"TableJustBelowTwoToThe31", 414, 0x7FFFFFFCu},
                    HugeLengthCase{"RecordBlockOfFourGigabytes", 426, 0xFFFFFFFFu},
                    HugeLengthCase{"RecordBlockBeyondTheFile", 426, 0x7FFFFFFFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreCatalog, FortyByteFileAnnouncingFourGigabytes) {
    // The magic, then a header cut short whose first word reads as 4 GB.
    Bytes bytes = {'O', 'L', 'D', '2', 0xFF, 0xFF, 0xFF, 0xFF};
    bytes.resize(40, 0xFF);
    ScratchDir dir;
    WriteFileBytes(dir / kCatalogFileName, bytes);
    Loaded loaded;
    // The magic matches, so the load returns true, but no table or record bytes exist and nothing
    // is allocated for them.
    ASSERT_TRUE(LoadCatalogFile(dir / kCatalogFileName, loaded.header, loaded.list, loaded.text));
    EXPECT_EQ(loaded.list.GetCount(), 0);
    EXPECT_EQ(loaded.list.GetCapacity(), 0);
    EXPECT_EQ(loaded.list.Records().GetCapacity(), 0);
    EXPECT_EQ(PStrText(loaded.header.currency), std::string(11, '\xFF')); // clamped to the field
}

// A file that cannot be opened returns false and leaves the text empty.
TEST(StoreCatalog, AMissingFileChangesNothing) {
    ScratchDir dir;
    Loaded loaded;
    EXPECT_FALSE(LoadCatalogFile(dir / "absent.data", loaded.header, loaded.list, loaded.text));
    EXPECT_EQ(loaded.text, "");
}

} // namespace
