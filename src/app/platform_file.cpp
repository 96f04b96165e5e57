/*
 * Provides the per-system file helpers, with the system chosen by _WIN32. On Windows it creates
 * files through the C runtime's wide fopen and flushes them with _commit. Elsewhere it uses open
 * with O_EXCL and fsync, and it builds directories one level at a time with mode 0700.
 */
#include "app/platform_file.h"

#ifdef _WIN32
#include <io.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    // The "x" flag makes the open fail when the name already exists.
    std::FILE* file = _wfopen(path.c_str(), L"wbx");
    if (file != nullptr && ownerOnly) {
        std::error_code ignored;
        // The narrowing happens after creation, and its error is ignored, so the file is returned
        // either way.
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            ignored);
    }
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

void SyncDirectory(const std::filesystem::path&) {}

// A new directory inherits the user's own rights from its parent here.
std::error_code CreatePrivateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error;
}

#else

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    // The 0666 mode is further narrowed by the process umask.
    const mode_t mode = ownerOnly ? S_IRUSR | S_IWUSR : 0666;
    // With O_CREAT, O_EXCL makes the open fail with EEXIST when the name exists. O_CLOEXEC keeps
    // the descriptor out of child programs.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    // The descriptor is closed here only because fdopen failed; once fdopen succeeds, fclose on
    // the FILE closes it.
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

void SyncDirectory(const std::filesystem::path& directory) {
    // A directory opened read-only gives a descriptor that fsync accepts. Any failure is dropped,
    // because the function returns nothing.
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

// Made 0700 at once, never widened afterwards: no moment in which another
// user could look in.
std::error_code CreatePrivateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    // An existing directory counts as success, so the recursion below stops at the first ancestor
    // that exists.
    if (path.empty() || std::filesystem::is_directory(path, error))
        return {};
    const std::filesystem::path parent = path.parent_path();
    // The parent_path of "/" is "/" itself, and this test ends the recursion there.
    if (!parent.empty() && parent != path) {
        error = CreatePrivateDirectories(parent);
        if (error)
            return error;
    }
    // EEXIST is let through, and the check below then tells a directory from a file of the same
    // name.
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    if (!std::filesystem::is_directory(path, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

#endif
