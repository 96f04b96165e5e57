#include "main/gui_app.h"

#include "app/cp1252.h"
#include "dialogs/address_dlg.h"
#include "dialogs/order_dlg.h"
#include "dialogs/register_dlg.h"
#include "dialogs/welcome_dlg.h"
#include "payload/page/email_dlg.h"
#include "ui/ending.h"
#include "ui/message_box.h"
#include "ui/shared_resources.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <system_error>

namespace {

// The folders searched for the catalogue, one a line, as the welcome page
// shows them.
std::string SearchedFolders(const FileLocations& files) {
    std::string text;
    for (const auto& folder : files.catalogFolders) {
        const std::u8string name = folder.lexically_normal().u8string();
        if (!text.empty())
            text += '\n';
        text += Utf8ToCp1252(std::string(name.begin(), name.end()));
    }
    return text;
}

} // namespace

FileLocations LocateFiles(const std::filesystem::path& programFolder) {
    std::error_code error;
    std::filesystem::path start = std::filesystem::current_path(error);
    if (error)
        start = ".";
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return DecideFileLocations(start, config.toStdU16String(), programFolder / ZELVO_DATA_FROM_BIN);
}

CGuiApp::CGuiApp() = default;

CGuiApp::~CGuiApp() = default;

void CGuiApp::CreateSharedResources() {
    ui::CreateSharedResources();
}

int CGuiApp::ShowPage(PageKind kind) {
    switch (kind) {
    case PageKind::Welcome:
        if (!m_welcome)
            m_welcome = std::make_unique<CWelcomeDlg>(
                m_strDataVersion, m_catalogRead ? std::string() : SearchedFolders(m_files));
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
