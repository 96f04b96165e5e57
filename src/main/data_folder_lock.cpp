/*
 * Holds a QLockFile in the data folder and takes it without waiting.
 */
#include "main/data_folder_lock.h"

#include <QString>

CDataFolderLock::CDataFolderLock(const std::filesystem::path& dataFolder)
    : m_lock(std::make_unique<QLockFile>(
          QString::fromStdU16String((dataFolder / kFileName).u16string()))) {
    // A stale time of 0 stops locks from going stale with age.
    m_lock->setStaleLockTime(0);
}

bool CDataFolderLock::TryLock() {
    return m_lock->tryLock(0);
}
