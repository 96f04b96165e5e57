// Runs the zelvo-catalog program itself: round trips with the program's own
// loader and every kind of bad input.

#include "app/cp1252.h"
#include "store/catalog_file.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CatalogTool : public testing::Test {
protected:
    ToolRun Run(const std::string& arguments) {
        // Each call goes through RunTool with the same base "tool", so a later Run replaces the
        // output captured by an earlier one; each test reads a run's output before starting the
        // next run.
        return RunTool(ZELVO_CATALOG_TOOL, arguments, m_dir.Path());
    }

    // Returns the path quoted for the shell, ready to be pasted into an argument string.
    std::string Path(const std::string& name) const { return ShellQuoted(m_dir / name); }

    ScratchDir m_dir;
    // The first test asserts that this text is not empty, so a missing sample shows up there.
    const std::string m_sample = ReadFileText(ZELVO_SAMPLE_CATALOG_JSON);
};

TEST_F(CatalogTool, DumpAfterBuildGivesBackTheSample) {
    ASSERT_FALSE(m_sample.empty());
    const ToolRun build =
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("c.data"));
    ASSERT_EQ(build.status, 0) << build.err;
    const ToolRun dump = Run("dump " + Path("c.data"));
    ASSERT_EQ(dump.status, 0) << dump.err;
    // dump must reproduce the sample byte for byte, so the sample has to be written in exactly the
    // form dump prints.
    EXPECT_EQ(dump.out, m_sample);
    EXPECT_EQ(dump.err, "");
}

// The reverse round trip: JSON printed by dump, built again, must give the same file bytes as the
// first build.
TEST_F(CatalogTool, BuildAfterDumpGivesBackTheSameBytes) {
    ASSERT_EQ(
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("a.data")).status,
        0);
    const ToolRun dump = Run("dump " + Path("a.data"));
    WriteFileText(m_dir / "dumped.json", dump.out);
    ASSERT_EQ(Run("build " + Path("dumped.json") + " -o " + Path("b.data")).status, 0);
    EXPECT_EQ(ReadFileBytes(m_dir / "a.data"), ReadFileBytes(m_dir / "b.data"));
}

TEST_F(CatalogTool, TheProgramLoadsTheBuiltFile) {
    ASSERT_EQ(
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("c.data")).status,
        0);
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string text;
    // This is the program's own loader; its text argument receives the data-version line.
    ASSERT_TRUE(LoadCatalogFile(m_dir / "c.data", header, list, text));
    EXPECT_EQ(text, "Data : PVRT.1 203");
    EXPECT_EQ(PStrText(header.currency), "EUR");
    EXPECT_EQ(Fees(header), 1500u);
    ASSERT_EQ(list.GetCount(), 6);
    ProductRecord second{};
    // Record numbers start at 1, so 2 is the second product; ReadRecord returns the number of
    // bytes it read, which must be one whole record.
    ASSERT_EQ(list.ReadRecord(2, &second, kProductRecordSize), kProductRecordSize);
    EXPECT_EQ(PStrText(second.name), "Pivert Agenda 3, licence r\xE9seau"); // Windows-1252 é
    EXPECT_EQ(UnitPrice(second), 9900u);
    int packages = 0;
    // Walks records 1 to GetCount and counts the ones with the package flag; the sample has
    // exactly one.
    for (std::int32_t k = 1; k <= list.GetCount(); ++k) {
        ProductRecord record{};
        list.ReadRecord(k, &record, kProductRecordSize);
        packages += IsPackage(record) ? 1 : 0;
    }
    EXPECT_EQ(packages, 1);
}

// Amounts in the JSON are decimal strings, and the built file holds hundredths: "42949672.95"
// becomes 4294967295 (the largest 32-bit value), "0.1" becomes 10 and "7" becomes 700.
TEST_F(CatalogTool, AmountsBecomeExactHundredths) {
    std::string json = m_sample;
    const auto replace = [&json](const std::string& from, const std::string& to) {
        json.replace(json.find(from), from.size(), to);
    };
    replace("\"unitPrice\": \"29.00\"", "\"unitPrice\": \"42949672.95\"");
    replace("\"unitPrice\": \"99.00\"", "\"unitPrice\": \"0.1\"");
    replace("\"unitPrice\": \"19.99\"", "\"unitPrice\": \"7\"");
    WriteFileText(m_dir / "c.json", json);
    ASSERT_EQ(Run("build " + Path("c.json") + " -o " + Path("c.data")).status, 0);
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string text;
    ASSERT_TRUE(LoadCatalogFile(m_dir / "c.data", header, list, text));
    std::vector<std::uint32_t> prices;
    for (std::int32_t k = 1; k <= 3; ++k) {
        ProductRecord record{};
        list.ReadRecord(k, &record, kProductRecordSize);
        prices.push_back(UnitPrice(record));
    }
    EXPECT_EQ(prices, (std::vector<std::uint32_t>{4294967295u, 10u, 700u}));
}

