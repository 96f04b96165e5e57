#include "gui_app.h"

#include "address_dlg.h"
#include "email_dlg.h"
#include "order_dlg.h"
#include "register_dlg.h"
#include "shared_resources.h"
#include "welcome_dlg.h"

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
            m_welcome = std::make_unique<CWelcomeDlg>();
        return m_welcome->DoModal();
    case PageKind::Address:
        return CAddressDlg().DoModal();
    case PageKind::Email:
        return CEmailDlg().DoModal();
    case PageKind::Order:
        return COrderDlg().DoModal();
    case PageKind::Registration:
        return CRegisterDlg().DoModal();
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
