// zelvo-catalog: the vendor's tool for the catalogue file shipped beside the
// program. "build" turns the catalogue JSON into the file; "dump" prints a
// file as that JSON.

#include "app/atomic_file.h"
#include "catalog/catalog_check.h"
#include "catalog/catalog_json.h"
#include "common/command_line.h"
#include "common/printable.h"
#include "common/tool_output.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kFailed = kExitFailed;

int Report(const std::string& file, const std::string& message) {
    std::cerr << Printable("zelvo-catalog: " + file + ": " + message) << "\n";
    return kFailed;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        error = "is a folder, not a file";
        return false;
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file: " + std::generic_category().message(errno ? errno : ENOENT);
        return false;
    }
    // The library reports a failing read (not the end of the file) by
    // throwing from inside the iterator.
    try {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& failure) {
        error = std::string("cannot read the file: ") + failure.what();
        return false;
    }
    if (file.bad()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// nlohmann's messages start with a bracketed identifier the vendor needs not see.
std::string WithoutExceptionId(const std::string& message) {
    const auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

int Build(const std::string& input, const std::string& output) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(input, bytes, error))
        return Report(input, error);
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& failure) {
        return Report(input, WithoutExceptionId(failure.what()));
    }
    CatalogContent content;
    if (!CatalogFromJson(document, content, error))
        return Report(input, error);

    const FileResult written =
        WriteFileAtomically(output, "the catalogue file", [&content](CStream& out) {
            return WriteCatalog(out, content.header, content.products.data(),
                                content.products.size());
        });
    // The file is the output: not written means exit 3.
    if (!written) {
        std::cerr << Printable("zelvo-catalog: " + written.message) << "\n";
        return kExitOutputLost;
    }
    return kExitDone;
}

int Dump(const std::string& input) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(input, bytes, error))
        return Report(input, error);
    const CatalogCheck check = CheckCatalogBytes(bytes);
    for (const std::string& warning : check.warnings)
        std::cerr << Printable("zelvo-catalog: " + input + ": warning: " + warning) << "\n";
    if (!check.errors.empty()) {
        for (const std::string& problem : check.errors)
            Report(input, problem);
        return kFailed;
    }
    CStandardOutput output;
    std::ostream out(&output);
    out << CatalogToJson(check.content).dump(2) << "\n";
    return FinishOutput("zelvo-catalog", output, kExitDone);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the catalogue file that ZELVO On-Line reads, and prints one as JSON."};
    app.set_version_flag("--version", ZELVO_VERSION);
    app.require_subcommand(1);

    std::string buildInput;
    std::string buildOutput = kCatalogFileName;
    CLI::App* build = app.add_subcommand("build", "Write a catalogue file from catalogue JSON");
    build->add_option("catalog", buildInput, "The catalogue JSON (UTF-8)")->required();
    build->add_option("-o,--output", buildOutput, "The catalogue file to write")
        ->capture_default_str();

    std::string dumpInput;
    CLI::App* dump = app.add_subcommand("dump", "Print a catalogue file as catalogue JSON");
    dump->add_option("file", dumpInput, "The catalogue file to read")->required();

    if (const auto status = ParseCommandLine(app, "zelvo-catalog", argc, argv))
        return *status;
    PrepareStandardStreams();
    if (build->parsed())
        return Build(buildInput, buildOutput);
    return Dump(dumpInput);
}
