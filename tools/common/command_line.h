#pragma once
// The tools' command lines read by CLI11, in one style for the three tools:
// --help and --version end with 0, a usage error with 2 and a message that
// starts with the tool's name.

#include "common/tool_output.h"
#include "common/tool_version.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kExitStatusHelp =
    "Exit status: 0 everything read and written; 1 a block failed or an input could not be "
    "read; 2 a usage error; 3 the output could not be written.";

// A whole number from `lowest` to `highest`; a value that is no number at all
// is told apart from one out of range.
inline CLI::Validator WholeNumber(std::int64_t lowest, std::int64_t highest) {
    const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
    return CLI::Validator(
        [lowest, highest, range](std::string& text) -> std::string {
            const char* first = text.data();
            const char* last = first + text.size();
            if (first != last && *first == '+')
                ++first;
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            if (first == last || end != last ||
                (error != std::errc() && error != std::errc::result_out_of_range))
                return "\"" + text + "\" is not a number";
            if (error == std::errc::result_out_of_range || value < lowest || value > highest)
                return text + " is out of range (" + range + ")";
            return {};
        },
        "[" + range + "]");
}

// Prints what --help or --version asked for; 3 when it could not be written,
// 0 when the reader went away, as for any output of the tools.
inline int AnswerRequest(CLI::App& app, const char* tool, const CLI::ParseError& request) {
    PrepareStandardStreams();
    errno = 0;
    app.exit(request);
    if (std::cout.flush())
        return kExitDone;
    const int error = errno;
#ifdef EPIPE
    if (error == EPIPE)
        return kExitDone;
#endif
    std::cerr << tool << ": cannot write the output: "
              << (error != 0 ? std::strerror(error) : "write error") << '\n';
    return kExitOutputLost;
}

// The exit status when the command line ends the run, nothing when the run
// goes on.
inline std::optional<int> ParseCommandLine(CLI::App& app, const char* tool, int argc, char** argv) {
    app.name(tool);
    app.set_version_flag("--version", ToolVersionText(tool));
    app.footer(kExitStatusHelp);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return AnswerRequest(app, tool, error);
        // CLI11 checks the required options first; an unknown one says more.
        const std::vector<std::string> unknown = app.remaining(true);
        const bool sayUnknown =
            !unknown.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr;
        std::cerr << tool << ": " << (sayUnknown ? CLI::ExtrasError(unknown).what() : error.what())
                  << "\n"
                  << tool << ": run with --help for the options\n";
        return kExitUsage;
    }
    return std::nullopt;
}
