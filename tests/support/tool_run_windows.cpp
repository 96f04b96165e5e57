// The tools run as Windows runs programs: one command line handed to the
// program (no shell), standard streams in files.
#include "support/tool_run.h"

#include "app/platform_file.h"
#include "support/file_io.h"

#include <windows.h>

#include <algorithm>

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

// A started tool: its process and the files it writes and reads.
struct StartedRun {
    HANDLE process = nullptr;
    HANDLE files[3] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
};

StartedRun Start(const std::string& commandLine, const std::filesystem::path& base,
                 const std::filesystem::path& input) {
    StartedRun run;
    run.files[0] = InheritedFile(input.empty() ? std::filesystem::path(L"NUL") : input, false);
    run.files[1] = InheritedFile(base.native() + L".out", true);
    run.files[2] = InheritedFile(base.native() + L".err", true);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = run.files[0];
    startup.hStdOutput = run.files[1];
    startup.hStdError = run.files[2];
    PROCESS_INFORMATION process{};
    std::wstring line = Wide(commandLine);
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        run.process = process.hProcess;
    }
    return run;
}

// Waits for the tool; its exit code, or -1 when it never started.
int Finish(StartedRun& run) {
    DWORD code = static_cast<DWORD>(-1);
    if (run.process != nullptr) {
        WaitForSingleObject(run.process, INFINITE);
        GetExitCodeProcess(run.process, &code);
        CloseHandle(run.process);
    }
    for (HANDLE handle : run.files)
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    return static_cast<int>(code);
}

int RunCommandLine(const std::string& commandLine, const std::filesystem::path& base,
                   const std::filesystem::path& input) {
    StartedRun run = Start(commandLine, base, input);
    return Finish(run);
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

// Starting a program costs far more here than on POSIX (and more again under
// Wine): a few run side by side, each with its own output files.
std::vector<ToolRun> RunOnEach(const std::string& command,
                               const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& workDir) {
    constexpr std::size_t kSideBySide = 8;
    std::vector<ToolRun> runs;
    for (std::size_t first = 0; first < files.size(); first += kSideBySide) {
        const std::size_t last = std::min(files.size(), first + kSideBySide);
        std::vector<StartedRun> started;
        for (std::size_t i = first; i < last; ++i) {
            const auto base = workDir / ("run-" + std::to_string(i));
            started.push_back(Start(command + " " + ShellQuoted(Utf8FromPath(files[i])), base, {}));
        }
        for (std::size_t i = first; i < last; ++i) {
            const int status = Finish(started[i - first]);
            runs.push_back(CapturedRun(workDir / ("run-" + std::to_string(i)), status));
        }
    }
    return runs;
}
