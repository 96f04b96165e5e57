#include "support/private_file.h"

#include <windows.h>

#include <aclapi.h>

#include <vector>

namespace {

std::vector<unsigned char> CurrentUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (!GetTokenInformation(token, TokenUser, user.data(), size, &size))
        user.clear();
    CloseHandle(token);
    return user;
}

bool IsLocalSystem(PSID sid) {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID system = nullptr;
    if (!AllocateAndInitializeSid(&nt, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &system))
        return false;
    const bool same = EqualSid(sid, system);
    FreeSid(system);
    return same;
}

// Every entry allows, and only the user or the system itself; the user has
// full access. Windows keeps the one entry the program wrote; Wine shows the
// system's entry beside it, and an entry for Everyone when others may read.
bool UserAlone(const ACL& acl, PSID user) {
    bool userHasAll = false;
    for (DWORD k = 0; k < acl.AceCount; ++k) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(&acl), k, &entry))
            return false;
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE)
            return false;
        const PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        if (EqualSid(sid, user))
            userHasAll = (allowed->Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS;
        else if (!IsLocalSystem(sid))
            return false;
    }
    return userHasAll;
}

} // namespace

bool OnlyItsUserHasAccess(const std::filesystem::path& path) {
    const std::vector<unsigned char> user = CurrentUser();
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (user.empty() ||
        GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    // A missing list (as opposed to an empty one) lets everyone in.
    const bool alone = acl != nullptr &&
                       UserAlone(*acl, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
    LocalFree(descriptor);
    return alone;
}
