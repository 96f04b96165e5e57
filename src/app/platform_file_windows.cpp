/*
 * Provides the file helpers through Win32. CreateFileW makes new files, optionally with an
 * owner-only security descriptor, and each file is wrapped into a C FILE. FlushFileBuffers syncs a
 * file, MoveFileExW with retries replaces the target, and directories get a protected access list.
 * Win32 error codes become errno values for callers that read errno, and the system's own message
 * for callers that show a reason. COwnerOnlySecurity builds its descriptor from the user in the
 * process token. It must stay alive until the create call that uses its attributes returns.
 */
#include "app/platform_file.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <vector>

namespace {

// A few tries, a tenth of a second apart, for a file that a virus scanner or
// a search indexer holds open for a moment.
constexpr int kMoveAttempts = 5;
// With five attempts, the pauses add up to at most 400 ms, because none comes before the first
// try.
constexpr DWORD kMovePauseMs = 100;

std::wstring WideFromUtf8(const std::string& text) {
    // Empty input returns at once, so the size queries below only ever see text with characters.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // The null output buffer makes this first call only report the length needed. The explicit
    // length means no terminating null is counted.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

// The system's own sentence for an error, in UTF-8, without its full stop:
// the callers end the message themselves.
std::string SystemReason(DWORD error) {
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the buffer, which is why LocalFree
    // releases it below.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text = length != 0 ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    // Trailing line breaks, full stops and spaces are trimmed, so "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.' ||
                             text.back() == L' '))
        text.pop_back();
    // When the system has no text, error 5 for example gives "system error 5".
    return text.empty() ? "system error " + std::to_string(error) : Utf8FromWide(text);
}

int ErrnoFor(DWORD error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        // Any code not listed is reported as EIO.
        return EIO;
    }
}

// A security descriptor whose access list grants the current user alone full
// access and takes nothing from the folder above: what mode 0600 (0700 for a
// folder) is on POSIX.
class COwnerOnlySecurity {
public:
    explicit COwnerOnlySecurity(bool inheritedByContents) {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return;
        DWORD size = 0;
        // This first call, with no buffer, only stores the needed size in size. The second call
        // fills m_user.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        m_user.resize(size);
        const bool known = GetTokenInformation(token, TokenUser, m_user.data(), size, &size);
        CloseHandle(token);
        // If any step fails, m_ready stays false and Attributes() returns null, which callers
        // treat as a refusal.
        if (known)
            m_ready =
                Build(reinterpret_cast<TOKEN_USER*>(m_user.data())->User.Sid, inheritedByContents);
    }
    // Copying is deleted because m_attributes points at m_descriptor, and that in turn points into
    // m_acl, so a copy would point back into the original.
    COwnerOnlySecurity(const COwnerOnlySecurity&) = delete;
    COwnerOnlySecurity& operator=(const COwnerOnlySecurity&) = delete;

    // Null when the descriptor could not be made.
    SECURITY_ATTRIBUTES* Attributes() { return m_ready ? &m_attributes : nullptr; }

private:
    bool Build(PSID user, bool inheritedByContents) {
        // The size covers the list header plus one allow entry for the user's SID.
        const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user);
        // Dividing and adding one rounds up to whole DWORDs: 44 bytes becomes 12 DWORDs, which is
        // 48 bytes.
        m_acl.resize(aclSize / sizeof(DWORD) + 1);
        ACL* acl = reinterpret_cast<ACL*>(m_acl.data());
        const DWORD inheritance =
            inheritedByContents ? OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE : 0;
        if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
            !AddAccessAllowedAceEx(acl, ACL_REVISION, inheritance, FILE_ALL_ACCESS, user) ||
            !InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&m_descriptor, TRUE, acl, FALSE) ||
            !SetSecurityDescriptorControl(&m_descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
            return false;
        // The FALSE keeps the handle out of child processes.
        m_attributes = {sizeof(SECURITY_ATTRIBUTES), &m_descriptor, FALSE};
        return true;
    }

    std::vector<unsigned char> m_user;
    std::vector<DWORD> m_acl; // DWORD-aligned, as an access list must be
    SECURITY_DESCRIPTOR m_descriptor{};
    SECURITY_ATTRIBUTES m_attributes{};
    bool m_ready = false;
};

