#include "res/address_template.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language when it opens.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 131},
    {1021, ControlKind::LeftText,
     "Veuillez saisir votre adresse compl\xE8te ( \" * \" : champs obligatoires)", 32, 12, 281, 8},
    {1020, ControlKind::RightText, "Pr\xE9nom *", 7, 32, 44, 8},
    {1031, ControlKind::Edit, "", 56, 29, 309, 14},
    {1019, ControlKind::RightText, "Nom *", 7, 51, 44, 8},
    {1030, ControlKind::Edit, "", 56, 48, 309, 14},
    {1023, ControlKind::RightText, "Soci\xE9t\xE9", 7, 70, 44, 8},
    {1032, ControlKind::Edit, "", 56, 67, 309, 14},
    {1022, ControlKind::RightText, "Adresse *", 7, 89, 44, 8},
    {1033, ControlKind::Edit, "", 56, 86, 309, 14},
    {1024, ControlKind::RightText, "Adresse...", 7, 108, 44, 8},
    {1034, ControlKind::Edit, "", 56, 105, 309, 14},
    {1025, ControlKind::RightText, "Code Postal *", 7, 127, 44, 8},
    {1035, ControlKind::Edit, "", 56, 124, 67, 14},
    {1026, ControlKind::RightText, "Ville *", 125, 127, 31, 8},
    {1036, ControlKind::Edit, "", 160, 124, 205, 14},
    {1027, ControlKind::RightText, "Etat", 7, 146, 44, 8},
    {1037, ControlKind::Edit, "", 56, 144, 102, 14},
    {1028, ControlKind::RightText, "Pays", 164, 146, 28, 8},
    {1038, ControlKind::Edit, "", 198, 143, 167, 14},
    {1008, ControlKind::RightText, "E-mail *", 7, 165, 44, 8},
    {1009, ControlKind::Edit, "", 56, 163, 309, 14},
    {1040, ControlKind::RightText, "T\xE9l\xE9phone", 7, 184, 44, 8},
    {1041, ControlKind::Edit, "", 56, 182, 91, 14},
    {1029, ControlKind::RightText, "Fax", 152, 184, 19, 8},
    {1042, ControlKind::Edit, "", 175, 182, 91, 14},
    {-1, ControlKind::Icon, "", 279, 200, 20, 20, ui::kNone, 132},
    {1017, ControlKind::PushButton, "Enregistrer...", 213, 220, 68, 14, ui::kHidden},
    {1016, ControlKind::PushButton, "Commander...", 297, 220, 68, 14, ui::kDefaultButton},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 7, 220, 50, 14},
};

} // namespace

const ui::DialogTemplate kAddressTemplate{130, 372, 241, "ZELVO On-Line - Adresse", kControls};
