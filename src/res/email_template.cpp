/*
 * Describes the e-mail page: a read-only, scrolling multi-line edit for the text, with a notice
 * above it and sending instructions below. A row of four buttons follows: OK and Cancel with ids
 * from ui, plus two of the page's own.
 */
#include "res/email_template.h"

#include "res/email_ids.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// Rows stack from top to bottom: the notice at 12, the text from 33 to 243, the instructions from
// 252 to 291 and the buttons at 293.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 134},
    {email_ids::kCopied, ControlKind::LeftText,
     "Les donn\xE9"
     "es ont \xE9t\xE9 crypt\xE9"
     "es et plac\xE9"
     "es dans le presse-papier.",
     35, 12, 308, 8},
    {email_ids::kText, ControlKind::Edit, "", 7, 33, 340, 210,
     ui::kMultiLine | ui::kReadOnly | ui::kVScrollBar},
    {email_ids::kSendTo, ControlKind::LeftText,
     "Pour commander (ou enregistrer), envoyer un email \xE0\n\"sales@zelvo.example\" et:\n"
     "-> Collez le contenu du presse papier (Ctrl+V) dans le corps du message.",
     7, 252, 340, 39},
    {ui::kIdOk, ControlKind::PushButton, "Continuer", 279, 293, 68, 14, ui::kDefaultButton},
    {ui::kIdCancel, ControlKind::PushButton, "Quitter", 205, 293, 68, 14},
    {email_ids::kOpenInMail, ControlKind::PushButton, "Ouvrir la messagerie", 7, 293, 100, 14},
    {email_ids::kSaveToFile, ControlKind::PushButton, "Enregistrer...", 111, 293, 80, 14},
};

} // namespace

// The page reaches 7 units beyond its right and bottom controls.
const ui::DialogTemplate kEmailTemplate{139, 354, 314, "ZELVO On-Line - E-Mail", kControls};
