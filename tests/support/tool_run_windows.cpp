// The tools run as Windows runs programs: one command line handed to the
// program (no shell), standard streams in files.
#include "support/tool_run.h"

#include "app/platform_file.h"
#include "support/file_io.h"

#include <windows.h>

namespace {

std::wstring Wide(const std::string& text) {
    return PathFromUtf8(text).native();
}

// A handle the child inherits: a file for reading or a new file for writing.
HANDLE InheritedFile(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int RunCommandLine(const std::string& commandLine, const std::filesystem::path& base,
                   const std::filesystem::path& input) {
    const HANDLE in = InheritedFile(input.empty() ? std::filesystem::path(L"NUL") : input, false);
    const HANDLE out = InheritedFile(base.native() + L".out", true);
    const HANDLE err = InheritedFile(base.native() + L".err", true);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    std::wstring line = Wide(commandLine);
    DWORD code = static_cast<DWORD>(-1);
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (HANDLE handle : {in, out, err})
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    return static_cast<int>(code);
}

ToolRun CapturedRun(const std::filesystem::path& base, int status) {
    ToolRun run;
    run.status = status;
    run.out = ReadFileText(base.native() + L".out");
    run.err = ReadFileText(base.native() + L".err");
    return run;
}

} // namespace

// Quoted the way the C runtime splits a command line into arguments:
// backslashes are literal except before a quote.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

ToolRun RunTool(const std::string& program, const std::string& arguments,
                const std::filesystem::path& workDir, const std::filesystem::path& input) {
    const auto base = workDir / "tool";
    return CapturedRun(base, RunCommandLine(ShellQuoted(program) + " " + arguments, base, input));
}

// No shell here to send the output elsewhere: the tests of full devices and
// closed pipes are POSIX ones and skip on Windows.
ToolRun RunToolInto(const std::string&, const std::string&, const std::string&,
                    const std::filesystem::path&) {
    return ToolRun{};
}

std::vector<ToolRun> RunOnEach(const std::string& command,
                               const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& workDir) {
    std::vector<ToolRun> runs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto base = workDir / ("run-" + std::to_string(i));
        const std::string line = command + " " + ShellQuoted(Utf8FromPath(files[i]));
        runs.push_back(CapturedRun(base, RunCommandLine(line, base, {})));
    }
    return runs;
}
