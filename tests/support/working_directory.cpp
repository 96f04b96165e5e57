/*
 * Records the current directory, enters a fresh ScratchDir, and returns to the recorded directory
 * in the destructor body, which runs before the member m_dir removes the scratch directory.
 */
#include "support/working_directory.h"

ScopedWorkingDirectory::ScopedWorkingDirectory() : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_dir.Path());
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
    std::filesystem::current_path(m_previous);
}
