// zelvo-decode: reads the mails customers send (files, an mbox, or standard
// input) and prints every order or registration in them as JSON.

#include "common/command_line.h"
#include "common/printable.h"
#include "common/tool_output.h"
#include "decode/catalog_pricing.h"
#include "decode/decode_run.h"
#include "decode/order_csv.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pieces of this size are read and decoded in turn: memory stays the same
// for a mail and for a year of them.
constexpr std::size_t kPieceSize = 1 << 16;

// Decodes the whole input; false, with the reason, when it cannot be opened
// or read.
bool DecodeFile(const std::string& name, const DecodeOptions& options, std::ostream& out,
                DecodeTally& tally, std::string& reason) {
    std::ifstream file;
    if (name != "-") {
        std::error_code status;
        if (std::filesystem::is_directory(name, status)) {
            reason = " (a folder, not a file)";
            return false;
        }
        errno = 0;
        file.open(name, std::ios::binary);
        if (!file) {
            reason = ": " + std::generic_category().message(errno != 0 ? errno : EIO);
            return false;
        }
    }
    std::istream& in = name == "-" ? std::cin : file;
    CDecodeRun run(name, options, out, std::cerr);
    std::vector<char> piece(kPieceSize);
    // Once the output is lost there is no one to decode for.
    while (in && !run.OutputLost()) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        run.Add(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    }
    // A read that failed (not the end of the input) leaves the stream bad;
    // the messages before it have been decoded.
    tally = run.Finish();
    return !in.bad();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints every ZELVO On-Line order or registration found in mails as JSON, one "
                 "object per line. Reads files, mbox files or standard input."};
    std::vector<std::string> inputs;
    DecodeOptions options;
    app.add_option("inputs", inputs, "mail files or mbox files; - or nothing reads standard input");
    app.add_flag("--pretty", options.pretty, "indent the JSON objects");
    app.add_flag("--strict", options.strict,
                 "treat a suspect order (one the pages could not have made) as a failed block");
    std::string catalogFile;
    app.add_option("--catalog", catalogFile,
                   "the vendor's catalogue file: names, subtotals, fees and total for each order, "
                   "and where the order and the catalogue differ");
    const std::map<std::string, OutputFormat> formats{{"json", OutputFormat::Json},
                                                      {"csv", OutputFormat::Csv}};
    app.add_option("--format", options.format, "json (the default) or csv")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));
    app.add_flag("--mask-card", options.maskCard, "print every card group but the last as ****");
    if (const auto status = ParseCommandLine(app, "zelvo-decode", argc, argv))
        return *status;
    if (inputs.empty())
        inputs.push_back("-");

    std::optional<CCatalogPrices> catalog;
    if (!catalogFile.empty()) {
        std::string reason;
        catalog = CCatalogPrices::Load(catalogFile, reason);
        if (!catalog) {
            std::cerr << Printable("zelvo-decode: " + catalogFile + ": " + reason) << '\n';
            return kExitUsage;
        }
        options.catalog = &*catalog;
    }

    PrepareStandardStreams();
    CStandardOutput output;
    std::ostream out(&output);
    if (options.format == OutputFormat::Csv)
        out << CsvHeader(options.catalog != nullptr);
    DecodeTally total;
    bool inputFailed = false;
    for (const std::string& name : inputs) {
        DecodeTally tally;
        std::string reason;
        bool read = false;
        try {
            read = DecodeFile(name, options, out, tally, reason);
        } catch (const std::bad_alloc&) {
            std::cerr << Printable("zelvo-decode: " + name + ": out of memory") << '\n';
            inputFailed = true;
            continue;
        }
        if (output.State() != OutputState::Open)
            break;
        if (!read) {
            std::cerr << Printable("zelvo-decode: " + name + ": cannot be read" + reason) << '\n';
            inputFailed = true;
            continue;
        }
        if (tally.decoded + tally.failed == 0)
            std::cerr << Printable("zelvo-decode: " + name + ": no order or registration found")
                      << '\n';
        total.decoded += tally.decoded;
        total.failed += tally.failed;
    }
    return FinishOutput("zelvo-decode", output,
                        total.failed > 0 || inputFailed ? kExitFailed : kExitDone);
}
