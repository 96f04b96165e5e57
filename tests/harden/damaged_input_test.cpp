// Damaged files tried by the program's loaders and by the vendor's tools:
// each loads without reading or allocating beyond what is there, with what
// the design says, and each tool either reads the file or names the file,
// the position and what is wrong.

#include "app/preferences_file.h"
#include "damaged_files.h"
#include "decode/decode_run.h"
#include "payload/email_text.h"
#include "saved_forms.h"
#include "store/catalog_file.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each tool's path is shell-quoted once, since the runs below build command lines by joining it
// with arguments.
const std::string kCatalogTool = ShellQuoted(ZELVO_CATALOG_TOOL);
const std::string kMailTool = ShellQuoted(ZELVO_MAIL_TOOL);
const std::string kDecodeTool = ShellQuoted(ZELVO_DECODE_TOOL);

// --- the catalogue -----------------------------------------------------------------

// Where the sample catalogue keeps its length words, offsets and texts.
struct CatalogLayout {
    // Reads the table length from the big-endian word at 414. The record block's length word
    // follows the offset table, and the records follow that word, so a 12-byte table (three
    // products) gives blockWord 430 and block 434. Nothing here checks the file's size, so it is
    // built from the undamaged sample.
    explicit CatalogLayout(const Bytes& file)
        : tableLength(ReadBE32(file.data() + 414)), blockWord(418 + tableLength),
          blockLength(ReadBE32(file.data() + blockWord)), block(blockWord + 4) {}
    // Each product's offset is one 4-byte word of the table, so product 0 sits at 418 and product
    // 2 at 426.
    std::size_t Offset(std::size_t product) const { return 418 + 4 * product; }

    // Size of the offset table in bytes, four per product, which is why Offsets and LengthBytes
    // divide it by 4.
    std::size_t tableLength;
    std::size_t blockWord;
    // The value held in the block length word; the offset damage below measures its values against
    // it.
    std::size_t blockLength;
    // Start of the record block; the offsets in the table count from here, as LengthBytes adds
    // them to it.
    std::size_t block;
};

// The tool gets every cut from the end of the header through the length
// words and the offset table into the first record.
DamagedFiles Truncations(const Bytes& valid) {
    const CatalogLayout at(valid);
    return EveryTruncation(valid, 410, at.block + 4);
}

DamagedFiles LengthWords(const Bytes& valid) {
    const CatalogLayout at(valid);
    DamagedFiles files;
    // Each length word gets damaged copies from both helpers. The table length also gets
    // 0xFFFFFFFC, a multiple of four, and the block length gets one byte more than the block
    // really has.
    AddFlippedWordBits(valid, 414, "table length", files);
    AddFlippedWordBits(valid, at.blockWord, "record block length", files);
    AddWordValues(valid, 414, "table length", {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFCu},
                  files);
    AddWordValues(
        valid, at.blockWord, "record block length",
        {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, static_cast<std::uint32_t>(at.blockLength + 1)},
        files);
    return files;
}

DamagedFiles Offsets(const Bytes& valid) {
    const CatalogLayout at(valid);
    // Narrowed to 32 bits so the values below are computed as the file's own words would hold
    // them; length and length + 1 point at and just past the block's end.
    const auto length = static_cast<std::uint32_t>(at.blockLength);
    DamagedFiles files;
    const std::size_t products = at.tableLength / 4;
    for (std::size_t product = 0; product < products; ++product) {
        const std::string name = "offset of product " + std::to_string(product + 1);
        // Remembers where this product's copies begin, so that only the flipped-bit copies just
        // added get their forTool set; the copies AddWordValues adds after keep whatever forTool
        // it gives them.
        const std::size_t first = files.size();
        AddFlippedWordBits(valid, at.Offset(product), name, files);
        // The tool sees the flipped bits of the first and the last offset.
        for (std::size_t i = first; i < files.size(); ++i)
            files[i].forTool = product == 0 || product + 1 == products;
        AddWordValues(valid, at.Offset(product), name,
                      {length - 349, length, length + 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu},
                      files);
    }
    return files;
}

