/*
 * Runs the built zelvo-mail, zelvo-decode and catalogue programs as child processes in scratch
 * folders, and checks their standard output, error text and exit status. Input files are made
 * in-process: a preferences file from a FormData through WritePreferences, and a catalogue from
 * kProducts through WriteCatalog. zelvo-mail turns them into mail text, and zelvo-decode reads
 * that text back as JSON or CSV, so a round trip can be compared field by field. Other tests cover
 * Maildir and mbox input, duplicates, the summary line, exit statuses 0 to 3, a full disk, a
 * closed pipe and escaping of control characters.
 */
#include "app/byte_stream.h"
#include "app/cp1252.h"
#include "app/preferences_file.h"
#include "common/printable.h"
#include "decode/order_csv.h"
#include "dialogs/rules/money.h"
#include "support/decode_fixtures.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Replaces every occurrence and resumes after the inserted text, so a replacement that contains
// from is not replaced again; with "\r\n" to "\n> ", "a\r\nb" becomes "a\n> b".
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

const std::vector<ProductRecord> kProducts = {
    MakeProduct(101, 2900, false, "Agenda"), MakeProduct(0xFEDCBA98, 1999, false, "Carnet"),
    MakeProduct(900, 11900, true, "Coffret"), MakeProduct(302, 2490, false, "Mise \xE0 jour")};

// ASSERT_TRUE returns only from this helper, so a failed serialisation skips writing the file and
// marks the test failed while the caller goes on.
void WritePrefs(const std::filesystem::path& path, const FormData& form) {
    CMemoryStream stream;
    ASSERT_TRUE(WritePreferences(stream, form));
    WriteFileText(path, std::string(stream.Bytes().begin(), stream.Bytes().end()));
}

// The catalogue is SampleHeader followed by every kProducts row, in vector order.
void WriteCatalogFile(const std::filesystem::path& path) {
    CMemoryStream stream;
    ASSERT_TRUE(WriteCatalog(stream, SampleHeader(), kProducts.data(), kProducts.size()));
    WriteFileText(path, std::string(stream.Bytes().begin(), stream.Bytes().end()));
}

// Every field the payload carries, filled with something recognisable.
FormData EveryField(bool registration) {
    // Value-initialisation zeroes every byte, so any field not set below is written as zeros.
    FormData form{};
    form.customerRef = -77;
    // Language and mode both differ between the two modes, so each value is seen to survive the
    // round trip.
    form.language = registration ? 0 : 1;
    form.isRegistration = registration ? 1 : 0;
    const char* const texts[] = {
        "Zo\xE9",        "Dupr\xE9",        "Caf\xE9 & Co",   "1 place Bellecour",
        "B\xE2timent B", "69002",           "Lyon",           "Rh\xF4ne",
        "France",        "zoe@example.com", "+33 4 00 00 00", "+33 4 11 11 11"};
    std::uint8_t* const fields[] = {form.forename, form.name,    form.company, form.address1,
                                    form.address2, form.zipCode, form.city,    form.state,
                                    form.country,  form.email,   form.phone,   form.fax};
    // Index 8 is country, the only field stored with a limit of 254 rather than 255; ExpectAddress
    // matches it by reading country with a size of 255 instead of 256.
    for (int i = 0; i < 12; ++i)
        SetPStr(fields[i], texts[i], i == 8 ? 254 : 255);
    for (int i = 0; i < 5; ++i) {
        form.productIndex[i] = 1 + i % 4;
        form.quantity[i] = static_cast<std::uint32_t>(10 * i + 1);
        // Serials and card groups are stored with a limit of 31 and read back with a size of 32.
        SetPStr(form.serial[i], "SN-" + std::to_string(i) + "-\xE9", 31);
    }
    for (int i = 0; i < 4; ++i)
        SetPStr(form.cardGroup[i], std::to_string(4970 + i), 31);
    form.expiryMonth = 6;
    form.expiryYear = 27;
    SetPStr(form.other[0].otherText, "Formation \xE0 Lyon", 63);
    StoreBigEndian(form.other[0].otherAmount, 45050);
    SetPStr(form.other[1].otherText, "Remise", 63);
    // The negative amount goes in as its 32-bit two's-complement pattern; ExpectEveryField expects
    // -1000 back, so the decoder must read the field as signed.
    StoreBigEndian(form.other[1].otherAmount, static_cast<std::uint32_t>(-1000));
    return form;
}

