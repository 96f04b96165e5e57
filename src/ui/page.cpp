/*
 * Builds a page from its PageLook tables. Labels are linked when the page is made, and the
 * caption, icon and bold font are set when it opens. The texts, accessible names and button
 * letters are set each time LocaliseTexts runs, in the form's current language.
 */
#include "ui/page.h"

#include "app/form_data.h"
#include "app/string_table.h"
#include "ui/pictures.h"
#include "ui/shared_resources.h"
#include "ui/text_convert.h"

namespace ui {

namespace {

// The own texts are in English and French; the third language's buttons
// read "???" and have no letter to offer.
constexpr int kTranslatedLanguages = 2;

// Only the first "%1" is replaced; a text without one comes back unchanged.
std::string WithNumber(std::string text, int number) {
    const std::string::size_type place = text.find("%1");
    if (place != std::string::npos)
        text.replace(place, 2, std::to_string(number));
    return text;
}

} // namespace

std::string ControlNameText(const ControlName& control, int language) {
    return WithNumber(OwnText(control.name, language), control.line);
}

char ButtonLetterIn(const ButtonLetter& button, int language) {
    // Negative languages and those from 2 upward get no letter, as does an own text that is not
    // exactly one character long.
    if (language < 0 || language >= kTranslatedLanguages)
        return 0;
    const std::string letter = OwnText(button.letter, language);
    return letter.size() == 1 ? letter[0] : 0;
}

CPage::CPage(const DialogTemplate& dialogTemplate, const PageLook& look)
    : CDialog(dialogTemplate), m_look(look) {
    for (const LabelFor& pair : m_look.labels)
        SetLabelFor(pair.label, pair.id);
}

CPage::~CPage() = default;

bool CPage::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_look.captionBase != 0)
        SetCaption(LocalisedText(m_look.captionBase));
    setWindowIcon(ProgramIcon());
    for (int id : m_look.boldControls)
        SetDlgItemFont(id, BoldFont());
    return true;
}

void CPage::LocaliseTexts() {
    const int language = g_form.language;
    // The letters first: the texts set below keep them.
    for (const ButtonLetter& button : m_look.buttonLetters)
        SetButtonLetter(button.id, ButtonLetterIn(button, language));
    for (const LocalisedControl& control : m_look.localisedControls)
        SetDlgItemText(control.id, LocalisedText(control.base));
    for (const ControlName& control : m_look.controlNames)
        SetDlgItemName(control.id, ControlNameText(control, language));
    // Each step icon gets a name carrying its step number; other pictures keep the names they
    // have.
    for (const Picture& picture : Pictures()) {
        const int step = StepOfPicture(picture.resource);
        if (step != 0) {
            picture.widget->setAccessibleName(
                ToQString(WithNumber(OwnText(OwnTextId::kNameStepPicture, language), step)));
        }
    }
}

} // namespace ui
