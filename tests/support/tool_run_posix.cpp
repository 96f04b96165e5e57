/*
 * Runs a tool through std::system, with standard output and error redirected into files named
 * after a base path in workDir, and reads those files back. The exit code comes from the system()
 * status, or from a ".rc" file written by the shell when a pipeline or a batch script would hide
 * it. RunTool and RunToolInto always use the base "tool", so each run replaces the files captured
 * by the one before it.
 */
#include "support/tool_run.h"

#include "support/file_io.h"

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace {

int ExitCode(int systemResult) {
    // system gives -1 when no shell could be started, and a tool ended by a signal has no exit
    // status; both cases give -1.
    return systemResult != -1 && WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}

// The shell words that send the tool's output to `<base>.out` and `<base>.err`.
std::string Redirections(const std::filesystem::path& base) {
    return " >" + ShellQuoted(base.string() + ".out") + " 2>" + ShellQuoted(base.string() + ".err");
}

ToolRun CapturedRun(const std::filesystem::path& base, int status) {
    ToolRun run;
    run.status = status;
    run.out = ReadFileText(base.string() + ".out");
    run.err = ReadFileText(base.string() + ".err");
    return run;
}

void WriteBatchScript(const std::filesystem::path& script, const std::string& command,
                      const std::vector<std::filesystem::path>& files,
                      const std::filesystem::path& workDir) {
    std::ofstream out(script);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto base = workDir / ("run-" + std::to_string(i));
        // Each file i has its own base "run-i", so the results line up with the input order. The
        // ';' lets the script go on after a tool fails, and $? read straight after the tool is
        // that tool's status.
        out << command << " " << ShellQuoted(files[i]) << Redirections(base) << "; echo $? >"
            << ShellQuoted(base.string() + ".rc") << "\n";
    }
}

int RecordedExitCode(const std::filesystem::path& base) {
    const std::string rc = ReadFileText(base.string() + ".rc");
    // A missing or empty .rc file, meaning the script never reached that line, gives -1; atoi
    // reads "3\n" as 3.
    return rc.empty() ? -1 : std::atoi(rc.c_str());
}

} // namespace

// Inside single quotes sh takes every character literally, so only a quote needs care: it is
// closed, escaped and reopened, which turns it's into 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun RunTool(const std::string& program, const std::string& arguments,
                const std::filesystem::path& workDir, const std::filesystem::path& input) {
    const auto base = workDir / "tool";
    // The arguments go onto the command line unquoted, so the caller's shell syntax in them takes
    // effect.
    std::string command = ShellQuoted(program) + " " + arguments + Redirections(base);
    if (!input.empty())
        command += " <" + ShellQuoted(input);
    return CapturedRun(base, ExitCode(std::system(command.c_str())));
}

ToolRun RunToolInto(const std::string& program, const std::string& arguments,
                    const std::string& outputTail, const std::filesystem::path& workDir) {
    const auto base = workDir / "tool";
    // PIPESTATUS is a bash feature, so the script runs under bash; element 0 is the tool's own
    // status even when outputTail adds a pipe. The 2> comes before outputTail, so standard error
    // still goes to the file.
    const std::string script = ShellQuoted(program) + " " + arguments + " 2>" +
                               ShellQuoted(base.string() + ".err") + " " + outputTail +
                               "; echo ${PIPESTATUS[0]} >" + ShellQuoted(base.string() + ".rc");
    // The result of system is ignored; the status comes only from the .rc file.
    std::system(("bash -c " + ShellQuoted(script)).c_str());
    ToolRun run;
    run.status = RecordedExitCode(base);
    run.err = ReadFileText(base.string() + ".err");
    return run;
}

std::vector<ToolRun> RunOnEach(const std::string& command,
                               const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& workDir) {
    const auto script = workDir / "run-each.sh";
    WriteBatchScript(script, command, files, workDir);
    // The result of system is ignored; each tool's status is read from its own .rc file.
    std::system(("sh " + ShellQuoted(script)).c_str());
    std::vector<ToolRun> runs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto base = workDir / ("run-" + std::to_string(i));
        runs.push_back(CapturedRun(base, RecordedExitCode(base)));
    }
    return runs;
}
