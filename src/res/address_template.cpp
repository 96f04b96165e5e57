/*
 * Describes the address page as data: a list of controls, each with its id from address_ids, its
 * kind, default text, position, size and optional flags, wrapped with the page's id, size and
 * caption in kAddressTemplate. The address fields are edits, each paired with a right-aligned
 * label. The register button is created hidden and the order button is the default. The two icon
 * entries carry id -1 and a number after their flags.
 */
#include "res/address_template.h"

#include "res/address_ids.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language when it opens.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 131},
    {address_ids::kInstruction, ControlKind::LeftText,
     "Veuillez saisir votre adresse compl\xE8te ( \" * \" : champs obligatoires)", 32, 12, 281, 8},
    {address_ids::kForenameLabel, ControlKind::RightText, "Pr\xE9nom *", 7, 32, 44, 8},
    {address_ids::kForename, ControlKind::Edit, "", 56, 29, 309, 14},
    {address_ids::kNameLabel, ControlKind::RightText, "Nom *", 7, 51, 44, 8},
    {address_ids::kName, ControlKind::Edit, "", 56, 48, 309, 14},
    {address_ids::kCompanyLabel, ControlKind::RightText, "Soci\xE9t\xE9", 7, 70, 44, 8},
    {address_ids::kCompany, ControlKind::Edit, "", 56, 67, 309, 14},
    {address_ids::kAddress1Label, ControlKind::RightText, "Adresse *", 7, 89, 44, 8},
    {address_ids::kAddress1, ControlKind::Edit, "", 56, 86, 309, 14},
    {address_ids::kAddress2Label, ControlKind::RightText, "Adresse...", 7, 108, 44, 8},
    {address_ids::kAddress2, ControlKind::Edit, "", 56, 105, 309, 14},
    {address_ids::kZipCodeLabel, ControlKind::RightText, "Code Postal *", 7, 127, 44, 8},
    {address_ids::kZipCode, ControlKind::Edit, "", 56, 124, 67, 14},
    {address_ids::kCityLabel, ControlKind::RightText, "Ville *", 125, 127, 31, 8},
    {address_ids::kCity, ControlKind::Edit, "", 160, 124, 205, 14},
    {address_ids::kStateLabel, ControlKind::RightText, "Etat", 7, 146, 44, 8},
    {address_ids::kState, ControlKind::Edit, "", 56, 144, 102, 14},
    {address_ids::kCountryLabel, ControlKind::RightText, "Pays", 164, 146, 28, 8},
    {address_ids::kCountry, ControlKind::Edit, "", 198, 143, 167, 14},
    {address_ids::kEmailLabel, ControlKind::RightText, "E-mail *", 7, 165, 44, 8},
    {address_ids::kEmail, ControlKind::Edit, "", 56, 163, 309, 14},
    {address_ids::kPhoneLabel, ControlKind::RightText, "T\xE9l\xE9phone", 7, 184, 44, 8},
    {address_ids::kPhone, ControlKind::Edit, "", 56, 182, 91, 14},
    {address_ids::kFaxLabel, ControlKind::RightText, "Fax", 152, 184, 19, 8},
    {address_ids::kFax, ControlKind::Edit, "", 175, 182, 91, 14},
    {-1, ControlKind::Icon, "", 279, 200, 20, 20, ui::kNone, 132},
    {address_ids::kRegister, ControlKind::PushButton, "Enregistrer...", 213, 220, 68, 14,
     ui::kHidden},
    {address_ids::kOrder, ControlKind::PushButton, "Commander...", 297, 220, 68, 14,
     ui::kDefaultButton},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 7, 220, 50, 14},
};

} // namespace

// The size leaves a margin of 7 past the farthest controls: the edits end at 56 + 309 = 365, so
// the width is 372; the buttons end at 220 + 14 = 234, so the height is 241.
const ui::DialogTemplate kAddressTemplate{130, 372, 241, "ZELVO On-Line - Adresse", kControls};
