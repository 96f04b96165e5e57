// The three tools' command lines, held to one style: what each set of
// arguments gives as exit status, standard error and standard output.

#include "app/byte_stream.h"
#include "app/preferences_file.h"
#include "support/decode_fixtures.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The three executable paths come from macros defined at build time, and each table row below
// names one of them as its program.
constexpr const char* kCatalog = ZELVO_CATALOG_EXE;
constexpr const char* kDecode = ZELVO_DECODE_EXE;
constexpr const char* kMail = ZELVO_MAIL_EXE;

// One row of the table: which tool to run, with what arguments and standard input, and what its
// exit status, standard error and standard output must then show.
struct CliCase {
    const char* name;
    const char* program;
    const char* arguments; // a word "@name" is that file in the test's folder
    const char* input;     // the file in the test's folder read as standard input, or ""
    // In the table, 0 is success, 2 goes with usage errors, 1 with inputs that cannot be opened or
    // parsed, and 3 with output that cannot be written.
    int status;
    const char* errStart;   // standard error starts with this; "" for nothing printed
    // An empty errHas matches any error text, since find of an empty string returns 0.
    const char* errHas;     // ... and holds this
    const char* errLacks;   // ... but not this
    const char* outHas;     // standard output holds this; "" for nothing printed
    // Defaults to false, so rows that leave it out run everywhere; only CatalogOutputOnAFullDevice
    // sets it.
    bool posixOnly = false; // names a device only POSIX systems have
};

// Writing onto a folder fails with the system's own reason.
#ifdef _WIN32
constexpr const char* kOntoAFolder = "folder\": Access"; // "Access is denied."
#else
// The text starts at the closing quote of the path, so the match holds wherever the scratch folder
// lies.
constexpr const char* kOntoAFolder = "folder\": Is a directory";
#endif

// The inputs every case may name: a form, a catalogue and its JSON, a mail.
void WriteFixtures(const ScratchDir& dir) {
    // The form is built in memory from SampleOrder and written raw, so form.prefs holds exactly
    // what WritePreferences produced.
    CMemoryStream prefs;
    ASSERT_TRUE(WritePreferences(prefs, SampleOrder()));
    WriteFileBytes(dir / "form.prefs", prefs.Bytes());
    WriteFileText(dir / "sample.json", ReadFileText(ZELVO_SAMPLE_CATALOG_JSON));
    // catalog.data is made by the catalogue tool itself from sample.json, so every row that reads
    // it also depends on build working; a failing build stops the setup here.
    const ToolRun build = RunTool(kCatalog,
                                  "build " + ShellQuoted(dir / "sample.json") + " -o " +
                                      ShellQuoted(dir / "catalog.data"),
                                  dir.Path());
    ASSERT_EQ(build.status, 0) << build.err;
    WriteFileText(dir / "mail.txt", SampleOrderText());
    // An empty folder, named by the rows that write onto or read from a folder to get the system's
    // own error.
    std::filesystem::create_directory(dir / "folder");
}

// Splits the arguments on blanks and turns each "@name" word into the quoted path of that file in
// the scratch folder; every word gets a leading space, e.g. "dump @absent.data" becomes " dump "
// plus the quoted path, and "" stays "".
std::string Expanded(const std::string& arguments, const ScratchDir& dir) {
    std::istringstream words(arguments);
    std::string expanded;
    for (std::string word; words >> word;)
        expanded += " " + (word[0] == '@' ? ShellQuoted(dir / word.substr(1)) : word);
    return expanded;
}

class ToolCommandLine : public testing::TestWithParam<CliCase> {};

TEST_P(ToolCommandLine, GivesTheStatusAndMessagesOfItsStyle) {
    const CliCase& c = GetParam();
#ifdef _WIN32
    if (c.posixOnly)
        GTEST_SKIP() << "/dev/full: POSIX only";
#endif
    // Each row gets a fresh folder and fresh fixtures, so a row that writes files cannot change
    // what another row sees.
    const ScratchDir dir;
    WriteFixtures(dir);
    // When the row names no input file, an empty path is passed instead of a file in the folder.
    const std::filesystem::path input = *c.input != '\0' ? dir / c.input : std::filesystem::path();
    const ToolRun run = RunTool(c.program, Expanded(c.arguments, dir), dir.Path(), input);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.errStart == '\0') {
        EXPECT_EQ(run.err, "");
    } else {
        // rfind with position 0 can only match at the start, so it returns 0 exactly when err
        // begins with errStart.
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
    }
    EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
    if (*c.errLacks != '\0') {
        EXPECT_EQ(run.err.find(c.errLacks), std::string::npos) << run.err;
    }
    // An empty outHas demands no output at all; the version rows put "\n" in outHas so that the
    // printed line must end right after the version.
    if (*c.outHas == '\0') {
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_NE(run.out.find(c.outHas), std::string::npos) << run.out;
    }
}

