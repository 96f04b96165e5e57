#pragma once
// Whether a file or folder is the user's alone: on POSIX no rights for the
// group or others; on Windows an access list that takes nothing from the
// folder above and grants the current user, and no one else, full access.

#include <filesystem>

bool OnlyItsUserHasAccess(const std::filesystem::path& path);
