// zelvo-decode: reads the mails customers send (files, an mbox, a Maildir
// or standard input) and prints every order or registration in them as JSON
// or CSV.

#include "common/command_line.h"
#include "common/printable.h"
#include "common/tool_output.h"
#include "decode/catalog_pricing.h"
#include "decode/input_reader.h"
#include "decode/order_csv.h"
#include "decode/progress_line.h"
#include "decode/run_summary.h"
#include "decode/terminal.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

// Reads every input in turn through one CInputReader that writes records to standard output and
// messages to standard error. The exit status is failed when any block failed or any named input
// could not be read.
int main(int argc, char** argv) {
    CLI::App app{"Prints every ZELVO On-Line order or registration found in mails as JSON, one "
                 "object per line. Reads files, mbox files, Maildir folders or standard input."};
    std::vector<std::string> inputs;
    DecodeOptions options;
    app.add_option("inputs", inputs,
                   "mail files, mbox files or Maildir folders; - or nothing reads standard input");
    app.add_flag("--pretty", options.pretty, "indent the JSON objects");
    app.add_flag("--strict", options.strict,
                 "treat a suspect order (one the pages could not have made) as a failed block");
    std::string catalogFile;
    app.add_option("--catalog", catalogFile,
                   "the vendor's catalogue file: names, subtotals, fees and total for each order, "
                   "and where the order and the catalogue differ");
    // Keys match ignoring case, so --format CSV also selects Csv.
    const std::map<std::string, OutputFormat> formats{{"json", OutputFormat::Json},
                                                      {"csv", OutputFormat::Csv}};
    app.add_option("--format", options.format, "json (the default) or csv")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));
    app.add_flag("--mask-card", options.maskCard, "print every card group but the last as ****");
    // A returned status ends the run with that status.
    if (const auto status = ParseCommandLine(app, "zelvo-decode", argc, argv))
        return *status;
    if (inputs.empty())
        inputs.push_back("-");

    // Held here so that options.catalog, which points into it, stays valid while the reader runs.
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
    // The header is written once, before any input, and has the priced columns only when a
    // catalogue was loaded; every row must follow the same choice.
    if (options.format == OutputFormat::Csv)
        out << CsvHeader(options.catalog != nullptr);
    CProgressLine progress(std::cerr.rdbuf(), StandardErrorIsTerminal());
    // Error messages go through the progress line's buffer, not straight to standard error.
    std::ostream errors(&progress);
    CInputReader reader(options, out, errors, progress);
    DecodeTally total;
    int inputsRead = 0;
    for (const std::string& name : inputs) {
        InputRead input;
        try {
            input = reader.Read(name);
        } catch (const std::bad_alloc&) {
            progress.End();
            errors << Printable("zelvo-decode: " + name + ": out of memory") << '\n';
            continue;
        }
        // Once standard output is no longer open, the remaining inputs are not read and this
        // input's tally is not added.
        if (output.State() != OutputState::Open)
            break;
        total += input.tally;
        inputsRead += input.read ? 1 : 0;
        // Duplicates and failed blocks count as found, so the message appears only when nothing
        // was decoded, duplicated or failed.
        if (input.read && input.tally.decoded + input.tally.duplicates + input.tally.failed == 0)
            errors << Printable("zelvo-decode: " + name + ": no order or registration found")
                   << '\n';
    }
    // Compares against the names given, including the "-" added for an empty list.
    const bool inputFailed = inputsRead < static_cast<int>(inputs.size());
    const int status = FinishOutput("zelvo-decode", output,
                                    total.failed > 0 || inputFailed ? kExitFailed : kExitDone);
    // A run whose output was lost or closed says only that.
    if (output.State() == OutputState::Open)
        errors << RunSummary(total, inputsRead, static_cast<int>(inputs.size())) << '\n';
    return status;
}
