#pragma once
// The program under test finds its files in the working directory: a scratch
// directory is made the working directory for the length of one test.

#include "support/scratch_dir.h"

#include <filesystem>

class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory();
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_dir.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return m_dir / name; }

private:
    ScratchDir m_dir;
    std::filesystem::path m_previous;
};
