/*
 * Provides the POSIX file helpers: exclusive creation, fsync, a rename followed by a sync of the
 * directory, and directory creation at mode 0700. A caller writes a file made by CreateNewFile,
 * syncs it with SyncFileToDisk and then calls MoveIntoPlace, whose rename replaces the target in
 * one step. Paths and UTF-8 text share the same bytes here.
 */
#include "app/platform_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A rename is durable once the directory that holds the name is synced.
void SyncDirectory(const std::filesystem::path& directory) {
    // The error is dropped, because the directory sync adds durability but does not decide the
    // move's result.
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    const mode_t mode = ownerOnly ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return nullptr;
    // When fdopen fails, the descriptor still has to be closed here; after success, fclose on the
    // FILE closes it.
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

std::string MoveIntoPlace(const std::filesystem::path& newFile,
                          const std::filesystem::path& target) {
    std::error_code error;
    // rename replaces an existing target in one step, so readers see either the old file or the
    // new one.
    std::filesystem::rename(newFile, target, error);
    if (error)
        return error.message();
    const std::filesystem::path directory = target.parent_path();
    // A bare file name has an empty parent, so the current directory ".", which holds that name,
    // is synced instead.
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
    return {};
}

// Made 0700 at once, never widened afterwards: no moment in which another
// user could look in.
std::error_code CreatePrivateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return {};
    const std::filesystem::path parent = path.parent_path();
    // Recursion climbs until the empty path or "/", whose parent is itself. Each missing level is
    // then made on the way back down.
    if (!parent.empty() && parent != path) {
        error = CreatePrivateDirectories(parent);
        if (error)
            return error;
    }
    // EEXIST is accepted because the name may have appeared after the check above. The directory
    // test below rejects a plain file.
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    if (!std::filesystem::is_directory(path, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(text);
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    // The native path's bytes are returned as they are, with no conversion.
    return path.string();
}