const char* const kMailFiles = "--prefs @form.prefs --catalog @catalog.data";

// The generator names each test after its row's name, so every name must be unique and usable as a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolCommandLine,
    testing::Values(
        // --version and --help
        CliCase{"CatalogVersion", kCatalog, "--version", "", 0, "", "", "",
                "zelvo-catalog " ZELVO_VERSION "\n"},
        CliCase{"DecodeVersion", kDecode, "--version", "", 0, "", "", "",
                "zelvo-decode " ZELVO_VERSION "\n"},
        CliCase{"MailVersion", kMail, "--version", "", 0, "", "", "",
                "zelvo-mail " ZELVO_VERSION "\n"},
        CliCase{"CatalogHelp", kCatalog, "--help", "", 0, "", "", "", "Usage: zelvo-catalog"},
        CliCase{"CatalogBuildHelp", kCatalog, "build --help", "", 0, "", "", "", "--output"},
        CliCase{"DecodeHelp", kDecode, "--help", "", 0, "", "", "", "Usage: zelvo-decode"},
        CliCase{"MailHelp", kMail, "--help", "", 0, "", "", "", "Usage: zelvo-mail"},
        // usage errors
        CliCase{"CatalogUnknownOption", kCatalog, "--frobnicate", "", 2,
                "zelvo-catalog: The following argument was not expected: --frobnicate", "", "", ""},
        CliCase{"CatalogUnknownOptionOfBuild", kCatalog, "build @sample.json --frobnicate", "", 2,
                "zelvo-catalog: The following argument was not expected: --frobnicate", "", "", ""},
        CliCase{"DecodeUnknownOption", kDecode, "--frobnicate @mail.txt", "", 2,
                "zelvo-decode: The following argument was not expected: --frobnicate", "", "", ""},
        CliCase{"MailUnknownOption", kMail, "--frobnicate", "", 2,
                "zelvo-mail: The following argument was not expected: --frobnicate", "", "", ""},
        CliCase{"CatalogWithoutCommand", kCatalog, "", "", 2, "zelvo-catalog: ", "subcommand", "",
                ""},
        CliCase{"CatalogOutputWithoutValue", kCatalog, "build @sample.json -o", "", 2,
                "zelvo-catalog: ", "-o", "", ""},
        CliCase{"MailPrefsWithoutValue", kMail, "--catalog @catalog.data --prefs", "", 2,
                "zelvo-mail: --prefs", "", "", ""},
        CliCase{"MailTimeNotANumber", kMail,
                "--prefs @form.prefs --catalog @catalog.data --time abc", "", 2,
                "zelvo-mail: --time: \"abc\" is not a number", "", "", ""},
        CliCase{"MailTimeHalfANumber", kMail,
                "--prefs @form.prefs --catalog @catalog.data --time 12abc", "", 2,
                "zelvo-mail: --time: \"12abc\" is not a number", "", "", ""},
        CliCase{"MailTimeBeyond32Bits", kMail,
                "--prefs @form.prefs --catalog @catalog.data --time 4294967296", "", 2,
                "zelvo-mail: --time: 4294967296 is out of range", "", "", ""},
        CliCase{"MailTimeBeyond64Bits", kMail,
                "--prefs @form.prefs --catalog @catalog.data --time 99999999999999999999", "", 2,
                "zelvo-mail: --time: 99999999999999999999 is out of range", "", "", ""},
        CliCase{"MailTimeNegative", kMail, "--prefs @form.prefs --catalog @catalog.data --time -1",
                "", 2, "zelvo-mail: --time: -1 is out of range", "", "", ""},
        CliCase{"MailBothFromStandardInput", kMail, "--prefs - --catalog -", "form.prefs", 2,
                "zelvo-mail: --prefs and --catalog cannot both read standard input", "", "", ""},
        // - is standard input or output
        CliCase{"CatalogDumpsStandardInput", kCatalog, "dump -", "catalog.data", 0, "", "", "",
                "\"vendorCode\": \"PVRT\""},
        CliCase{"CatalogNamesStandardInput", kCatalog, "dump -", "sample.json", 1,
                "zelvo-catalog: standard input: offset 0: ", "", "", ""},
        CliCase{"DecodeReadsStandardInput", kDecode, "-", "mail.txt", 0,
                "zelvo-decode: 1 order, 0 registrations, 0 duplicates", "1 input read", "",
                "\"city\":\"Lyon\""},
        CliCase{"MailReadsPrefsFromStandardInput", kMail,
                "--prefs - --catalog @catalog.data --time 1700000000", "form.prefs", 0, "", "", "",
                "{#ZVQ#}"},
        CliCase{"MailReadsCatalogFromStandardInput", kMail,
                "--prefs @form.prefs --catalog - --time 1700000000", "catalog.data", 0, "", "", "",
                "{#ZVQ#}"},
        // the system's own reason
        CliCase{"CatalogOutputOnAFullDevice", kCatalog, "build @sample.json -o /dev/full", "", 3,
                "zelvo-catalog: ", "\"/dev/full\": No space left on device", "", "", true},
        CliCase{"CatalogOutputOnAFileOfTheSystem", kCatalog, "build @sample.json -o /proc/version",
                "", 3, "zelvo-catalog: ", "\"/proc/version\": ", "No such file or directory", ""},
        CliCase{"CatalogOutputInAMissingFolder", kCatalog, "build @sample.json -o @none/c.data", "",
                3, "zelvo-catalog: ", "c.data\": No such file or directory", "", ""},
        CliCase{"CatalogOutputOnAFolder", kCatalog, "build @sample.json -o @folder", "", 3,
                "zelvo-catalog: ", kOntoAFolder, "", ""},
        CliCase{"CatalogMissingInput", kCatalog, "dump @absent.data", "", 1, "zelvo-catalog: ",
                "absent.data: cannot open the file: No such file or directory", "", ""},
        CliCase{"DecodeMissingInput", kDecode, "@absent.txt", "", 1,
                "zelvo-decode: ", "absent.txt: cannot be read: No such file or directory", "", ""},
        CliCase{"MailMissingInput", kMail, "--prefs @absent.prefs --catalog @catalog.data", "", 1,
                "zelvo-mail: ", "absent.prefs: cannot open the file: No such file or directory", "",
                ""},
        CliCase{"MailFolderAsInput", kMail, "--prefs @form.prefs --catalog @folder", "", 1,
                "zelvo-mail: ", "folder: is a folder, not a file", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard input and output carry the catalogue byte for byte, both ways.
TEST(ZelvoCatalog, BuildsAndDumpsThroughStandardStreams) {
    const ScratchDir dir;
    WriteFixtures(dir);
    // "-" on both sides: sample.json arrives on standard input and the catalogue goes to standard
    // output.
    const ToolRun build = RunTool(kCatalog, "build - -o -", dir.Path(), dir / "sample.json");
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(build.err, "");
    // The piped catalogue must equal the one WriteFixtures built through files, byte for byte.
    EXPECT_EQ(build.out, ReadFileText(dir / "catalog.data"));
    // "-" as the output must mean standard output, never a file literally named "-".
    EXPECT_FALSE(std::filesystem::exists(dir / "-"));

    // The first run's output is saved and fed back as standard input, closing the round trip.
    WriteFileText(dir / "piped.data", build.out);
    const ToolRun dump = RunTool(kCatalog, "dump -", dir.Path(), dir / "piped.data");
    ASSERT_EQ(dump.status, 0) << dump.err;
    // Dumping must give back sample.json exactly, so build and dump are inverses on this sample.
    EXPECT_EQ(dump.out, ReadFileText(dir / "sample.json"));
}

// What --version prints is output like any other: checked when written.
struct NamedTool {
    const char* name;
    const char* program;
};

// Runs the same check once for each of the three tools.
class VersionOutput : public testing::TestWithParam<NamedTool> {};

TEST_P(VersionOutput, OnAFullDiskIsExitThreeWithTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "/dev/full: POSIX only";
#endif
    const ScratchDir dir;
    // Standard output is sent to /dev/full, where every write fails with "No space left on
    // device".
    const ToolRun run = RunToolInto(GetParam().program, "--version", ">/dev/full", dir.Path());
    EXPECT_EQ(run.status, 3);
    // The expected prefix is the last component of the program path, so the message must use the
    // executable's own file name.
    const std::string tool = std::filesystem::path(GetParam().program).filename().string();
    // Standard error must be exactly this one line, with nothing else printed.
    EXPECT_EQ(run.err, tool + ": cannot write the output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Tools, VersionOutput,
                         testing::Values(NamedTool{"Catalog", kCatalog},
                                         NamedTool{"Decode", kDecode}, NamedTool{"Mail", kMail}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
