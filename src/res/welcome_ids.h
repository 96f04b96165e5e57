#pragma once
// The welcome page's control ids, shared by its template and its page.

namespace welcome_ids {
inline constexpr int kHowToUse = 1000;
inline constexpr int kStepAddress = 1001;
inline constexpr int kStepAddressMore = 1092;
inline constexpr int kStepChoose = 1002;
inline constexpr int kStepChooseRegister = 1093; // hidden
inline constexpr int kStepChooseOr = 1003;       // hidden
inline constexpr int kStepChooseOrder = 1094;
inline constexpr int kStepFill = 1004;
inline constexpr int kStepConfirm = 1005;
inline constexpr int kEncrypted = 1043;
inline constexpr int kStepCopied = 1006;
inline constexpr int kStepPaste = 1007;
inline constexpr int kSendTo = 1008;
inline constexpr int kVendor = 1009;
inline constexpr int kEnglish = 1010; // the first of the language buttons
inline constexpr int kFrench = 1011;
inline constexpr int kOtherLanguage = 1091; // hidden
inline constexpr int kVersion = 1012;
inline constexpr int kDataVersion = 1013;
inline constexpr int kBanner = 1021;
} // namespace welcome_ids