DamagedFiles LengthBytes(const Bytes& valid) {
    const CatalogLayout at(valid);
    DamagedFiles files;
    // The header follows the file's 4-byte magic, so each header field sits at 4 plus its offset
    // in CatalogHeader; the number after the position is the field's width in bytes.
    AddDamagedLengthByte(valid, 4 + offsetof(CatalogHeader, currency), 12, "currency", files);
    AddDamagedLengthByte(valid, 4 + offsetof(CatalogHeader, contactLine), 64, "contactLine", files);
    AddDamagedLengthByte(valid, 4 + offsetof(CatalogHeader, vendorEmail), 256, "vendorEmail",
                         files);
    for (std::size_t product = 0; product < at.tableLength / 4; ++product) {
        // A record's position is the block start plus the product's word in the offset table, read
        // from the undamaged sample.
        const std::size_t record = at.block + ReadBE32(valid.data() + at.Offset(product));
        const std::string name = "product " + std::to_string(product + 1);
        AddDamagedLengthByte(valid, record + offsetof(ProductRecord, name), 64, name + " name",
                             files);
        AddDamagedLengthByte(valid, record + offsetof(ProductRecord, description), 256,
                             name + " description", files);
    }
    return files;
}

DamagedFiles EmptyFile(const Bytes&) {
    // One file of no bytes at all; the sample is not used.
    return {{"a file of 0 bytes", {}}};
}

struct CatalogDamage {
    // Becomes the test's name suffix through the instantiation below.
    const char* name;
    // Builds the damaged copies from the undamaged sample.
    DamagedFiles (*damage)(const Bytes&);
};

class DamagedCatalogFile : public testing::TestWithParam<CatalogDamage> {};

// What the program makes of the file: the header, the list and every product
// read as the pages and the e-mail text read them.
void LoadAsTheProgramDoes(const std::filesystem::path& path, const DamagedFile& file) {
    SCOPED_TRACE(file.what);
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string version;
    // The loader must succeed exactly when the first four bytes are the catalogue magic, and must
    // fill in the version only then.
    const bool matched = LoadCatalogFile(path, header, list, version);
    const bool magic = file.bytes.size() >= 4 && ReadBE32(file.bytes.data()) == kCatalogMagic;
    ASSERT_EQ(matched, magic);
    ASSERT_EQ(version.empty(), !magic);
    // Both the list and its record storage must stay within the file's size plus 2048 bytes, so a
    // huge length word or offset cannot make the loader reserve what the file does not hold.
    ASSERT_LE(static_cast<std::size_t>(list.GetCapacity()), file.bytes.size() + 2048);
    ASSERT_LE(static_cast<std::size_t>(list.Records().GetCapacity()), file.bytes.size() + 2048);
    FormData order{};
    // Order lines point at products 1, 3, 5 and 7 with quantity 1 each; with a short or empty
    // list, some of these indices have no record.
    for (int line = 0; line < 4; ++line) {
        order.productIndex[line] = line * 2 + 1; // some beyond the list
        order.quantity[line] = 1;
    }
    // Runs two past the last index, so reads at count and count + 1, outside the list, are tried
    // as well; each must copy between 0 and kProductRecordSize bytes.
    for (std::int32_t k = 0; k <= list.GetCount() + 1; ++k) {
        ProductRecord record{};
        const std::int32_t copied = list.ReadRecord(k, &record, kProductRecordSize);
        ASSERT_TRUE(copied >= 0 && copied <= kProductRecordSize);
        // The name field is 64 bytes including its length byte, so no read name may give more than
        // 63 characters, whatever its length byte says.
        ASSERT_LE(PStrText(record.name).size(), 63u);
    }
    // The e-mail text must come out even from an empty or partly read catalogue.
    ASSERT_FALSE(BuildEmailText(1702648800, order, header, &list).empty());
}

// The tool either dumps the file or names it, the offset and the fault.
void ExpectDumpOrClearError(const ToolRun& run, const std::filesystem::path& path,
                            const DamagedFile& file) {
    SCOPED_TRACE(file.what);
    // Exit status 0 is accepted only with output that starts with "{"; any other status must be 1
    // with nothing on standard output.
    if (run.status == 0) {
        EXPECT_EQ(run.out.rfind("{", 0), 0u) << run.out;
        return;
    }
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    // Warnings may come first; every line names the file, and at least one
    // error names the offset.
    const std::string prefix = "zelvo-catalog: " + path.string() + ": ";
    std::istringstream lines(run.err);
    bool errorAtOffset = false;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        // rfind at position 0 tests a prefix: true only when the line begins with the file prefix
        // followed by "offset ".
        errorAtOffset |= line.rfind(prefix + "offset ", 0) == 0;
    }
    EXPECT_TRUE(errorAtOffset) << run.err;
}

