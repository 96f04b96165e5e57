/*
 * Lists a Maildir's message files from cur/ and then new/, with each folder's names sorted, and
 * tells whether a folder has both subfolders. Any listing error empties the whole result.
 */
#include "decode/maildir_input.h"

#include <algorithm>

namespace {

constexpr const char* kReadOrder[] = {"cur", "new"};

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

bool IsMaildir(const std::filesystem::path& folder) {
    return IsFolder(folder / "cur") && IsFolder(folder / "new");
}

std::vector<MaildirMessage> MaildirMessages(const std::filesystem::path& folder,
                                            std::error_code& error) {
    std::vector<MaildirMessage> messages;
    for (const char* sub : kReadOrder) {
        std::vector<MaildirMessage> part;
        // The loop stops at the first listing error, and that error then discards everything
        // gathered so far, cur/ included.
        for (std::filesystem::directory_iterator it(folder / sub, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            std::error_code status;
            if (name.empty() || name[0] == '.' || !it->is_regular_file(status))
                continue;
            const std::uintmax_t size = it->file_size(status);
            part.push_back({std::string(sub) + "/" + name, status ? 0 : size});
        }
        if (error)
            return {};
        // Sorting is done per subfolder by plain string comparison, so cur/ entries come before
        // new/ entries whatever their names.
        std::sort(part.begin(), part.end(),
                  [](const MaildirMessage& a, const MaildirMessage& b) { return a.file < b.file; });
        messages.insert(messages.end(), part.begin(), part.end());
    }
    return messages;
}
