#include "main/gui_app.h"

#include "dialogs/address_dlg.h"
#include "dialogs/order_dlg.h"
#include "dialogs/register_dlg.h"
#include "dialogs/welcome_dlg.h"
#include "payload/page/email_dlg.h"
#include "ui/ending.h"
#include "ui/message_box.h"
#include "ui/shared_resources.h"

#include <QApplication>

CGuiApp::CGuiApp() = default;

CGuiApp::~CGuiApp() = default;

void CGuiApp::CreateSharedResources() {
    ui::CreateSharedResources();
}

int CGuiApp::ShowPage(PageKind kind) {
    switch (kind) {
    case PageKind::Welcome:
        if (!m_welcome)
            m_welcome = std::make_unique<CWelcomeDlg>(m_strDataVersion);
        return m_welcome->DoModal();
    case PageKind::Address:
        return CAddressDlg().DoModal();
    case PageKind::Email:
        return CEmailDlg().DoModal();
    case PageKind::Order:
        return COrderDlg(m_strDataVersion).DoModal();
    case PageKind::Registration:
        return CRegisterDlg(m_strDataVersion).DoModal();
    }
    return kEndCancel;
}

bool CGuiApp::EndRequested() const {
    return ui::EndingFromOutside();
}

// The base says why on standard error; after an ending from outside that is
// all, since a box would hold up a logout.
bool CGuiApp::SaveSettings() {
    if (COrderFormApp::SaveSettings())
        return true;
    if (ui::EndingFromOutside())
        return false;
    // The reason comes from the system in its local 8-bit encoding.
    ui::ShowMessage(nullptr, ui::MessageKind::Critical, QString::fromLocal8Bit(m_saveError),
                    QApplication::applicationName());
    return false;
}
