#pragma once
// One copy of the program per data folder: a lock file there, held while the
// program runs, so two copies never overwrite each other's form. Only a lock
// whose owner is gone counts as stale, however old it is.

#include <QLockFile>
#include <filesystem>
#include <memory>

class CDataFolderLock {
public:
    explicit CDataFolderLock(const std::filesystem::path& dataFolder);

    // False when another running copy holds the folder.
    bool TryLock();

    static constexpr char kFileName[] = "ZELVO On Line.lock";

private:
    std::unique_ptr<QLockFile> m_lock;
};
