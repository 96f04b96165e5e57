/*
 * Reads a named input, or standard input for "-", whole into a byte vector. On failure it fills
 * `problem` with the reason the system gave at the call that failed.
 */
#include "common/input_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::string SystemReason(int error, const char* fallback) {
    return error != 0 ? std::generic_category().message(error) : std::string(fallback);
}

// Reads 64 KiB pieces until one comes back short. A short piece ends the input unless the stream's
// error flag is set, and bytes read before an error are kept.
bool ReadAll(std::FILE* file, std::vector<std::uint8_t>& bytes, std::string& problem) {
    std::uint8_t piece[1 << 16];
    for (;;) {
        // errno is cleared before each read so that an older value is not taken as this read's
        // reason.
        errno = 0;
        const std::size_t count = std::fread(piece, 1, sizeof(piece), file);
        const int error = errno;
        bytes.insert(bytes.end(), piece, piece + count);
        if (count == sizeof(piece))
            continue;
        if (std::ferror(file) == 0)
            return true;
        problem = "cannot read the file: " + SystemReason(error, "read error");
        return false;
    }
}

} // namespace

bool IsStandardStream(const std::string& name) {
    return name == "-";
}

std::string InputName(const std::string& name) {
    return IsStandardStream(name) ? "standard input" : name;
}

bool ReadWholeInput(const std::string& name, std::vector<std::uint8_t>& bytes,
                    std::string& problem) {
    // Emptied first, so on failure the vector holds only what this call read.
    bytes.clear();
    if (IsStandardStream(name))
        return ReadAll(stdin, bytes, problem);
    std::error_code status;
    // A folder gets its own message instead of an open or read error.
    if (std::filesystem::is_directory(name, status)) {
        problem = "is a folder, not a file";
        return false;
    }
    errno = 0;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        problem = "cannot open the file: " + SystemReason(errno, "open error");
        return false;
    }
    const bool read = ReadAll(file, bytes, problem);
    std::fclose(file);
    return read;
}
