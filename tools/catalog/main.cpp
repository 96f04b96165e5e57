// zelvo-catalog: the vendor's tool for the catalogue file shipped beside the
// program. "build" turns the catalogue JSON into the file; "dump" prints a
// file as that JSON.

#include "catalog/catalog_check.h"
#include "catalog/catalog_document.h"
#include "catalog/catalog_json.h"
#include "catalog/output_file.h"
#include "common/command_line.h"
#include "common/input_file.h"
#include "common/printable.h"
#include "common/tool_output.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kTool = "zelvo-catalog";

// Returns the failure status so that callers can return the result directly.
int Report(const std::string& input, const std::string& message) {
    std::cerr << Printable(std::string(kTool) + ": " + InputName(input) + ": " + message) << "\n";
    return kExitFailed;
}

// Prints only; the exit status does not change.
void Warn(const std::string& input, const std::string& message) {
    std::cerr << Printable(std::string(kTool) + ": " + InputName(input) + ": warning: " + message)
              << "\n";
}

// The output is written only after the whole catalogue has been read, checked and built in memory,
// so any refusal before that leaves the target untouched.
int Build(const std::string& input, const std::string& output) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeInput(input, bytes, error))
        return Report(input, error);
    nlohmann::ordered_json document;
    // Parsed with the duplicate-field check before any field is read.
    if (!ParseCatalogDocument(bytes, document, error))
        return Report(input, error);
    CatalogContent content;
    if (!CatalogFromJson(document, content, error))
        return Report(input, error);
    // A catalogue with no products is still written, with only a warning.
    if (content.products.empty())
        Warn(input, kNoProductWarning);

    CMemoryStream file;
    if (!WriteCatalog(file, content.header, content.products.data(), content.products.size()))
        return Report(input, "the catalogue does not fit in a catalogue file");
    // The file is the output: not written means exit 3.
    return WriteOutputFile(kTool, output, file.Bytes());
}

int Dump(const std::string& input) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeInput(input, bytes, error))
        return Report(input, error);
    const CatalogCheck check = CheckCatalogBytes(bytes);
    // Warnings are printed before errors and do not stop the dump.
    for (const std::string& warning : check.warnings)
        Warn(input, warning);
    // Every error is reported, and nothing goes to standard output.
    if (!check.errors.empty()) {
        for (const std::string& problem : check.errors)
            Report(input, problem);
        return kExitFailed;
    }
    CStandardOutput output;
    std::ostream out(&output);
    out << CatalogToJson(check.content).dump(2) << "\n";
    return FinishOutput(kTool, output, kExitDone);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the catalogue file that ZELVO On-Line reads, and prints one as JSON. "
                 "A file named - is standard input or output."};
    // Exactly one subcommand is required, so if "build" was not parsed, "dump" was.
    app.require_subcommand(1);

    std::string buildInput;
    // The default name is shown in the help through capture_default_str.
    std::string buildOutput = kCatalogFileName;
    CLI::App* build = app.add_subcommand("build", "Write a catalogue file from catalogue JSON");
    build->add_option("catalog", buildInput, "The catalogue JSON (UTF-8); - reads standard input")
        ->required();
    build
        ->add_option("-o,--output", buildOutput,
                     "The catalogue file to write; - writes standard output")
        ->capture_default_str();

    std::string dumpInput;
    CLI::App* dump = app.add_subcommand("dump", "Print a catalogue file as catalogue JSON");
    dump->add_option("file", dumpInput, "The catalogue file to read; - reads standard input")
        ->required();

    // A status means the run ends here with that code.
    if (const auto status = ParseCommandLine(app, kTool, argc, argv))
        return *status;
    PrepareStandardStreams();
    if (build->parsed())
        return Build(buildInput, buildOutput);
    return Dump(dumpInput);
}