TEST_P(DamagedCatalogFile, LoadsWithinWhatIsThereAndTheToolSaysWhatIsWrong) {
    const Bytes valid = ReadFileBytes(ZELVO_SAMPLE_CATALOG);
    ASSERT_GT(valid.size(), 1000u);
    const DamagedFiles files = GetParam().damage(valid);
    ScratchDir dir;
    std::vector<std::filesystem::path> paths;
    std::vector<const DamagedFile*> toolFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Each damaged copy gets its own numbered file, so the tool runs later can still reach
        // every one.
        const auto path = dir / ("damaged-" + std::to_string(i) + ".data");
        WriteFileBytes(path, files[i].bytes);
        LoadAsTheProgramDoes(path, files[i]);
        // An ASSERT inside LoadAsTheProgramDoes only leaves that helper, so the test checks for a
        // fatal failure itself and stops at the first broken file.
        if (HasFatalFailure())
            return;
        // Only files marked forTool go through the tool; the rest are checked in-process only.
        if (files[i].forTool) {
            paths.push_back(path);
            toolFiles.push_back(&files[i]);
        }
    }
    // All marked files go to the tool in one call to RunOnEach, and runs[i] belongs to paths[i]
    // and toolFiles[i].
    const std::vector<ToolRun> runs = RunOnEach(kCatalogTool + " dump", paths, dir.Path());
    for (std::size_t i = 0; i < paths.size(); ++i)
        ExpectDumpOrClearError(runs[i], paths[i], *toolFiles[i]);
    // Writes into the test report how many files were loaded and how many went to the tool.
    RecordProperty("damaged_files", static_cast<int>(files.size()));
    RecordProperty("tool_runs", static_cast<int>(paths.size()));
}

