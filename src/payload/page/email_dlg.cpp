#include "payload/page/email_dlg.h"

#include "app/string_table.h"
#include "payload/email_text.h"
#include "res/email_template.h"
#include "store/catalog_file.h"
#include "ui/clipboard.h"
#include "ui/data_exchange.h"
#include "ui/shared_resources.h"

namespace {

constexpr int kIdCopied = 1021;
constexpr int kIdText = 1090;
constexpr int kIdSendTo = 1009;

enum EmailPageBase : int {
    kCopiedBase = 267,
    kSendToBase = 270,
    kPasteBase = 273,
    kQuitBase = 166,
    kContinueBase = 169,
};

} // namespace

CEmailDlg::CEmailDlg() : CDialog(kEmailTemplate) {}

CEmailDlg::~CEmailDlg() = default;

void CEmailDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kIdText, m_strText);
}

bool CEmailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowIcon(ui::ProgramIcon());
    for (int id : {kIdCopied, kIdSendTo, ui::kIdOk})
        SetDlgItemFont(id, ui::BoldFont());
    BuildEmailText();
    LocaliseTexts();
    return true;
}

// One clock reading per opening: every opening packs a new payload.
void CEmailDlg::BuildEmailText() {
    m_strText = ::BuildEmailText(ReadPayloadClock());
    UpdateData(false);
    SelectAllText(kIdText);
    ScrollCaretIntoView(kIdText);
    ui::SetClipboardText(m_strText);
}

void CEmailDlg::LocaliseTexts() {
    SetDlgItemText(kIdCopied, LocalisedText(kCopiedBase));
    SetDlgItemText(kIdSendTo, LocalisedText(kSendToBase) + PStrText(g_catalogHeader.vendorEmail) +
                                  LocalisedText(kPasteBase));
    SetDlgItemText(ui::kIdCancel, LocalisedText(kQuitBase));
    SetDlgItemText(ui::kIdOk, LocalisedText(kContinueBase));
}