// Expected JSON text for a field: the text PStrText reads from the size-byte field, converted from
// CP1252 to UTF-8.
std::string Utf8(const std::uint8_t* field, std::size_t size) {
    return Cp1252ToUtf8(PStrText(field, size));
}

void ExpectAddress(const Json& address, const FormData& form) {
    EXPECT_EQ(address["forename"], Utf8(form.forename, 256));
    EXPECT_EQ(address["name"], Utf8(form.name, 256));
    EXPECT_EQ(address["company"], Utf8(form.company, 256));
    EXPECT_EQ(address["address1"], Utf8(form.address1, 256));
    EXPECT_EQ(address["address2"], Utf8(form.address2, 256));
    EXPECT_EQ(address["zipCode"], Utf8(form.zipCode, 256));
    EXPECT_EQ(address["city"], Utf8(form.city, 256));
    EXPECT_EQ(address["state"], Utf8(form.state, 256));
    EXPECT_EQ(address["country"], Utf8(form.country, 255));
    EXPECT_EQ(address["email"], Utf8(form.email, 256));
    EXPECT_EQ(address["phone"], Utf8(form.phone, 256));
    EXPECT_EQ(address["fax"], Utf8(form.fax, 256));
}

// Product id and unit price come from the catalogue row that the line's productIndex names. A
// plain order must not carry a serial key at all.
void ExpectLines(const Json& lines, const FormData& form, bool registration) {
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Json& line = lines[i];
        const ProductRecord& product = kProducts[form.productIndex[i] - 1];
        EXPECT_EQ(line["line"], i + 1);
        EXPECT_EQ(line["productId"], ProductId(product));
        EXPECT_EQ(line["unitPrice"], UnitPrice(product));
        EXPECT_EQ(line["quantity"], form.quantity[i]);
        if (registration)
            EXPECT_EQ(line["serial"], Utf8(form.serial[i], 32));
        else
            EXPECT_FALSE(line.contains("serial"));
    }
}

// Expects the --time value both raw and as UTC text. The catalogue object is compared with fixed
// values, and packageFees with a fixed value.
void ExpectEveryField(const Json& order, const FormData& form) {
    const bool registration = form.isRegistration != 0;
    EXPECT_EQ(order["mode"], registration ? "registration" : "order");
    EXPECT_EQ(order["timeStamp"], 1700000000);
    EXPECT_EQ(order["time"], "2023-11-14T22:13:20Z");
    EXPECT_EQ(order["catalog"],
              Json::parse(R"({"dataVersion": 12345, "vendorCode": "ABCD", "auxWord": 41394,
                              "currency": "EUR", "fees": 71536, "auxLong1": 3250766788,
                              "auxLong2": 3520254932})"));
    EXPECT_EQ(order["customerRef"], form.customerRef);
    EXPECT_EQ(order["language"], form.language);
    ExpectAddress(order["address"], form);
    ExpectLines(order["lines"], form, registration);
    EXPECT_EQ(order["packageFees"], 0x1770);
    if (registration) {
        EXPECT_FALSE(order.contains("cardGroups"));
    } else {
        EXPECT_EQ(order["cardGroups"], Json::parse(R"(["4970", "4971", "4972", "4973"])"));
    }
    // The form stores the expiry month zero-based and the year as two digits, so 6 and 27 are
    // expected as 7 and 2027.
    EXPECT_EQ(order["expiryMonth"], form.expiryMonth + 1);
    EXPECT_EQ(order["expiryYear"], form.expiryYear + 2000);
    EXPECT_EQ(order["otherLines"], Json::parse(R"([{"text": "Formation à Lyon", "amount": 45050},
                              {"text": "Remise", "amount": -1000}])"));
}

// zelvo-mail's text for the form, with the test catalogue; both files are
// left in the folder (form.prefs, catalog.data) for the tools that follow.
ToolRun ZelvoMailOf(const FormData& form, const ScratchDir& dir) {
    WritePrefs(dir / "form.prefs", form);
    WriteCatalogFile(dir / "catalog.data");
    // --time fixes the clock, so the decoded timeStamp is always 1700000000 and the outputs can be
    // compared exactly.
    return RunTool(ZELVO_MAIL_EXE,
                   "--prefs " + ShellQuoted(dir / "form.prefs") + " --catalog " +
                       ShellQuoted(dir / "catalog.data") + " --time 1700000000",
                   dir.Path());
}

