#pragma once
// Runs one of the command-line tools with its output captured in files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

struct ToolRun {
    int status = -1; // 0 on success
    std::string out;
    std::string errors;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// A directory of its own for one test, removed afterwards.
class CScratchDirectory {
public:
    CScratchDirectory() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("zelvo-payload-test-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~CScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CScratchDirectory(const CScratchDirectory&) = delete;
    CScratchDirectory& operator=(const CScratchDirectory&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// `arguments` are put on the command line as they stand; `input` names a
// file for standard input, or is empty.
inline ToolRun RunTool(const CScratchDirectory& dir, const std::string& program,
                       const std::string& arguments, const std::filesystem::path& input = {}) {
    const auto out = dir / "tool.out";
    const auto errors = dir / "tool.err";
    std::string command =
        "\"" + program + "\" " + arguments + " > " + Quoted(out) + " 2> " + Quoted(errors);
    if (!input.empty())
        command += " < " + Quoted(input);
    ToolRun run;
    run.status = std::system(command.c_str());
    run.out = ReadWholeFile(out);
    run.errors = ReadWholeFile(errors);
    return run;
}
