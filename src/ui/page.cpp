#include "ui/page.h"

#include "app/string_table.h"
#include "ui/shared_resources.h"

namespace ui {

CPage::CPage(const DialogTemplate& dialogTemplate, const PageLook& look)
    : CDialog(dialogTemplate), m_look(look) {}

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
    for (const LocalisedControl& control : m_look.localisedControls)
        SetDlgItemText(control.id, LocalisedText(control.base));
}

} // namespace ui
