/*
 * Runs one command on each of many files by writing one script line per file and starting sh once.
 * It then reads each run's standard output, standard error and exit status back from run-<i>.out,
 * .err and .rc in the work folder, so outcomes[i] belongs to files[i]. File paths are quoted, but
 * the command goes in exactly as written.
 */
#pragma once
// Runs a vendor tool once on each of many files, all from one shell, and
// collects what each run said.

#include "store_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct ToolOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Makes the text one literal shell word: each single quote becomes '\'' (close, escaped quote,
// reopen), so it's gives 'it'\''s'.
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `command` is the tool with its arguments; each file's path is added last.
inline std::vector<ToolOutcome> RunOnEach(const std::string& command,
                                          const std::vector<std::filesystem::path>& files,
                                          const std::filesystem::path& workDir) {
    const auto script = workDir / "run-each.sh";
    {
        std::ofstream out(script);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string base = (workDir / ("run-" + std::to_string(i))).string();
            out << command << " " << ShellQuoted(files[i].string()) << " >"
                << ShellQuoted(base + ".out") << " 2>" << ShellQuoted(base + ".err")
                << "; echo $? >" << ShellQuoted(base + ".rc") << "\n";
        }
    }
    std::system(("sh " + ShellQuoted(script.string())).c_str());
    std::vector<ToolOutcome> outcomes(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto base = workDir / ("run-" + std::to_string(i));
        const std::string rc = ReadFileText(base.string() + ".rc");
        // When no status text was written the outcome is -1; atoi stops at echo's newline, so
        // "3\n" gives 3.
        outcomes[i].status = rc.empty() ? -1 : std::atoi(rc.c_str());
        outcomes[i].out = ReadFileText(base.string() + ".out");
        outcomes[i].err = ReadFileText(base.string() + ".err");
    }
    return outcomes;
}