// Each damage family becomes its own test, named after CatalogDamage::name.
INSTANTIATE_TEST_SUITE_P(Harden, DamagedCatalogFile,
                         testing::Values(CatalogDamage{"EveryTruncation", Truncations},
                                         CatalogDamage{"LengthWords", LengthWords},
                                         CatalogDamage{"OffsetsAndOffsetsBeyondTheBlock", Offsets},
                                         CatalogDamage{"LengthBytes", LengthBytes},
                                         CatalogDamage{"EmptyFile", EmptyFile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedCatalogFile, AFolderInTheFilesPlace) {
    // A folder bearing the catalogue's name must load nothing. The loader returns false, the list
    // and the version stay empty, and the tool exits 1 with exactly one line naming the folder.
    ScratchDir dir;
    const auto folder = dir / kCatalogFileName;
    std::filesystem::create_directory(folder);
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string version;
    EXPECT_FALSE(LoadCatalogFile(folder, header, list, version));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(version, "");
    const ToolRun run = RunOnEach(kCatalogTool + " dump", {folder}, dir.Path()).front();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zelvo-catalog: " + folder.string() + ": is a folder, not a file\n");
}

// --- the preferences file ----------------------------------------------------------

Bytes FormBytes(const FormData& form) {
    // The record's raw bytes, padding included, for byte-exact comparison with what the loader
    // wrote.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&form);
    return Bytes(bytes, bytes + sizeof(form));
}

TEST(DamagedPreferencesFile, EveryTruncationLoadsTheBytesThatAreThere) {
    const Bytes valid = SavedFileBytes(1);
    ScratchDir dir;
    const auto path = dir / kPreferencesFileName;
    // Files of every length cut from the saved form 1 file are tried in turn, all under the same
    // preferences file name.
    for (const DamagedFile& file : EveryTruncation(valid, 0, 0)) {
        WriteFileBytes(path, file.bytes);
        FormData form;
        // Filling the form with 0xEE shows exactly which bytes the loader replaced.
        std::memset(&form, 0xEE, sizeof(form));
        const std::size_t replaced = LoadPreferencesFile(path, form);
        // The first 4 bytes are the magic and the rest belongs to the record in order. A file cut
        // to 10 bytes must replace exactly the first 6 record bytes and leave the others at 0xEE,
        // while a cut below 4 bytes replaces nothing.
        const std::size_t expected = file.bytes.size() < 4 ? 0 : file.bytes.size() - 4;
        ASSERT_EQ(replaced, expected) << file.what;
        Bytes wanted(sizeof(FormData), 0xEE);
        // wanted is the valid file's first expected record bytes followed by 0xEE.
        std::copy(valid.begin() + 4, valid.begin() + 4 + static_cast<std::ptrdiff_t>(expected),
                  wanted.begin());
        ASSERT_EQ(FormBytes(form), wanted) << file.what;
    }
}

// Offsets of the counted strings in the preferences file, with their widths.
struct TextField {
    const char* name;
    // Position of the field's length byte, counted from the start of FormData, without the file's
    // 4-byte magic.
    std::size_t offset;
    // Width of the field including its length byte, so it holds at most size - 1 characters;
    // country is one byte narrower than the other texts.
    std::size_t size;
};

std::vector<TextField> FormTextFields() {
    std::vector<TextField> fields = {
        {"forename", offsetof(FormData, forename), 256},
        {"name", offsetof(FormData, name), 256},
        {"company", offsetof(FormData, company), 256},
        {"address1", offsetof(FormData, address1), 256},
        {"address2", offsetof(FormData, address2), 256},
        {"zipCode", offsetof(FormData, zipCode), 256},
        {"city", offsetof(FormData, city), 256},
        {"state", offsetof(FormData, state), 256},
        {"country", offsetof(FormData, country), 255},
        {"email", offsetof(FormData, email), 256},
        {"phone", offsetof(FormData, phone), 256},
        {"fax", offsetof(FormData, fax), 256},
        {"comments", offsetof(FormData, comments), 256},
    };
    // The 8 serial fields of 32 bytes lie one after another, as do the 4 card groups; each of the
    // 2 other product lines starts with a 64-byte text.
    for (std::size_t i = 0; i < 8; ++i)
        fields.push_back({"serial", offsetof(FormData, serial) + 32 * i, 32});
    for (std::size_t i = 0; i < 4; ++i)
        fields.push_back({"cardGroup", offsetof(FormData, cardGroup) + 32 * i, 32});
    for (std::size_t i = 0; i < 2; ++i)
        fields.push_back(
            {"otherText", offsetof(FormData, other) + sizeof(OtherProductLine) * i, 64});
    return fields;
}

// A form of an order and one of a registration, each text a full field.
Bytes FullPreferencesFile(bool registration) {
    // Value-initialised, so every byte not set below is zero.
    FormData form{};
    form.isRegistration = registration ? 1 : 0;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&form);
    // Every text is filled with size - 1 'x' characters, the most its length byte allows, so each
    // damaged length byte later points beyond a full field.
    for (const TextField& field : FormTextFields())
        SetPStr(bytes + field.offset, std::string(field.size - 1, 'x'),
                static_cast<int>(field.size - 1));
    // All 8 order lines point at products 1 to 8 with quantity 2.
    for (int line = 0; line < 8; ++line) {
        form.productIndex[line] = line + 1;
        form.quantity[line] = 2;
    }
    // The file is the 4-byte preferences magic followed by the raw record.
    Bytes file(kPreferencesMagic, kPreferencesMagic + 4);
    const Bytes record = FormBytes(form);
    file.insert(file.end(), record.begin(), record.end());
    return file;
}

TEST(DamagedPreferencesFile, ALengthByteBeyondItsFieldStaysInsideIt) {
    const Bytes catalog = ReadFileBytes(ZELVO_SAMPLE_CATALOG);
    ScratchDir dir;
    const auto catalogPath = dir / kCatalogFileName;
    WriteFileBytes(catalogPath, catalog);
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string version;
    // The sample catalogue must load, since every e-mail below is built against it.
    ASSERT_TRUE(LoadCatalogFile(catalogPath, header, list, version));

    DamagedFiles files;
    // Each text field's length byte is damaged in both an order form and a registration form.
    for (const bool registration : {false, true}) {
        const Bytes valid = FullPreferencesFile(registration);
        for (const TextField& field : FormTextFields())
            AddDamagedLengthByte(valid, 4 + field.offset, field.size, field.name, files);
    }
    std::vector<std::filesystem::path> paths;
    std::vector<const DamagedFile*> toolFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].what);
        const auto path = dir / ("damaged-" + std::to_string(i) + ".prefs");
        WriteFileBytes(path, files[i].bytes);
        // zelvo-mail gets each field's all-ones length byte.
        if (files[i].what.find("length byte 255") != std::string::npos) {
            paths.push_back(path);
            toolFiles.push_back(&files[i]);
        }
        FormData form{};
        // The whole record must load despite the damaged length byte.
        ASSERT_EQ(LoadPreferencesFile(path, form), sizeof(FormData));
        // The e-mail text carries each text cut to its field, and the
        // vendor's decoder reads the order back.
        const std::string text = BuildEmailText(1702648800, form, header, &list);
        std::ostringstream out;
        std::ostringstream errors;
        // Default options; exactly one block must decode and none may fail, with the decoder's
        // errors shown otherwise.
        const DecodeTally tally = DecodeInput("mail", text, DecodeOptions{}, out, errors);
        ASSERT_EQ(tally.decoded, 1) << errors.str();
        ASSERT_EQ(tally.failed, 0) << errors.str();
    }
    // zelvo-mail builds the same text from each file.
    const std::vector<ToolRun> runs = RunOnEach(kMailTool + " --time 1702648800 --catalog " +
                                                    ShellQuoted(catalogPath.string()) + " --prefs",
                                                paths, dir.Path());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Each run must exit 0, and its output must hold the order block's opening marker.
        EXPECT_EQ(runs[i].status, 0) << toolFiles[i]->what << ": " << runs[i].err;
        EXPECT_NE(runs[i].out.find("{#ZVQ#}"), std::string::npos) << toolFiles[i]->what;
    }
    RecordProperty("damaged_files", static_cast<int>(files.size()));
}

