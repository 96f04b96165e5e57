#include "catalog/output_file.h"

#include "app/atomic_file.h"
#include "common/input_file.h"
#include "common/printable.h"
#include "common/tool_output.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

constexpr const char* kWhat = "the catalogue file";

int Failed(const char* tool, const std::string& message) {
    std::cerr << Printable(std::string(tool) + ": " + message) << '\n';
    return kExitOutputLost;
}

int ToStandardOutput(const char* tool, const std::vector<std::uint8_t>& bytes) {
    CStandardOutput output;
    output.sputn(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    return FinishOutput(tool, output, kExitDone);
}

// Into the target itself, for what cannot be replaced by a new file: a
// device, a pipe, a file in a folder that takes no new file.
int InPlace(const char* tool, const std::string& target, const std::vector<std::uint8_t>& bytes) {
    const auto failed = [&](int error) {
        return Failed(tool, "Cannot write " + std::string(kWhat) + " \"" + target +
                                "\": " + std::generic_category().message(error) + ".");
    };
    errno = 0;
    std::FILE* file = std::fopen(target.c_str(), "wb");
    if (file == nullptr)
        return failed(errno);
    errno = 0;
    bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? kExitDone : failed(error != 0 ? error : EIO);
}

} // namespace

int WriteOutputFile(const char* tool, const std::string& target,
                    const std::vector<std::uint8_t>& bytes) {
    if (IsStandardStream(target))
        return ToStandardOutput(tool, bytes);
    std::error_code status;
    const auto type = std::filesystem::status(target, status).type();
    const bool exists = !status && type != std::filesystem::file_type::not_found;
    if (exists && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::directory)
        return InPlace(tool, target, bytes);

    // The new file is made beside the target; noting that it was made tells a
    // failure to make it from a failure to fill it.
    bool created = false;
    AtomicWriteOptions options;
    options.wrapStream = [&created](CStream&) -> std::unique_ptr<CStream> {
        created = true;
        return nullptr;
    };
    const FileResult written = WriteFileAtomically(
        target, kWhat, [&bytes](CStream& out) { return out.Write(bytes.data(), bytes.size()); },
        options);
    if (written)
        return kExitDone;
    // A folder that takes no new file (/proc) says nothing about the target
    // itself: try the target, and report its own reason.
    if (!created && exists && type == std::filesystem::file_type::regular)
        return InPlace(tool, target, bytes);
    return Failed(tool, written.message);
}