class MailToDecode : public testing::TestWithParam<bool> {};

// Runs once per mode: false for an order, true for a registration.
TEST_P(MailToDecode, GivesBackEveryFieldOfTheForm) {
    const ScratchDir dir;
    const FormData form = EveryField(GetParam());
    const ToolRun mail = ZelvoMailOf(form, dir);
    ASSERT_EQ(mail.status, 0) << mail.err;
    // The block marker must stand on a line of its own, framed by CR LF.
    EXPECT_NE(mail.out.find("\r\n{#ZVQ#}\r\n"), std::string::npos);
    WriteFileText(dir / "mail.txt", mail.out);

    const ToolRun decode = RunTool(ZELVO_DECODE_EXE, ShellQuoted(dir / "mail.txt"), dir.Path());
    ASSERT_EQ(decode.status, 0) << decode.err;
    const Json order = Json::parse(decode.out);
    EXPECT_EQ(order["source"]["line"], 12); // after 6 readable lines and 5 product names
    ExpectEveryField(order, form);
}

INSTANTIATE_TEST_SUITE_P(Modes, MailToDecode, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Registration" : "Order"; });

// Checks exact bytes: the first line, the UTF-8 form of a non-ASCII product name from the
// catalogue, and the final marker line.
TEST(ZelvoMail, WritesUtf8WithCrLf) {
    const ScratchDir dir;
    const ToolRun mail = ZelvoMailOf(EveryField(false), dir);
    ASSERT_EQ(mail.status, 0);
    EXPECT_EQ(mail.out.rfind("Merci pour votre commande/enregistrement.\r\n", 0), 0u);
    EXPECT_NE(mail.out.find("\") \xC3\xA0  \"orders@example.com\"\r\n"), std::string::npos);
    EXPECT_NE(mail.out.find("\r\nMise \xC3\xA0 jour\r\n"), std::string::npos);
    // The last 11 bytes are the nine-character end marker followed by CR LF.
    EXPECT_EQ(mail.out.substr(mail.out.size() - 11), "*******>>\r\n");
}

// Standard streams carry bytes: no CR added before the text's own CR LF on
// the way out, and on the way in a Ctrl-Z (0x1A, the end of a text stream on
// Windows) is a byte like any other.
TEST(ToolStreams, CarryBytesUnchangedBothWays) {
    const ScratchDir dir;
    const FormData form = EveryField(false);
    const ToolRun mail = ZelvoMailOf(form, dir);
    ASSERT_EQ(mail.status, 0) << mail.err;
    // No doubled CR, and every LF preceded by CR; a stdout in text mode on Windows would have
    // written each CR LF as CR CR LF.
    EXPECT_EQ(mail.out.find("\r\r"), std::string::npos);
    for (std::size_t at = mail.out.find('\n'); at != std::string::npos;
         at = mail.out.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && mail.out[at - 1] == '\r') << "a bare LF at byte " << at;

    // The extra header line moves the block down by one, so the source line becomes 13 instead of
    // the 12 seen in the round-trip test.
    WriteFileText(dir / "mail.txt", "X-Note: \x1A\r\n" + mail.out);
    // "-" names standard input, and the file given as the last argument is fed to it, as in the
    // piped run below.
    const ToolRun decode = RunTool(ZELVO_DECODE_EXE, "-", dir.Path(), dir / "mail.txt");
    ASSERT_EQ(decode.status, 0) << decode.err;
    const Json order = Json::parse(decode.out);
    EXPECT_EQ(order["source"]["line"], 13);
    ExpectEveryField(order, form);
}

// A missing file is reported with the system's reason, and a file not in catalogue format is
// refused before anything is written to standard output.
TEST(ZelvoMail, RefusesMissingAndForeignFiles) {
    const ScratchDir dir;
    WritePrefs(dir / "form.prefs", EveryField(false));
    WriteCatalogFile(dir / "catalog.data");
    WriteFileText(dir / "foreign", "OLD1 and more bytes");
    const auto run = [&](const std::string& prefs, const std::string& catalog) {
        return RunTool(ZELVO_MAIL_EXE,
                       "--prefs " + ShellQuoted(dir / prefs) + " --catalog " +
                           ShellQuoted(dir / catalog),
                       dir.Path());
    };
    ToolRun missing = run("none.prefs", "catalog.data");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("none.prefs: cannot open the file: No such file or directory"),
              std::string::npos);
    ToolRun foreign = run("form.prefs", "foreign");
    EXPECT_NE(foreign.status, 0);
    EXPECT_NE(foreign.err.find("foreign: not a catalogue file"), std::string::npos);
    EXPECT_EQ(foreign.out, "");
}