TEST(DamagedPreferencesFile, AFolderOrAnEmptyFileInTheFilesPlaceLoadsNothing) {
    ScratchDir dir;
    const auto folder = dir / "folder.prefs";
    std::filesystem::create_directory(folder);
    const auto empty = dir / "empty.prefs";
    WriteFileBytes(empty, {});
    const auto catalogPath = dir / kCatalogFileName;
    WriteFileBytes(catalogPath, ReadFileBytes(ZELVO_SAMPLE_CATALOG));
    // Both a folder and an empty file must report 0 bytes replaced and leave every byte of the
    // 0xEE form as it was.
    for (const auto& path : {folder, empty}) {
        FormData form;
        std::memset(&form, 0xEE, sizeof(form));
        EXPECT_EQ(LoadPreferencesFile(path, form), 0u) << path;
        EXPECT_EQ(FormBytes(form), Bytes(sizeof(FormData), 0xEE)) << path;
    }
    const std::vector<ToolRun> runs =
        RunOnEach(kMailTool + " --catalog " + ShellQuoted(catalogPath.string()) + " --prefs",
                  {folder, empty}, dir.Path());
    // The folder's message is checked whole; for the empty file only the start of the message is
    // fixed.
    EXPECT_EQ(runs[0].status, 1);
    EXPECT_EQ(runs[0].err, "zelvo-mail: " + folder.string() + ": is a folder, not a file\n");
    EXPECT_EQ(runs[1].status, 1);
    EXPECT_EQ(runs[1].err.rfind("zelvo-mail: " + empty.string() + ": not a preferences file", 0),
              0u)
        << runs[1].err;
}

// --- mails -------------------------------------------------------------------------

using Decoded = DecodedText;

Decoded Decode(const std::string& text) {
    // The input name "mail" appears in the decoder's messages, as the truncation test expects
    // "zelvo-decode: mail:".
    return DecodeText("mail", text);
}

std::string SampleMail() {
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string version;
    CMemoryStream catalog(ReadFileBytes(ZELVO_SAMPLE_CATALOG));
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(LoadCatalog(catalog, header, list, version));
    FormData form = SavedForm(0);
    // Saved form 0 becomes an order for three of product index 2.
    form.isRegistration = 0;
    form.productIndex[0] = 2;
    form.quantity[0] = 3;
    return BuildEmailText(1702648800, form, header, &list);
}