bool IsReadOnly(const std::filesystem::path& path) {
    // A missing target gives INVALID_FILE_ATTRIBUTES and counts as not read-only, so the move goes
    // on and creates the name.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool IsHeldByAnother(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

std::error_code CreatePrivateDirectory(const std::filesystem::path& path) {
    // The true makes the folder's entry pass on to what is later created inside it.
    COwnerOnlySecurity security(true);
    if (security.Attributes() == nullptr)
        return std::make_error_code(std::errc::permission_denied);
    // ERROR_ALREADY_EXISTS counts as success. The caller's directory test then rejects a plain
    // file of that name.
    if (!CreateDirectoryW(path.c_str(), security.Attributes()) &&
        GetLastError() != ERROR_ALREADY_EXISTS)
        return {ErrnoFor(GetLastError()), std::generic_category()};
    return {};
}

} // namespace

std::FILE* CreateNewFile(const std::filesystem::path& path, bool ownerOnly) {
    // The optional keeps the descriptor alive until CreateFileW has used it.
    std::optional<COwnerOnlySecurity> security;
    if (ownerOnly) {
        security.emplace(false);
        // Never a file that others could read in place of a private one.
        if (security->Attributes() == nullptr) {
            errno = EACCES;
            return nullptr;
        }
    }
    // Shared with no one while it is written.
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, security ? security->Attributes() : nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoFor(GetLastError());
        return nullptr;
    }
    // On success the descriptor owns the handle. On failure the handle is still ours, hence the
    // CloseHandle.
    const int descriptor =
        _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor == -1) {
        CloseHandle(handle);
        errno = EMFILE;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    // _close on the descriptor also closes the handle it now owns.
    if (file == nullptr)
        _close(descriptor);
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    // _get_osfhandle signals a bad descriptor with a value equal to INVALID_HANDLE_VALUE.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
        errno = handle == INVALID_HANDLE_VALUE ? EBADF : ErrnoFor(GetLastError());
        return false;
    }
    return true;
}

// MoveFileExW and not ReplaceFileW: ReplaceFileW gives the new file the old
// one's access list and attributes, which would undo a private file's
// protection when the old file was readable by others.
std::string MoveIntoPlace(const std::filesystem::path& newFile,
                          const std::filesystem::path& target) {
    // Checked first, so a read-only target gets a reason of its own instead of the access-denied
    // path with its retries.
    if (IsReadOnly(target))
        return "the file is read-only";
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        if (attempt > 0)
            Sleep(kMovePauseMs);
        // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed to
        // disk.
        if (MoveFileExW(newFile.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        error = GetLastError();
        // Errors other than a held file end the tries at once. A held file is tried again, up to
        // five times in all.
        if (!IsHeldByAnother(error))
            break;
    }
    // Access denied gets no hint, because it can also come from rights and not from another
    // program.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return SystemReason(error) + " (another program may hold the file open)";
    return SystemReason(error);
}

std::error_code CreatePrivateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return {};
    const std::filesystem::path parent = path.parent_path();
    // Creation stops below the drive root: for C:\a\b it makes C:\a and then C:\a\b, and never
    // C:\.
    if (!parent.empty() && parent != path && parent != path.root_path()) {
        error = CreatePrivateDirectories(parent);
        if (error)
            return error;
    }
    error = CreatePrivateDirectory(path);
    if (error)
        return error;
    if (!std::filesystem::is_directory(path, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::filesystem::path PathFromUtf8(const std::string& text) {
    // The UTF-8 text is widened before it becomes a path, so non-ASCII names keep their
    // characters.
    return std::filesystem::path(WideFromUtf8(text));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return Utf8FromWide(path.native());
}
