#pragma once
// The registration page's control ids, shared by its template and its page.
// The arrays run over the page's five lines.

namespace register_ids {
inline constexpr int kInstruction = 1021;
inline constexpr int kProductHeading = 1096;
inline constexpr int kSerialHeading = 1102;
inline constexpr int kProduct[5] = {1044, 1046, 1048, 1050, 1052};
inline constexpr int kSerial[5] = {1045, 1047, 1049, 1051, 1054};
inline constexpr int kCommentsLabel = 1103;
inline constexpr int kComments = 1053;
inline constexpr int kSave = 1017;
inline constexpr int kVersion = 1012;
inline constexpr int kDataVersion = 1013;
} // namespace register_ids
