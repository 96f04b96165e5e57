#pragma once
// The base of the program's pages: what every page sets when it opens (the
// caption in the page's language, the program icon, the bold controls) and
// the table of controls whose texts follow the language, and the tables that
// make the page usable with a screen reader and the keyboard.

#include "app/own_texts.h"
#include "ui/dialog.h"

#include <span>

namespace ui {

// A control whose text is the string table's text of `base` in the form's
// language.
struct LocalisedControl {
    int id;
    int base;
};

// A control's name for assistive technology, in the form's language: the
// own text `name` with `line` in place of its "%1".
struct ControlName {
    int id;
    OwnTextId name;
    int line = 0;
};

// A static text that names one control alone (it is then its label).
struct LabelFor {
    int label;
    int id;
};

// A push button's Alt+letter, one character of the own text `letter`.
struct ButtonLetter {
    int id;
    OwnTextId letter;
};

struct PageLook {
    int captionBase = 0; // 0: the template's caption stays
    std::span<const int> boldControls;
    std::span<const LocalisedControl> localisedControls;
    std::span<const ControlName> controlNames;
    std::span<const ButtonLetter> buttonLetters;
    std::span<const LabelFor> labels;
};

// The name of a control in a language.
std::string ControlNameText(const ControlName& control, int language);

// A button's letter in a language; 0 in a language the own texts do not
// translate, whose buttons read "???".
char ButtonLetterIn(const ButtonLetter& button, int language);

class CPage : public CDialog {
    Q_OBJECT
public:
    CPage(const DialogTemplate& dialogTemplate, const PageLook& look);
    ~CPage() override;

    const PageLook& Look() const { return m_look; }

protected:
    // The dialog's opening, then the caption, the icon and the bold controls.
    bool OnInitDialog() override;
    // Sets every localised control's text, the controls' and pictures' names
    // and the buttons' letters in the form's current language.
    virtual void LocaliseTexts();

private:
    PageLook m_look;
};

} // namespace ui
