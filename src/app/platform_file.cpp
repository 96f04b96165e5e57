#include "app/platform_file.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    std::FILE* file = _wfopen(path.c_str(), L"wbx");
    if (file != nullptr && ownerOnly) {
        std::error_code ignored;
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

#else

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    const mode_t mode = ownerOnly ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

void SyncDirectory(const std::filesystem::path& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

#endif
