#include "main/gui_app.h"

#include "dialogs/address_dlg.h"
#include "dialogs/order_dlg.h"
#include "dialogs/register_dlg.h"
#include "dialogs/welcome_dlg.h"
#include "payload/page/email_dlg.h"
#include "ui/shared_resources.h"

#include <QApplication>
#include <QMessageBox>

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

bool CGuiApp::SaveSettings() {
    if (COrderFormApp::SaveSettings())
        return true;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromLocal8Bit(m_saveError), QMessageBox::Ok);
    box.setWindowIcon(ui::ProgramIcon());
    box.exec();
    return false;
}
