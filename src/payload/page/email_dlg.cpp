#include "payload/page/email_dlg.h"

#include "app/string_table.h"
#include "payload/email_text.h"
#include "res/email_ids.h"
#include "res/email_template.h"
#include "store/catalog_file.h"
#include "ui/clipboard.h"
#include "ui/data_exchange.h"

namespace {

using namespace email_ids;

constexpr int kSendToBase = 270;
constexpr int kPasteBase = 273;

constexpr int kBoldControls[] = {kCopied, kSendTo, ui::kIdOk};

// The address line is built from two texts around the vendor's address.
constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kCopied, 267},
    {ui::kIdCancel, 166},
    {ui::kIdOk, 169},
};

constexpr ui::ControlName kControlNames[] = {{kText, OwnTextId::kNameEmailText}};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {ui::kIdCancel, OwnTextId::kLetterQuit},
    {ui::kIdOk, OwnTextId::kLetterContinue},
};

constexpr ui::PageLook kLook{0, kBoldControls, kLocalisedControls, kControlNames, kButtonLetters,
                             {}};

} // namespace

CEmailDlg::CEmailDlg() : CPage(kEmailTemplate, kLook) {}

CEmailDlg::~CEmailDlg() = default;

void CEmailDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kText, m_strText);
}

bool CEmailDlg::OnInitDialog() {
    CPage::OnInitDialog();
    BuildEmailText();
    LocaliseTexts();
    return true;
}

// One clock reading per opening: every opening packs a new payload.
void CEmailDlg::BuildEmailText() {
    m_strText = ::BuildEmailText(ReadPayloadClock());
    UpdateData(false);
    SelectAllText(kText);
    ScrollCaretIntoView(kText);
    ui::SetClipboardText(m_strText);
}

void CEmailDlg::LocaliseTexts() {
    CPage::LocaliseTexts();
    SetDlgItemText(kSendTo, LocalisedText(kSendToBase) + PStrText(g_catalogHeader.vendorEmail) +
                                LocalisedText(kPasteBase));
}
