/*
 * Describes the welcome page as a constant table of controls, each with its id, kind, text, four
 * layout numbers and optional flags, and exports it as kWelcomeTemplate. The ids come from
 * welcome_ids, so the page reaches each control through the same constant. Entries with id -1 are
 * icons that nothing looks up by id. Three controls carry ui::kHidden: the third language button
 * and two texts of the choice step. A string is split after a \x escape wherever the next
 * character is a hex digit, as in "Fran\xE7" "ais", because the escape would otherwise take that
 * letter into its value.
 */
#include "res/welcome_template.h"

#include "res/welcome_ids.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The localised texts carry their French defaults; the page replaces them
// with the texts of the current language when it opens.
constexpr ControlTemplate kControls[] = {
    {welcome_ids::kEnglish, ControlKind::RadioButton, "English", 296, 14, 39, 10, ui::kGroupStart},
    {welcome_ids::kFrench, ControlKind::RadioButton,
     "Fran\xE7"
     "ais",
     296, 25, 43, 10},
    {welcome_ids::kOtherLanguage, ControlKind::RadioButton, "other language", 296, 36, 63, 10,
     ui::kHidden},
    {welcome_ids::kBanner, ControlKind::Picture, "", 17, 7, 253, 31, ui::kNone, 136},
    {welcome_ids::kHowToUse, ControlKind::LeftText, "Principe d'utilisation :", 33, 46, 96, 8,
     ui::kGroupStart},
    {-1, ControlKind::Icon, "", 13, 60, 20, 20, ui::kNone, 131},
    {welcome_ids::kStepAddress, ControlKind::LeftText,
     "Entrez vos coordonn\xE9"
     "es",
     40, 65, 122, 8},
    {welcome_ids::kStepAddressMore, ControlKind::LeftText, "dans la page suivante,", 161, 65, 74,
     8},
    {-1, ControlKind::Icon, "", 13, 85, 20, 20, ui::kNone, 132},
    {welcome_ids::kStepChoose, ControlKind::LeftText, "Choisissez le bouton \"Commander...\"", 40,
     91, 144, 8},
    {welcome_ids::kStepChooseRegister, ControlKind::LeftText,
     "(pour enregistrer un de nos logiciels que vous avez achet\xE9)", 184, 100, 186, 8,
     ui::kHidden},
    {welcome_ids::kStepChooseOr, ControlKind::RightText, "ou \"Enregistrer...\"", 77, 101, 100, 8,
     ui::kHidden},
    {welcome_ids::kStepChooseOrder, ControlKind::LeftText, "(pour passer une commande).", 184, 91,
     94, 8},
    {-1, ControlKind::Icon, "", 13, 113, 20, 20, ui::kNone, 133},
    {welcome_ids::kStepFill, ControlKind::LeftText,
     "Remplissez les informations demand\xE9"
     "es (produit, num\xE9ro de carte,...)",
     40, 113, 218, 8},
    {welcome_ids::kStepConfirm, ControlKind::LeftText, "Validez avec le bouton \"Enregistrer...\".",
     40, 123, 160, 8},
    {welcome_ids::kEncrypted, ControlKind::LeftText,
     "Ces donn\xE9"
     "es sont crypt\xE9"
     "es et ne pourront \xEAtre relues que par nous.",
     40, 136, 259, 10},
    {-1, ControlKind::Icon, "", 13, 149, 20, 20, ui::kNone, 134},
    {welcome_ids::kStepCopied, ControlKind::LeftText,
     "Les informations sont automatiquement copi\xE9"
     "es dans le presse -papier.\nVous pouvez alors pr\xE9parer un E-mail et :",
     40, 151, 304, 19},
    {welcome_ids::kStepPaste, ControlKind::LeftText,
     "-> Coller le contenu du presse-papier (Ctrl+V) dans le corps de l'E-mail,", 40, 169, 313, 12},
    {welcome_ids::kSendTo, ControlKind::LeftText, "Envoyez votre E-mail \xE0 :", 102, 187, 95, 8},
    {welcome_ids::kVendor, ControlKind::LeftText, "ZELVO\nsales@zelvo.example", 102, 197, 151, 23},
    {welcome_ids::kVersion, ControlKind::CentredText, "Version 1.0", 7, 222, 76, 8},
    {welcome_ids::kDataVersion, ControlKind::CentredText, "Data : ", 7, 232, 76, 8},
    {ui::kIdOk, ControlKind::PushButton, "Continuer...", 315, 224, 55, 14, ui::kDefaultButton},
    {ui::kIdCancel, ControlKind::PushButton, "Quitter", 253, 224, 55, 14},
};

} // namespace

// The template holds the number 129, which the header gives as this template's number, then 377
// and 245, the title, the table and a flag. Every control's right and bottom edges stay within 377
// and 245: the OK button ends at 315 + 55 = 370, and the data version text ends at 232 + 8 = 240.
const ui::DialogTemplate kWelcomeTemplate{129, 377, 245, "ZELVO On-Line", kControls, true};
