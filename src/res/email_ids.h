#pragma once
// The e-mail page's control ids, shared by its template and its page.

namespace email_ids {
inline constexpr int kCopied = 1021;
inline constexpr int kText = 1090;
inline constexpr int kSendTo = 1009;
// Our own buttons: hand the text to the mail program, save it to a file.
inline constexpr int kOpenInMail = 2101;
inline constexpr int kSaveToFile = 2102;
} // namespace email_ids
