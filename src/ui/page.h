#pragma once
// The base of the program's pages: what every page sets when it opens (the
// caption in the page's language, the program icon, the bold controls) and
// the table of controls whose texts follow the language.

#include "ui/dialog.h"

#include <span>

namespace ui {

// A control whose text is the string table's text of `base` in the form's
// language.
struct LocalisedControl {
    int id;
    int base;
};

struct PageLook {
    int captionBase = 0; // 0: the template's caption stays
    std::span<const int> boldControls;
    std::span<const LocalisedControl> localisedControls;
};

class CPage : public CDialog {
    Q_OBJECT
public:
    CPage(const DialogTemplate& dialogTemplate, const PageLook& look);
    ~CPage() override;

protected:
    // The dialog's opening, then the caption, the icon and the bold controls.
    bool OnInitDialog() override;
    // Sets every localised control's text in the form's current language.
    virtual void LocaliseTexts();

private:
    PageLook m_look;
};

} // namespace ui
