// zelvo-mail: prints the e-mail text the program builds for a preferences
// file and a catalogue, so the vendor can test a catalogue end to end.

#include "app/byte_stream.h"
#include "app/cp1252.h"
#include "app/form_data.h"
#include "app/preferences_file.h"
#include "common/command_line.h"
#include "common/input_file.h"
#include "common/printable.h"
#include "common/tool_output.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"
#include "store/record_list.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTool = "zelvo-mail";
// The largest 32-bit unsigned value, so a --time that passes the range check keeps its value in
// the cast below.
constexpr std::int64_t kLastClockValue = 0xFFFFFFFF;

// Prints the message prefixed with the tool name, passed through Printable, and returns the
// failure code so callers can return it directly.
int Fail(const std::string& message) {
    std::cerr << Printable(std::string(kTool) + ": " + message) << '\n';
    return kExitFailed;
}

// The whole input as a stream; false with the message printed.
bool ReadInput(const std::string& name, std::vector<std::uint8_t>& bytes) {
    // The message names the input through InputName.
    std::string problem;
    if (ReadWholeInput(name, bytes, problem))
        return true;
    Fail(InputName(name) + ": " + problem);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints the e-mail text that ZELVO On-Line builds for a preferences file and a "
                 "catalogue file (UTF-8, lines ended by CR LF). One of the two files may be -, "
                 "standard input."};
    std::string prefsPath;
    std::string catalogPath;
    std::optional<std::int64_t> time;
    app.add_option("--prefs", prefsPath, "preferences file (\"ZELVO On Line.prefs\")")->required();
    app.add_option("--catalog", catalogPath, "catalogue file (\"ZELVO On Line.data\")")->required();
    app.add_option("--time", time, "clock value in seconds since 1970 (UTC); default: now")
        ->check(WholeNumber(0, kLastClockValue));
    if (const auto status = ParseCommandLine(app, kTool, argc, argv))
        return *status;
    // Standard input can be read only once, so at most one of the two files may come from it.
    if (IsStandardStream(prefsPath) && IsStandardStream(catalogPath)) {
        std::cerr << kTool << ": --prefs and --catalog cannot both read standard input\n"
                  << kTool << ": run with --help for the options\n";
        return kExitUsage;
    }
    PrepareStandardStreams();

    // The program ignores a missing or foreign file; a vendor testing a
    // catalogue wants to hear about it.
    std::vector<std::uint8_t> bytes;
    if (!ReadInput(prefsPath, bytes))
        return kExitFailed;
    FormData form{};
    CMemoryStream prefs(std::move(bytes));
    // A result of 0 is taken to mean the input is no preferences file.
    if (LoadPreferences(prefs, form) == 0)
        return Fail(InputName(prefsPath) + ": not a preferences file (no \"2kLO\" magic)");
    // The same vector receives the catalogue's bytes.
    if (!ReadInput(catalogPath, bytes))
        return kExitFailed;
    CatalogHeader header{};
    CRecordList catalog(Fixed, kProductRecordSize);
    std::string dataVersion;
    CMemoryStream catalogBytes(std::move(bytes));
    if (!LoadCatalog(catalogBytes, header, catalog, dataVersion))
        return Fail(InputName(catalogPath) + ": not a catalogue file (no \"OLD2\" magic)");

    // Without --time the payload clock is read; a given value is known to fit 32 bits.
    const std::uint32_t clock = time ? static_cast<std::uint32_t>(*time) : ReadPayloadClock();
    const std::string text = BuildEmailText(clock, form, header, &catalog);
    // An empty text is treated as an allocation that failed.
    if (text.empty())
        return Fail("out of memory while building the text");
    CStandardOutput output;
    std::ostream out(&output);
    // The help text promises UTF-8 with CR LF line ends, so the built text is converted here as it
    // is written.
    out << Cp1252ToUtf8(text);
    // The exit status comes from FinishOutput, which is given kExitDone as the status for a clean
    // finish.
    return FinishOutput(kTool, output, kExitDone);
}
