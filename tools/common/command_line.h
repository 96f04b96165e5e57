#pragma once
// The tools' command lines read by CLI11, with the tools' own exit statuses:
// --help and --version end with 0, a usage error with 2 and a message that
// starts with the tool's name.

#include "common/tool_output.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

// The exit status when the command line ends the run, nothing when the run
// goes on.
inline std::optional<int> ParseCommandLine(CLI::App& app, const char* tool, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error);
        std::cerr << tool << ": " << error.what() << "\n"
                  << tool << ": run with --help for the options\n";
        return kExitUsage;
    }
    return std::nullopt;
}
