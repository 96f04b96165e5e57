#pragma once
// Replaces a file in one step: the content goes into a new file beside it,
// which is flushed to disk and then renamed over the old one. Whatever goes
// wrong, the old file stays as it was and no new file is left behind.

#include "app/byte_stream.h"
#include "app/file_result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct AtomicWriteOptions {
    // The new file is readable and writable by its user only.
    bool ownerOnly = false;
    // Lets a caller put its own stream between the content and the new file
    // (tests use it to make writes fail); null writes straight to the file.
    std::function<std::unique_ptr<CStream>(CStream& file)> wrapStream;
};

// Calls `writeContent` with a stream on the new file; it returns false when
// a write failed. `what` names the file in messages ("the preferences file").
FileResult WriteFileAtomically(const std::filesystem::path& target, const std::string& what,
                               const std::function<bool(CStream&)>& writeContent,
                               const AtomicWriteOptions& options = {});

// Removes the new files a save killed before its rename left beside `target`
// (named after it with ".new-" and eight hex digits). Only for a caller that
// knows no other program is saving the same file now. The number removed.
int RemoveLeftoverNewFiles(const std::filesystem::path& target);
