#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <filesystem>
#include <string>
#include <vector>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Names of the files in the directory.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_path;
};
