#pragma once
// Whether a file or folder is the user's alone: on POSIX no rights for the
// group or others; on Windows an access list in which no one but the current
// user (and the system itself) is granted anything.

#include <filesystem>

bool OnlyItsUserHasAccess(const std::filesystem::path& path);
