/*
 * Replaces a file through a new file beside it. CreateBeside picks a random hex-suffixed name and
 * creates that file, and the caller's callback writes into it, directly or through a wrapping
 * stream. The file is then flushed, synced and closed, and only after that does MoveIntoPlace
 * rename it over the target. Any failure removes the new file and returns a message that names the
 * target. errno is cleared before each step and read right after it, so the message reports the
 * step that failed.
 */
#include "app/atomic_file.h"

#include "app/platform_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

namespace {

std::string Quoted(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path shown = std::filesystem::absolute(path, ignored);
    // absolute() with an error_code returns an empty path when it fails, so the message then shows
    // the path as given.
    return "\"" + Utf8FromPath(shown.empty() ? path : shown) + "\"";
}

FileResult Failed(const std::string& what, const std::filesystem::path& target,
                  const std::string& reason) {
    return FileResult::Failure("Cannot write " + what + " " + Quoted(target) + ": " + reason + ".");
}

std::string ReasonFromErrno(int error, const char* fallback) {
    // An errno of 0 means the failing step set no system error, for example a callback that only
    // returned false, so the fallback text is used.
    return error != 0 ? std::generic_category().message(error) : std::string(fallback);
}

// A fresh name beside the target, so that two programs saving at once never
// write into the same new file.
std::filesystem::path NewFileName(const std::filesystem::path& target, std::uint32_t salt) {
    static const char digits[] = "0123456789abcdef";
    std::string suffix = ".new-";
    // Eight hex digits, most significant first: a salt of 0x1A2B3C4D gives ".new-1a2b3c4d".
    for (int shift = 28; shift >= 0; shift -= 4)
        suffix += digits[(salt >> shift) & 0xF];
    std::filesystem::path name = target;
    name += suffix;
    return name;
}

std::FILE* CreateBeside(const std::filesystem::path& target, bool ownerOnly,
                        std::filesystem::path& created) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::minstd_rand generator(static_cast<std::uint32_t>(now ^ (now >> 32)));
    std::FILE* file = nullptr;
    // Up to 16 names are tried. Only EEXIST, a name already taken, leads to another try; any other
    // error stops at once, since a new name would not help.
    for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
        created = NewFileName(target, static_cast<std::uint32_t>(generator()));
        errno = 0;
        file = CreateNewFile(created, ownerOnly);
        if (file == nullptr && errno != EEXIST)
            break;
    }
    return file;
}

bool IsNewFileOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".new-";
    if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // Only lowercase hex digits are accepted, which is what NewFileName produces.
    return name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

FileResult WriteFileAtomically(const std::filesystem::path& target, const std::string& what,
                               const std::function<bool(CStream&)>& writeContent,
                               const AtomicWriteOptions& options) {
    std::filesystem::path newFile;
    std::FILE* handle = CreateBeside(target, options.ownerOnly, newFile);
    if (handle == nullptr)
        return Failed(what, target, ReasonFromErrno(errno, "the new file could not be created"));

    CFileStream file;
    file.Attach(handle, false);
    std::unique_ptr<CStream> wrapper = options.wrapStream ? options.wrapStream(file) : nullptr;
    CStream& out = wrapper ? *wrapper : file;

    errno = 0;
    bool written = writeContent(out);
    // Captured before the flush and close below can overwrite errno.
    int error = errno;
    if (written) {
        errno = 0;
        written = file.Flush() && SyncFileToDisk(file.Handle());
        error = errno;
    }
    // The wrapper refers to the file stream, so it is destroyed before the file is closed.
    wrapper.reset();
    errno = 0;
    // Close runs even after a failure. Its error becomes the reason only when every earlier step
    // succeeded, so the first failure's errno is kept.
    if (!file.Close() && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        RemoveQuietly(newFile);
        return Failed(what, target, ReasonFromErrno(error, "the data could not be written"));
    }

    // An empty string means the rename succeeded.
    const std::string moveError = MoveIntoPlace(newFile, target);
    if (!moveError.empty()) {
        RemoveQuietly(newFile);
        return Failed(what, target, moveError);
    }
    return FileResult::Success();
}

int RemoveLeftoverNewFiles(const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string targetName = target.filename().string();
    int removed = 0;
    // Uses the error_code forms, so an unreadable folder yields no entries and 0. A file that
    // cannot be removed is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsNewFileOf(entry.path().filename().string(), targetName) &&
            std::filesystem::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}