TEST(ZelvoDecode, ReadsStandardInputAndSeveralFiles) {
    const ScratchDir dir;
    WriteFileText(dir / "a.txt", SampleOrderText());
    // The same order quoted as in a reply: each line is prefixed with "> " and line ends become LF
    // only, yet it must still decode.
    WriteFileText(dir / "b.txt", "> " + Replace(SampleOrderText(), "\r\n", "\n> "));
    // With no arguments, decode reads standard input and reports its input as "-".
    const ToolRun piped = RunTool(ZELVO_DECODE_EXE, "", dir.Path(), dir / "a.txt");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(Json::parse(piped.out)["source"]["input"], "-");
    const ToolRun both =
        RunTool(ZELVO_DECODE_EXE, ShellQuoted(dir / "a.txt") + " " + ShellQuoted(dir / "b.txt"),
                dir.Path());
    EXPECT_EQ(both.status, 0) << both.err;
    // Several inputs give one JSON object per line, in input order.
    std::istringstream lines(both.out);
    std::vector<Json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(Json::parse(line));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["address"]["city"], "Lyon");
    // The same order in the second file is known again.
    EXPECT_EQ(objects[1]["duplicateOf"]["input"], (dir / "a.txt").string());
    EXPECT_EQ(objects[1]["source"]["input"], (dir / "b.txt").string());
}

