/*
 * Gives each control of the address page a fixed id, so the template and the page name the same
 * control.
 */
#pragma once
// The address page's control ids, shared by its template and its page.

namespace address_ids {
// Ids are unique only within this page: 1021 also names other pages' first text, and 1009 names
// the e-mail page's address text.
inline constexpr int kInstruction = 1021;
inline constexpr int kForenameLabel = 1020;
inline constexpr int kForename = 1031;
inline constexpr int kNameLabel = 1019;
inline constexpr int kName = 1030;
inline constexpr int kCompanyLabel = 1023;
inline constexpr int kCompany = 1032;
inline constexpr int kAddress1Label = 1022;
inline constexpr int kAddress1 = 1033;
inline constexpr int kAddress2Label = 1024;
inline constexpr int kAddress2 = 1034;
inline constexpr int kZipCodeLabel = 1025;
inline constexpr int kZipCode = 1035;
inline constexpr int kCityLabel = 1026;
inline constexpr int kCity = 1036;
inline constexpr int kStateLabel = 1027;
inline constexpr int kState = 1037;
inline constexpr int kCountryLabel = 1028;
inline constexpr int kCountry = 1038;
// Each label pairs with its edit; the e-mail pair lies outside the run from 1019 to 1042 that the
// other fields use.
inline constexpr int kEmailLabel = 1008;
inline constexpr int kEmail = 1009;
inline constexpr int kPhoneLabel = 1040;
inline constexpr int kPhone = 1041;
inline constexpr int kFaxLabel = 1029;
inline constexpr int kFax = 1042;
inline constexpr int kRegister = 1017; // hidden
inline constexpr int kOrder = 1016;
} // namespace address_ids