TEST(DamagedMail, EveryTruncationGivesTheOrderOrSaysWhichBlockFailed) {
    const std::string mail = SampleMail();
    const Decoded whole = Decode(mail);
    ASSERT_EQ(whole.tally.decoded, 1) << whole.errors;
    // A character offset, not a line number. Cuts shorter than this plus the 7 characters of
    // "{#ZVQ#}" do not even hold the whole marker and must yield no block.
    const std::size_t blockLine = mail.find("{#ZVQ#}");
    // Every prefix of the mail, from empty to one character short of whole, is decoded.
    for (std::size_t length = 0; length < mail.size(); ++length) {
        const Decoded cut = Decode(mail.substr(0, length));
        // A cut may find at most the single block the mail holds.
        ASSERT_LE(cut.tally.decoded + cut.tally.failed, 1) << "cut to " << length;
        if (length < blockLine + 7) {
            ASSERT_EQ(cut.tally.decoded + cut.tally.failed, 0) << "cut to " << length;
        } else if (cut.tally.failed == 1) {
            // A failed block must be reported with the line where it starts.
            ASSERT_NE(cut.errors.find("zelvo-decode: mail: block at line "), std::string::npos)
                << "cut to " << length << ": " << cut.errors;
        } else {
            // Only the closing line's own line end may be missing.
            ASSERT_EQ(cut.out, whole.out) << "cut to " << length;
        }
    }
    RecordProperty("damaged_mails", static_cast<int>(mail.size()));
}

TEST(DamagedMail, ALetterChangedAnywhereNeverGivesADifferentOrder) {
    const std::string mail = SampleMail();
    const Decoded whole = Decode(mail);
    // Changes start 9 characters past the start of the block marker and stop before the last
    // "*******>>".
    const std::size_t first = mail.find("{#ZVQ#}") + 9;
    const std::size_t end = mail.rfind("*******>>"); // the note line quotes it too
    int tried = 0;
    for (std::size_t at = first; at < end; ++at) {
        // Only letters A to P are changed, each moved on 1 and 8 places within those 16 letters,
        // so 'P' + 1 becomes 'A' and 'C' + 8 becomes 'K'.
        if (mail[at] < 'A' || mail[at] > 'P')
            continue;
        for (const int step : {1, 8}) {
            std::string changed = mail;
            changed[at] = static_cast<char>('A' + (mail[at] - 'A' + step) % 16);
            const Decoded decoded = Decode(changed);
            ++tried;
            // Each changed mail must still give exactly one block, either rejected or decoding to
            // the same order as the untouched mail; a different order passing as valid fails here.
            ASSERT_EQ(decoded.tally.decoded + decoded.tally.failed, 1) << "letter " << at;
            if (decoded.tally.decoded == 1) {
                ASSERT_EQ(decoded.out, whole.out) << "letter " << at << " changed the order";
            }
        }
    }
    // Two changes are tried for each letter.
    RecordProperty("damaged_mails", tried);
}

TEST(DamagedMail, TheDecoderNamesAFolderAnEmptyFileOrBytesWithoutAnOrder) {
    ScratchDir dir;
    const auto folder = dir / "folder.eml";
    std::filesystem::create_directory(folder);
    const auto empty = dir / "empty.eml";
    WriteFileBytes(empty, {});
    const auto noise = dir / "noise.eml";
    // 3000 bytes from a linear congruential generator with a fixed seed, keeping the top byte of
    // each state, so the noise is the same on every run.
    Bytes bytes(3000);
    std::uint32_t seed = 7;
    for (auto& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    WriteFileBytes(noise, bytes);
    const std::vector<ToolRun> runs = RunOnEach(kDecodeTool, {folder, empty, noise}, dir.Path());
    // The summary every run ends with when nothing was decoded; the read count follows it.
    const std::string nothing = "zelvo-decode: 0 orders, 0 registrations, 0 duplicates, 0 suspect "
                                "records, 0 failed blocks, ";
    // A folder cannot be read: the exit status is 1, and the summary says 0 of 1 input read.
    EXPECT_EQ(runs[0].status, 1);
    EXPECT_EQ(runs[0].err, "zelvo-decode: " + folder.string() +
                               ": cannot be read (a folder, not a file or a Maildir)\n" + nothing +
                               "0 of 1 input read\n");
    // The empty file and the noise are read but hold nothing: no output, and the summary says 1
    // input read; their exit status is not checked here.
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].out, "");
        EXPECT_EQ(runs[i].err, "zelvo-decode: " + (i == 1 ? empty : noise).string() +
                                   ": no order or registration found\n" + nothing +
                                   "1 input read\n");
    }
}

} // namespace
