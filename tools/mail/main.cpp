// zelvo-mail: prints the e-mail text the program builds for a preferences
// file and a catalogue, so the vendor can test a catalogue end to end.

#include "app/cp1252.h"
#include "app/form_data.h"
#include "app/preferences_file.h"
#include "common/command_line.h"
#include "common/printable.h"
#include "common/tool_output.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"
#include "store/record_list.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr std::int64_t kLastClockValue = 0xFFFFFFFF;

int Fail(const std::string& message) {
    std::cerr << Printable("zelvo-mail: " + message) << '\n';
    return 1;
}

// Why a path given for a file names none.
std::string NotAFile(const std::string& path) {
    std::error_code status;
    return path + (std::filesystem::is_directory(path, status) ? ": is a folder, not a file"
                                                               : ": no such file");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints the e-mail text that ZELVO On-Line builds for a preferences file and a "
                 "catalogue file (UTF-8, lines ended by CR LF)."};
    std::string prefsPath;
    std::string catalogPath;
    std::optional<std::int64_t> time;
    app.add_option("--prefs", prefsPath, "preferences file (\"ZELVO On Line.prefs\")")->required();
    app.add_option("--catalog", catalogPath, "catalogue file (\"ZELVO On Line.data\")")->required();
    app.add_option("--time", time, "clock value in seconds since 1970 (UTC); default: now")
        ->check(CLI::Range(std::int64_t{0}, kLastClockValue));
    if (const auto status = ParseCommandLine(app, "zelvo-mail", argc, argv))
        return *status;

    // The program ignores a missing or foreign file; a vendor testing a
    // catalogue wants to hear about it.
    FormData form{};
    if (!std::filesystem::is_regular_file(prefsPath))
        return Fail(NotAFile(prefsPath));
    if (LoadPreferencesFile(prefsPath, form) == 0)
        return Fail(prefsPath + ": not a preferences file (no \"2kLO\" magic) or unreadable");
    CatalogHeader header{};
    CRecordList catalog(Fixed, kProductRecordSize);
    std::string dataVersion;
    if (!std::filesystem::is_regular_file(catalogPath))
        return Fail(NotAFile(catalogPath));
    if (!LoadCatalogFile(catalogPath, header, catalog, dataVersion))
        return Fail(catalogPath + ": not a catalogue file (no \"OLD2\" magic) or unreadable");

    const std::uint32_t clock = time ? static_cast<std::uint32_t>(*time) : ReadPayloadClock();
    const std::string text = BuildEmailText(clock, form, header, &catalog);
    if (text.empty())
        return Fail("out of memory while building the text");
    PrepareStandardStreams();
    CStandardOutput output;
    std::ostream out(&output);
    out << Cp1252ToUtf8(text);
    return FinishOutput("zelvo-mail", output, kExitDone);
}