// --- bad input ----------------------------------------------------------------------

struct BadInputCase {
    const char* name;
    const char* from; // text of the sample replaced ...
    const char* to;   // ... by this
    // Substrings that must all appear on standard error, in addition to the input file's name.
    std::vector<const char*> mentions;
};

// Built on CatalogTool, so every case gets its own scratch directory and its own copy of the
// sample.
class BadCatalogJson : public CatalogTool, public testing::WithParamInterface<BadInputCase> {};

TEST_P(BadCatalogJson, IsRefusedWithAClearMessageAndNothingWritten) {
    std::string json = m_sample;
    const auto at = json.find(GetParam().from);
    // A case whose text is not in the sample fails here, rather than building the unchanged
    // sample.
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    json.replace(at, std::string(GetParam().from).size(), GetParam().to);
    WriteFileText(m_dir / "bad.json", json);
    // An earlier output file already exists; a refused build must leave its contents untouched.
    WriteFileText(m_dir / "old.data", "the previous catalogue");

    const ToolRun run = Run("build " + Path("bad.json") + " -o " + Path("old.data"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
    for (const char* mention : GetParam().mentions)
        EXPECT_NE(run.err.find(mention), std::string::npos)
            << "no \"" << mention << "\" in: " << run.err;
    EXPECT_EQ(ReadFileText(m_dir / "old.data"), "the previous catalogue");
    // Only four entries may remain: the two inputs plus the tool.out and tool.err captured by
    // RunTool. Any temporary or partial file left by the tool would raise the count.
    EXPECT_EQ(m_dir.Files().size(), 4u)
        << "a new file was left behind"; // bad.json old.data stdout stderr
}

INSTANTIATE_TEST_SUITE_P(
    Store, BadCatalogJson,
    testing::Values(
        BadInputCase{
            "MalformedJson", "\"currency\": \"EUR\",", "\"currency\": \"EUR\"", {"line 6"}},
        BadInputCase{
            "MissingField", "\"unitPrice\": \"99.00\",", "", {"product 2", "unitPrice", "missing"}},
        BadInputCase{"MissingHeaderField",
                     "\"vendorEmail\": \"commandes@example.com\",",
                     "",
                     {"vendorEmail", "missing"}},
        BadInputCase{"UnknownField",
                     "\"isPackage\": true",
                     "\"isPackage\": true, \"weight\": 3",
                     {"product 6", "weight"}},
        BadInputCase{
            "NameTooLong",
            "\"Pivert Compta Facile\"",
            "\"Pivert Compta Facile, édition pour les associations et les petits commerçants\"",
            {"product 4", "name", "at most 63"}},
        BadInputCase{
            "CurrencyTooLong", "\"EUR\"", "\"EUR (euros TTC)\"", {"currency", "at most 11"}},
        BadInputCase{"CharacterOutsideWindows1252",
                     "\"Pivert Agenda 3\"",
                     "\"Pivert Agenda 3 \u2192 4\"",
                     {"product 1", "name", "U+2192", "Windows-1252"}},
        BadInputCase{"PriceBeyond32Bits",
                     "\"119.00\"",
                     "\"42949672.96\"",
                     {"product 6", "unitPrice", "32 bits"}},
        BadInputCase{"PriceWithThreeDecimals",
                     "\"24.90\"",
                     "\"24.905\"",
                     {"product 5", "unitPrice", "19.99"}},
        BadInputCase{"PriceAsANumber",
                     "\"unitPrice\": \"49.50\"",
                     "\"unitPrice\": 49.5",
                     {"product 4", "unitPrice", "decimal string"}},
        BadInputCase{"NegativeFees", "\"15.00\"", "\"-15.00\"", {"fees"}},
        BadInputCase{"VendorCodeOfThree", "\"PVRT\"", "\"PVR\"", {"vendorCode", "four characters"}},
        BadInputCase{"VendorCodeOfFive", "\"PVRT\"", "\"PVRTX\"", {"vendorCode"}},
        BadInputCase{"DataVersionBeyond32Bits",
                     "\"dataVersion\": 1203",
                     "\"dataVersion\": 2147483648",
                     {"dataVersion", "whole number"}},
        BadInputCase{"DataVersionTextDisagrees",
                     "\"Data : PVRT.1 203\"",
                     "\"Data : PVRT.1203\"",
                     {"dataVersionText", "Data : PVRT.1 203"}},
        BadInputCase{"AuxWordTooWide",
                     "\"auxWord\": \"0x0000\"",
                     "\"auxWord\": \"0x10000\"",
                     {"auxWord", "hex"}},
        BadInputCase{"ProductIdNegative",
                     "\"productId\": 900",
                     "\"productId\": -1",
                     {"product 6", "productId"}},
        BadInputCase{"PackageFlagAsText",
                     "\"isPackage\": true",
                     "\"isPackage\": \"yes\"",
                     {"product 6", "isPackage"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogTool, AMissingInputIsReported) {
    // The missing input is named on standard error, and no output file is created.
    const ToolRun run = Run("build " + Path("absent.json") + " -o " + Path("c.data"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("absent.json"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "c.data"));
}

// --- dumping damaged files ---------------------------------------------------------

struct DamageCase {
    const char* name;
    void (*damage)(Bytes&);
    std::vector<const char*> mentions;
};

class DamagedCatalogue : public CatalogTool, public testing::WithParamInterface<DamageCase> {};

// Builds the sample, damages the bytes in memory, writes them back and dumps them; a refused dump
// prints nothing on standard output and exits nonzero.
TEST_P(DamagedCatalogue, DumpSaysWhatIsWrongAndWhere) {
    ASSERT_EQ(
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("c.data")).status,
        0);
    Bytes bytes = ReadFileBytes(m_dir / "c.data");
    GetParam().damage(bytes);
    WriteFileBytes(m_dir / "c.data", bytes);
    const ToolRun run = Run("dump " + Path("c.data"));
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    for (const char* mention : GetParam().mentions)
        EXPECT_NE(run.err.find(mention), std::string::npos)
            << "no \"" << mention << "\" in: " << run.err;
}

// The expected messages give the positions of the damage. A file cut at 430 is reported at offset
// 414, the start of the offset table. The value 0xFFFFFFFC written at 414 is echoed in decimal as
// 4294967292. Writing 2000 at 422 is reported against product 2. A length of 200 written at 446 +
// 30 = 476 is reported as product 1's name.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedCatalogue,
    testing::Values(
        DamageCase{"WrongMagic", [](Bytes& b) { b[3] = '1'; }, {"offset 0", "OLD2"}},
        DamageCase{"CutInsideTheHeader", [](Bytes& b) { b.resize(200); }, {"offset 200", "header"}},
        DamageCase{
            "CutInsideTheTable", [](Bytes& b) { b.resize(430); }, {"offset 414", "offset table"}},
        DamageCase{"CutInsideTheRecords",
                   [](Bytes& b) { b.resize(b.size() - 10); },
                   {"offset 442", "record block"}},
        DamageCase{"FortyBytesAnnouncingFourGigabytes",
                   [](Bytes& b) { b.resize(40); },
                   {"offset 40", "header"}},
        DamageCase{"TableOfFourGigabytes",
                   [](Bytes& b) { WriteBE32(b.data() + 414, 0xFFFFFFFCu); },
                   {"offset 414", "4294967292"}},
        DamageCase{"RecordOffsetOutsideTheBlock",
                   [](Bytes& b) { WriteBE32(b.data() + 422, 2000); },
                   {"offset 422", "product 2"}},
        DamageCase{"NameLengthBeyondItsField",
                   [](Bytes& b) { b[446 + 30] = 200; },
                   {"offset 476", "product 1: name", "200"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One extra byte after the records: dump still succeeds and prints the sample unchanged, but warns
// on standard error.
TEST_F(CatalogTool, DumpWarnsAboutBytesBuildWouldNotWrite) {
    ASSERT_EQ(
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("c.data")).status,
        0);
    Bytes bytes = ReadFileBytes(m_dir / "c.data");
    bytes.push_back(0x42);
    WriteFileBytes(m_dir / "c.data", bytes);
    const ToolRun run = Run("dump " + Path("c.data"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, m_sample);
    EXPECT_NE(run.err.find("warning"), std::string::npos) << run.err;
}

// --- strict where the program would mislead ------------------------------------

struct StrictCase {
    const char* name;
    const char* command; // "build" reads the JSON, "dump" the file
    void (*change)(std::string& json, Bytes& file);
    int status;
    bool written; // build wrote the file, dump printed the JSON
    std::vector<const char*> mentions;
};

// Replaces only the first occurrence of from.
void Replace(std::string& json, const std::string& from, const std::string& to) {
    json.replace(json.find(from), from.size(), to);
}

class StrictCatalogue : public CatalogTool, public testing::WithParamInterface<StrictCase> {};

// Builds the sample, then derives both a changed JSON and a changed catalogue file from it. Only
// the input that the case's command reads affects the result. "written" means out.data exists for
// build, and non-empty standard output for dump.
TEST_P(StrictCatalogue, RefusesOrWarns) {
    const StrictCase& c = GetParam();
    ASSERT_EQ(
        Run(std::string("build \"") + ZELVO_SAMPLE_CATALOG_JSON + "\" -o " + Path("c.data")).status,
        0);
    std::string json = m_sample;
    Bytes file = ReadFileBytes(m_dir / "c.data");
    c.change(json, file);
    WriteFileText(m_dir / "in.json", json);
    WriteFileBytes(m_dir / "in.data", file);

    const bool build = std::string(c.command) == "build";
    const ToolRun run = Run(build ? "build " + Path("in.json") + " -o " + Path("out.data")
                                  : "dump " + Path("in.data"));
    EXPECT_EQ(run.status, c.status) << run.err;
    const bool written = build ? std::filesystem::exists(m_dir / "out.data") : !run.out.empty();
    EXPECT_EQ(written, c.written);
    for (const char* mention : c.mentions)
        EXPECT_NE(run.err.find(mention), std::string::npos)
            << "no \"" << mention << "\" in: " << run.err;
}

// Refusals exit with status 1 and write nothing; warnings exit with 0 and still give output. The
// dump offsets in the later cases add up to the offsets the messages expect: 446+30+1+15+3 = 495,
// 4+90+63 = 157 and 446+30+1+2 = 479.
INSTANTIATE_TEST_SUITE_P(
    Rules, StrictCatalogue,
    testing::Values(StrictCase{"NulInAProductName",
                               "build",
                               [](std::string& json, Bytes&) {
                                   Replace(json, "\"Pivert Agenda 3\"",
                                           "\"Pivert Agenda 3\\u0000 (2019)\"");
                               },
                               1,
                               false,
                               {"product 1", "field \"name\"", "NUL"}},
                    StrictCase{"NulInTheContactLine",
                               "build",
                               [](std::string& json, Bytes&) {
                                   Replace(json, "\"contactLine\": \"",
                                           "\"contactLine\": \"\\u0000");
                               },
                               1,
                               false,
                               {"field \"contactLine\"", "NUL"}},
                    StrictCase{"FieldGivenTwiceAtTheTop",
                               "build",
                               [](std::string& json, Bytes&) {
                                   Replace(json, "\"currency\": \"EUR\",",
                                           "\"currency\": \"EUR\", \"currency\": \"USD\",");
                               },
                               1,
                               false,
                               {"field \"currency\"", "again at line 5"}},
                    StrictCase{"FieldGivenTwiceInAProduct",
                               "build",
                               [](std::string& json, Bytes&) {
                                   Replace(json, "\"unitPrice\": \"99.00\",",
                                           "\"unitPrice\": \"99.00\", \"unitPrice\": \"9.00\",");
                               },
                               1,
                               false,
                               {"product 2: field \"unitPrice\"", "again at line 24"}},
                    StrictCase{"BuildWithoutProducts",
                               "build",
                               [](std::string& json, Bytes&) {
                                   // Erases everything between the first '[' and the last ']',
                                   // which leaves an empty array; build still writes the file and
                                   // only warns.
                                   json.erase(json.find("[") + 1,
                                              json.rfind("]") - json.find("[") - 1);
                               },
                               0,
                               true,
                               {"in.json: warning: ", "no product"}},
                    StrictCase{"DumpWithoutProducts",
                               "dump",
                               [](std::string&, Bytes& file) {
                                   // Keeps the first 414 bytes and appends eight zero bytes; dump
                                   // prints JSON with status 0 and warns at offset 414 that there
                                   // is no product.
                                   file.resize(414);
                                   file.resize(422, 0);
                               },
                               0,
                               true,
                               {"in.data: warning: offset 414: ", "no product"}},
                    StrictCase{"DumpOfBytesAfterAProductName",
                               "dump",
                               [](std::string&, Bytes& file) { file[446 + 30 + 1 + 15 + 3] = 'X'; },
                               0,
                               true,
                               {"warning: offset 495: product 1: name: bytes after the text"}},
                    StrictCase{"DumpOfBytesAfterTheContactLine",
                               "dump",
                               [](std::string&, Bytes& file) { file[4 + 90 + 63] = 1; },
                               0,
                               true,
                               {"warning: offset 157: contactLine: bytes after the text"}},
                    StrictCase{"DumpOfANulInsideAName",
                               "dump",
                               [](std::string&, Bytes& file) { file[446 + 30 + 1 + 2] = 0; },
                               0,
                               true,
                               {"warning: offset 479: product 1: name: ", "NUL"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
