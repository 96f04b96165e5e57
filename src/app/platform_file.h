#pragma once
// The few file operations the C++ library lacks or does differently on each
// system, kept in one place so that the rest of the program stays portable.
// Each system has its own source file; the build picks one.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// Creates a new file for writing; fails when the name exists already (errno
// EEXIST), and then or on any other failure sets errno to the reason. With
// `ownerOnly` only its user may read and write it: mode 0600 on POSIX, an
// access list naming the user alone on Windows.
std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly);

// Asks the system to put the file's written bytes on the disk.
bool SyncFileToDisk(std::FILE* file);

// Puts the flushed `newFile` in the place of `target` in one step, replacing
// an existing target, and makes the change durable. Empty when done; the
// system's reason otherwise, and then `target` is as it was and `newFile` is
// still there.
std::string MoveIntoPlace(const std::filesystem::path& newFile,
                          const std::filesystem::path& target);

// Creates the directory and any missing parent, each readable by its user
// only (a folder of the user's own settings); an existing one is left as it is.
std::error_code CreatePrivateDirectories(const std::filesystem::path& path);

// A path from text in UTF-8 (a command line, a configuration value), and
// back: on Windows through the wide-character names the system keeps.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8FromPath(const std::filesystem::path& path);
