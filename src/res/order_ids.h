#pragma once
// The order page's control ids, shared by its template and its page. The
// arrays run over the page's four lines, two other-product lines and four
// card-number groups.

namespace order_ids {
inline constexpr int kInstruction = 1021;
inline constexpr int kQuantityHeading = 1095;
inline constexpr int kProductHeading = 1096;
inline constexpr int kUnitPriceHeading = 1097;
inline constexpr int kSubtotalHeading = 1098;
inline constexpr int kQuantity[4] = {1055, 1056, 1057, 1058};
inline constexpr int kProduct[4] = {1044, 1046, 1048, 1050};
inline constexpr int kUnitPrice[4] = {1060, 1061, 1067, 1069};
inline constexpr int kSubtotal[4] = {1059, 1062, 1068, 1070};
inline constexpr int kDescription[4] = {1063, 1071, 1072, 1073};
inline constexpr int kOtherHeading = 1099;
inline constexpr int kOtherText[2] = {1065, 1074};
inline constexpr int kOtherAmount[2] = {1066, 1075};
inline constexpr int kFeesLabel = 1085;
inline constexpr int kFees = 1076;
inline constexpr int kTotalLabel = 1086;
inline constexpr int kTotal = 1077;
inline constexpr int kCardHeading = 1078;
inline constexpr int kCardNumberLabel = 1100;
inline constexpr int kCardGroup[4] = {1079, 1080, 1081, 1082};
// Ours, beyond the design's ids: the warning under a card number that fails
// its check digit.
inline constexpr int kCardWarning = 2001;
inline constexpr int kExpiryLabel = 1101;
inline constexpr int kExpiryMonth = 1083;
inline constexpr int kExpiryYear = 1084;
inline constexpr int kOrder = 1016;
inline constexpr int kVersion = 1012;
inline constexpr int kDataVersion = 1013;
} // namespace order_ids