TEST(ZelvoDecode, FailsWhenABlockFailsButPrintsTheOthers) {
    const ScratchDir dir;
    std::string damaged = SampleOrderText();
    // Removing 4 bytes that start 10 bytes before the end marker damages only the second copy,
    // which then fails as truncated.
    damaged.erase(damaged.rfind("*******>>") - 10, 4);
    const std::string good = SampleOrderText();
    WriteFileText(dir / "mails.txt", good + damaged);
    // The error names the damaged block by its line in mails.txt: the CR LF count of the first
    // copy plus 9.
    std::size_t goodLines = 0;
    for (std::size_t at = 0; (at = good.find("\r\n", at)) != std::string::npos; at += 2)
        ++goodLines;
    const std::string where = "mails.txt: block at line " + std::to_string(goodLines + 9) + ": ";
    const ToolRun run = RunTool(
        ZELVO_DECODE_EXE, ShellQuoted(dir / "mails.txt") + " " + ShellQuoted(dir / "missing.txt"),
        dir.Path());
    // The status is non-zero, yet the good block is still printed and the missing second file is
    // still reported.
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(Json::parse(run.out)["mode"], "order");
    EXPECT_NE(run.err.find(where + "truncated"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("missing.txt: cannot be read"), std::string::npos) << run.err;
}

// A Subject header and a blank line, then the order text at the given clock. Different clocks keep
// otherwise identical forms from counting as duplicates.
std::string MailOf(const FormData& form, std::uint32_t clock, const std::string& subject) {
    const auto catalog = SampleCatalog();
    return "Subject: " + subject + "\r\n\r\n" +
           BuildEmailText(clock, form, SampleHeader(), catalog.get());
}

std::vector<Json> JsonLines(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(Json::parse(line));
    return objects;
}

// cur is read before new, files within a folder are read in name order, and tmp and dot files are
// skipped, so only 3 of the 5 files give records. The message number counts from 1 across the
// whole Maildir.
TEST(ZelvoDecode, ReadsAMaildirCurThenNewEachByFileName) {
    const ScratchDir dir;
    const auto maildir = dir / "Maildir";
    for (const char* sub : {"cur", "new", "tmp"})
        std::filesystem::create_directories(maildir / sub);
    const FormData form = SampleOrder();
    WriteFileText(maildir / "new/1700000001.M1.host", MailOf(form, kOrderClock + 3, "new"));
    WriteFileText(maildir / "cur/1700000009.M9.host:2,S", MailOf(form, kOrderClock + 2, "later"));
    WriteFileText(maildir / "cur/1700000002.M2.host:2,S", MailOf(form, kOrderClock + 1, "earlier"));
    WriteFileText(maildir / "cur/.hidden", MailOf(form, kOrderClock + 9, "hidden"));
    WriteFileText(maildir / "tmp/1700000003.M3.host", MailOf(form, kOrderClock + 8, "unfinished"));

    const ToolRun run = RunTool(ZELVO_DECODE_EXE, ShellQuoted(maildir), dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<Json> records = JsonLines(run.out);
    ASSERT_EQ(records.size(), 3u) << run.out;
    const char* const files[] = {"cur/1700000002.M2.host:2,S", "cur/1700000009.M9.host:2,S",
                                 "new/1700000001.M1.host"};
    const char* const subjects[] = {"earlier", "later", "new"};
    for (int i = 0; i < 3; ++i) {
        const Json& source = records[i]["source"];
        EXPECT_EQ(source["input"], maildir.string());
        EXPECT_EQ(source["message"], i + 1);
        EXPECT_EQ(source["file"], files[i]);
        EXPECT_EQ(source["subject"], subjects[i]);
    }
}

// A folder holding only cur is not taken as a Maildir (the test above creates cur, new and tmp);
// decode exits 1 and prints nothing.
TEST(ZelvoDecode, AFolderThatIsNoMaildirIsRefused) {
    const ScratchDir dir;
    std::filesystem::create_directories(dir / "mails/cur");
    WriteFileText(dir / "mails/cur/1", SampleOrderText());
    const ToolRun run = RunTool(ZELVO_DECODE_EXE, ShellQuoted(dir / "mails"), dir.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("zelvo-decode: " + (dir / "mails").string() +
                                ": cannot be read (a folder, not a file or a Maildir)\n",
                            0),
              0u)
        << run.err;
}

// Five mails in one mbox (an order, a registration, a suspect with language 7, a damaged block and
// the first order again) plus one missing input; 4 records are printed and each kind is counted in
// the summary.
TEST(ZelvoDecode, TheSummaryCountsEveryKind) {
    const ScratchDir dir;
    FormData registration = SampleOrder();
    registration.isRegistration = 1;
    SetPStr(registration.serial[0], "SN-1", 31);
    SetPStr(registration.serial[2], "SN-3", 31);
    FormData suspect = SampleOrder();
    suspect.language = 7;
    std::string damaged = MailOf(SampleOrder(), kOrderClock + 3, "damaged");
    // Overwrites a byte 12 past the start of the marker, inside the block, so that block fails to
    // decode.
    damaged[damaged.find("{#ZVQ#}") + 12] = 'Z';
    const std::string order = MailOf(SampleOrder(), kOrderClock, "order");
    std::string mbox;
    for (const std::string& mail : {order, MailOf(registration, kOrderClock + 1, "registration"),
                                    MailOf(suspect, kOrderClock + 2, "suspect"), damaged, order})
        mbox += "From ann@example.com Tue Nov 14 22:15:00 2023\r\n" + mail + "\r\n";
    WriteFileText(dir / "orders.mbox", mbox);

    const ToolRun run =
        RunTool(ZELVO_DECODE_EXE,
                ShellQuoted(dir / "orders.mbox") + " " + ShellQuoted(dir / "missing"), dir.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(JsonLines(run.out).size(), 4u);
    // The search starts before the trailing newline, so it finds the newline that ends the line
    // before, leaving only the summary line.
    const std::string last = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
    EXPECT_EQ(last, "zelvo-decode: 2 orders, 1 registration, 1 duplicate, 1 suspect record, "
                    "1 failed block, 1 of 2 inputs read\n")
        << run.err;
}

// --- exit status and output -------------------------------------------------------

// The three tools, each with what it needs to print something.
struct OutputCase {
    const char* name;
    const char* program;
    std::string (*arguments)(const ScratchDir& dir);
};

// The form and catalogue feed zelvo-mail and the catalogue dump; 300 mails at different clocks
// give decode many lines of output.
void WriteToolInputs(const ScratchDir& dir) {
    WritePrefs(dir / "form.prefs", EveryField(false));
    WriteCatalogFile(dir / "catalog.data");
    // Orders of different times: the same order again would be a short duplicate line.
    const auto catalog = SampleCatalog();
    std::string mails;
    for (std::uint32_t i = 0; i < 300; ++i)
        mails += BuildEmailText(kOrderClock + i, SampleOrder(), SampleHeader(), catalog.get());
    WriteFileText(dir / "mails.txt", mails);
}

const OutputCase kOutputCases[] = {
    {"Decode", ZELVO_DECODE_EXE,
     [](const ScratchDir& dir) { return ShellQuoted(dir / "mails.txt"); }},
    {"CatalogDump", ZELVO_CATALOG_EXE,
     [](const ScratchDir& dir) { return "dump " + ShellQuoted(dir / "catalog.data"); }},
    {"Mail", ZELVO_MAIL_EXE,
     [](const ScratchDir& dir) {
         return "--prefs " + ShellQuoted(dir / "form.prefs") + " --catalog " +
                ShellQuoted(dir / "catalog.data") + " --time 1700000000";
     }},
};

class ToolOutput : public testing::TestWithParam<OutputCase> {};

// Every write to /dev/full fails with no space left; each tool must exit 3 and name itself by its
// executable's stem, followed by the system's reason.
TEST_P(ToolOutput, AFullDiskIsExitThreeWithTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "/dev/full: POSIX only";
#endif
    const ScratchDir dir;
    WriteToolInputs(dir);
    const ToolRun run =
        RunToolInto(GetParam().program, GetParam().arguments(dir), ">/dev/full", dir.Path());
    EXPECT_EQ(run.status, 3) << run.err;
    const std::string tool = std::filesystem::path(GetParam().program).stem().string();
    EXPECT_EQ(run.err, tool + ": cannot write the output: No space left on device\n");
}

// head closes the pipe after one byte; the tool must still end with status 0 and nothing on
// stderr.
TEST_P(ToolOutput, AReaderThatStopsEarlyEndsItQuietly) {
#ifdef _WIN32
    GTEST_SKIP() << "a shell pipeline closed by head: POSIX only";
#endif
    const ScratchDir dir;
    WriteToolInputs(dir);
    const ToolRun run = RunToolInto(GetParam().program, GetParam().arguments(dir),
                                    "| head -c 1 >/dev/null", dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// An unknown option must give status 2, a message beginning with the tool's name, and no output.
TEST_P(ToolOutput, AUsageErrorIsExitTwoNamedByTheTool) {
    const ScratchDir dir;
    const ToolRun run = RunTool(GetParam().program, "--no-such-option", dir.Path());
    EXPECT_EQ(run.status, 2);
    const std::string tool = std::filesystem::path(GetParam().program).stem().string();
    EXPECT_EQ(run.err.rfind(tool + ": ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolOutput, testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- messages are safe to print --------------------------------------------------

struct PrintableCase {
    const char* name;
    std::string text;
    std::string shown;
};

class PrintableMessage : public testing::TestWithParam<PrintableCase> {};

// Control characters, DEL and a C1 control written as two UTF-8 bytes become \x escapes, the last
// one a single escape of its code point; other UTF-8, including a no-break space, is kept.
TEST_P(PrintableMessage, EscapesControlCharacters) {
    EXPECT_EQ(Printable(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableMessage,
    testing::Values(
        PrintableCase{"PlainText", "orders.mbox: message 2", "orders.mbox: message 2"},
        PrintableCase{"Utf8Kept", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
        PrintableCase{"EscapeSequence", "\x1B[2J\x1B]0;owned\x07", "\\x1B[2J\\x1B]0;owned\\x07"},
        PrintableCase{"LineEndsAndTabs", "a\r\nb\tc", "a\\x0D\\x0Ab\\x09c"},
        PrintableCase{"Delete", "a\x7F", "a\\x7F"},
        PrintableCase{"C1ControlAsUtf8",
                      "\xC2\x9B"
                      "31m",
                      "\\x9B"
                      "31m"},
        PrintableCase{"NoBreakSpaceKept", "\xC2\xA0", "\xC2\xA0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file named with an escape sequence is reported escaped. The summary uses plural forms
// for zero counts but "1 input" for one.
TEST(ZelvoDecode, AFileNameWithEscapesIsPrintedEscaped) {
    const ScratchDir dir;
    const std::string name = (dir / "\x1B[2Jorders.mbox").string();
    const ToolRun run = RunTool(ZELVO_DECODE_EXE, ShellQuoted(name), dir.Path());
    EXPECT_EQ(run.status, 1);
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
#ifdef _WIN32
    const std::string reason = "Invalid argument"; // no control characters in Windows names
#else
    const std::string reason = "No such file or directory";
#endif
    EXPECT_EQ(run.err, "zelvo-decode: " + dir.Path().string() + separator +
                           "\\x1B[2Jorders.mbox: cannot be read: " + reason +
                           "\n"
                           "zelvo-decode: 0 orders, 0 registrations, 0 duplicates, 0 suspect "
                           "records, 0 failed blocks, 0 of 1 input read\n");
}

// By default a suspect order is printed with a "suspect" list and status 0; --strict turns it into
// a failure with status 1 and no output.
TEST(ZelvoDecode, StrictFailsASuspectOrderThatIsOtherwisePrinted) {
    const ScratchDir dir;
    FormData form = SampleOrder();
    form.language = 7; // no page offers it; a damaged preferences file might
    const auto catalog = SampleCatalog();
    WriteFileText(dir / "mail.txt",
                  BuildEmailText(kOrderClock, form, SampleHeader(), catalog.get()));
    const ToolRun plain = RunTool(ZELVO_DECODE_EXE, ShellQuoted(dir / "mail.txt"), dir.Path());
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Json::parse(plain.out)["suspect"],
              Json::parse(R"(["language 7 is none the pages offer"])"));
    EXPECT_NE(plain.err.find("printed as suspect: language 7"), std::string::npos) << plain.err;
    const ToolRun strict =
        RunTool(ZELVO_DECODE_EXE, "--strict " + ShellQuoted(dir / "mail.txt"), dir.Path());
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, "");
    EXPECT_NE(strict.err.find("suspect: language 7"), std::string::npos) << strict.err;
}

// The mail as zelvo-mail writes it (UTF-8) read back with the catalogue, as
// JSON and as CSV for the accounts with the card masked.
TEST(ZelvoDecode, PricesWithTheCatalogueAsJsonAndCsv) {
    const ScratchDir dir;
    const ToolRun mail = ZelvoMailOf(EveryField(false), dir);
    ASSERT_EQ(mail.status, 0) << mail.err;
    WriteFileText(dir / "mail.txt", mail.out);
    const std::string catalog = "--catalog " + ShellQuoted(dir / "catalog.data") + " ";

    const ToolRun json =
        RunTool(ZELVO_DECODE_EXE, catalog + ShellQuoted(dir / "mail.txt"), dir.Path());
    ASSERT_EQ(json.status, 0) << json.err;
    // With the catalogue given, no stderr line mentioning "mail's" is expected.
    EXPECT_EQ(json.err.find("mail's"), std::string::npos) << json.err;
    const Json order = Json::parse(json.out);
    ASSERT_TRUE(order.contains("total")) << json.out;
    EXPECT_EQ(order["lines"][0]["name"], "Agenda");

    const ToolRun csv =
        RunTool(ZELVO_DECODE_EXE,
                catalog + "--format csv --mask-card " + ShellQuoted(dir / "mail.txt"), dir.Path());
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind(CsvHeader(true), 0), 0u) << csv.out;
    // Every CSV row after the header must carry the order's total, formatted as an amount between
    // commas. With the card masked, the first card group must not appear anywhere in the CSV.
    const std::string total = "," + FormatAmount(order["total"].get<Hundredths>()) + ",";
    std::istringstream rows(csv.out.substr(CsvHeader(true).size()));
    int count = 0;
    for (std::string row; std::getline(rows, row); ++count)
        EXPECT_NE(row.find(total), std::string::npos) << row;
    EXPECT_GT(count, 1);
    EXPECT_EQ(csv.out.find(order["cardGroups"][0].get<std::string>()), std::string::npos);
}

// A catalogue that is missing or not in catalogue format, and an unknown format, are each refused
// with status 2 before any output.
TEST(ZelvoDecode, RefusesACatalogueOrFormatItCannotUse) {
    const ScratchDir dir;
    WriteFileText(dir / "mail.txt", SampleOrderText());
    WriteFileText(dir / "not.data", "OLD1 and more");
    const std::string mail = " " + ShellQuoted(dir / "mail.txt");
    for (const std::string& arguments :
         {"--catalog " + ShellQuoted(dir / "missing.data") + mail,
          "--catalog " + ShellQuoted(dir / "not.data") + mail, "--format xml" + mail}) {
        const ToolRun run = RunTool(ZELVO_DECODE_EXE, arguments, dir.Path());
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.err.rfind("zelvo-decode: ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
