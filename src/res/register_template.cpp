#include "res/register_template.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language when it opens. Enter in the comments box
// makes a new line: the page never closes on Enter.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 133},
    {1021, ControlKind::LeftText,
     "Enregistrez vos produits (saisissez vos num\xE9ros de s\xE9rie) ", 34, 11, 339, 8},
    {1096, ControlKind::CentredText, "Produits", 67, 30, 72, 8},
    {1102, ControlKind::CentredText, "Num\xE9ro de S\xE9rie", 243, 30, 93, 8},
    {1044, ControlKind::DropDownList, "", 7, 41, 191, 92},
    {1045, ControlKind::Edit, "", 205, 41, 168, 13},
    {1046, ControlKind::DropDownList, "", 7, 61, 191, 92},
    {1047, ControlKind::Edit, "", 205, 61, 168, 13},
    {1048, ControlKind::DropDownList, "", 7, 81, 191, 92},
    {1049, ControlKind::Edit, "", 205, 81, 168, 13},
    {1050, ControlKind::DropDownList, "", 7, 101, 191, 92},
    {1051, ControlKind::Edit, "", 205, 101, 168, 13},
    {1052, ControlKind::DropDownList, "", 7, 121, 191, 92},
    {1054, ControlKind::Edit, "", 205, 121, 168, 13},
    {1103, ControlKind::CentredText, "Revendeur, date d'achat\net commentaires :", 17, 149, 84, 18},
    {1053, ControlKind::Edit, "", 120, 147, 253, 42, ui::kMultiLine | ui::kWantReturn},
    {1017, ControlKind::PushButton, "Enregistrer", 305, 197, 68, 14},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 233, 197, 68, 14},
    {1012, ControlKind::CentredText, "Version 1.0", 5, 196, 76, 8},
    {1013, ControlKind::CentredText, "data version", 5, 206, 76, 8},
};

} // namespace

const ui::DialogTemplate kRegisterTemplate{137, 380, 218, "Dialog", kControls};
