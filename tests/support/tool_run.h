#pragma once
// Runs the vendor's command-line tools as a shell would, with what they print
// captured in files.

#include "app/platform_file.h"

#include <concepts>
#include <filesystem>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1; // the exit code; -1 when the tool did not exit by itself
    std::string out;
    std::string err;
};

// The text (or a path) as one shell word, whatever it holds; on Windows as
// one word of a program's command line.
std::string ShellQuoted(const std::string& text);
template <class Path>
requires std::same_as<Path, std::filesystem::path> std::string ShellQuoted(const Path& path) {
    return ShellQuoted(Utf8FromPath(path));
}

// `arguments` are put on the command line as they stand; `input` names a
// file for standard input, or is empty. The captured output is kept in
// `workDir`.
ToolRun RunTool(const std::string& program, const std::string& arguments,
                const std::filesystem::path& workDir, const std::filesystem::path& input = {});

// The same with standard output sent where `outputTail` says, in shell words
// (">/dev/full", "| head -c 100 >/dev/null"); `status` is the tool's own exit
// code, not the pipeline's, and `out` stays empty.
ToolRun RunToolInto(const std::string& program, const std::string& arguments,
                    const std::string& outputTail, const std::filesystem::path& workDir);

// Runs `command` (the tool with its arguments) once on each file, the file's
// path added last, all from one shell: much faster than a shell for each.
std::vector<ToolRun> RunOnEach(const std::string& command,
                               const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& workDir);
