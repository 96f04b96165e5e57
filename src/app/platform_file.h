#pragma once
// The few file operations the C++ library lacks, kept in one place so that
// the rest of the program stays portable.

#include <cstdio>
#include <filesystem>
#include <system_error>

// Creates a new file for writing; fails when the name exists already. With
// `ownerOnly` only its user may read and write it.
std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly);

// Asks the system to put the file's written bytes on the disk.
bool SyncFileToDisk(std::FILE* file);

// Makes a rename inside the directory durable, where the system needs that.
void SyncDirectory(const std::filesystem::path& directory);

// Creates the directory and any missing parent, each readable by its user
// only (a folder of the user's own settings); an existing one is left as it is.
std::error_code CreatePrivateDirectories(const std::filesystem::path& path);
