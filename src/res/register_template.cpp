/*
 * Describes the registration page for kRegisterTemplate. It holds five rows, 20 units apart from y
 * 41, each a product drop-down beside a serial edit. Below them come a labelled multi-line
 * comments box, the save and cancel buttons and the two version texts, all with ids from
 * register_ids.
 */
#include "res/register_template.h"

#include "res/register_ids.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language when it opens. Enter in the comments box
// makes a new line: the page never closes on Enter.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 133},
    {register_ids::kInstruction, ControlKind::LeftText,
     "Enregistrez vos produits (saisissez vos num\xE9ros de s\xE9rie) ", 34, 11, 339, 8},
    {register_ids::kProductHeading, ControlKind::CentredText, "Produits", 67, 30, 72, 8},
    {register_ids::kSerialHeading, ControlKind::CentredText, "Num\xE9ro de S\xE9rie", 243, 30, 93,
     8},
    {register_ids::kProduct[0], ControlKind::DropDownList, "", 7, 41, 191, 92},
    {register_ids::kSerial[0], ControlKind::Edit, "", 205, 41, 168, 13},
    {register_ids::kProduct[1], ControlKind::DropDownList, "", 7, 61, 191, 92},
    {register_ids::kSerial[1], ControlKind::Edit, "", 205, 61, 168, 13},
    {register_ids::kProduct[2], ControlKind::DropDownList, "", 7, 81, 191, 92},
    {register_ids::kSerial[2], ControlKind::Edit, "", 205, 81, 168, 13},
    {register_ids::kProduct[3], ControlKind::DropDownList, "", 7, 101, 191, 92},
    {register_ids::kSerial[3], ControlKind::Edit, "", 205, 101, 168, 13},
    {register_ids::kProduct[4], ControlKind::DropDownList, "", 7, 121, 191, 92},
    {register_ids::kSerial[4], ControlKind::Edit, "", 205, 121, 168, 13},
    {register_ids::kCommentsLabel, ControlKind::CentredText,
     "Revendeur, date d'achat\net commentaires :", 17, 149, 84, 18},
    {register_ids::kComments, ControlKind::Edit, "", 120, 147, 253, 42,
     ui::kMultiLine | ui::kWantReturn},
    {register_ids::kSave, ControlKind::PushButton, "Enregistrer", 305, 197, 68, 14},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 233, 197, 68, 14},
    {register_ids::kVersion, ControlKind::CentredText, "Version 1.0", 5, 196, 76, 8},
    {register_ids::kDataVersion, ControlKind::CentredText, "data version", 5, 206, 76, 8},
};

} // namespace

// A margin of 7 past the edge controls sets the size: the serials, comments and save button end at
// 205 + 168 = 373, giving 380, and the buttons end at 197 + 14 = 211, giving 218.
const ui::DialogTemplate kRegisterTemplate{137, 380, 218, "Dialog", kControls};
