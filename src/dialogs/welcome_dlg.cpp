#include "dialogs/welcome_dlg.h"

#include "app/form_data.h"
#include "app/own_texts.h"
#include "app/string_table.h"
#include "res/welcome_ids.h"
#include "res/welcome_template.h"
#include "store/catalog_file.h"
#include "ui/data_exchange.h"
#include "ui/page.h"
#include "ui/pictures.h"

#include <QColor>
#include <utility>

namespace {

using namespace welcome_ids;

constexpr int kBoldControls[] = {kHowToUse,  kStepAddress, kStepChoose, kStepChooseOr, kStepConfirm,
                                 kEncrypted, kStepPaste,   kSendTo,     kVendor,       ui::kIdOk};
constexpr int kHighlightedControls[] = {kStepAddress, kStepChoose, kStepChooseOr, kStepConfirm,
                                        kStepPaste,   kSendTo,     kVendor};

constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kHowToUse, 127},        {kStepAddress, 130},        {kStepAddressMore, 133},
    {kStepChoose, 136},      {kStepChooseRegister, 139}, {kStepChooseOr, 142},
    {kStepChooseOrder, 145}, {kStepFill, 148},           {kStepConfirm, 151},
    {kEncrypted, 154},       {kStepCopied, 157},         {kStepPaste, 160},
    {kSendTo, 163},          {ui::kIdCancel, 166},       {ui::kIdOk, 169},
};

constexpr ui::ControlName kControlNames[] = {{kBanner, OwnTextId::kNameBanner}};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {ui::kIdCancel, OwnTextId::kLetterQuit},
    {ui::kIdOk, OwnTextId::kLetterContinue},
};

constexpr ui::PageLook kLook{0, kBoldControls, kLocalisedControls, kControlNames, kButtonLetters,
                             {}};

const QColor kLightYellow(255, 255, 204);
const QColor kLightBlue(153, 204, 255);
// Darker than the design's pure red, which reads at only 2.4:1 on the blue
// band; this one reaches 4.6:1.
const QColor kRed(170, 0, 0);

} // namespace

CWelcomeDlg::CWelcomeDlg(std::string dataVersion, std::string catalogSearched)
    : CPage(kWelcomeTemplate, kLook), m_language(g_form.language),
      m_dataVersion(std::move(dataVersion)), m_catalogSearched(std::move(catalogSearched)) {
    for (int id : {kEnglish, kFrench, kOtherLanguage})
        OnClicked(id, [this] { OnLanguage(); });
    SetColours();
}

CWelcomeDlg::~CWelcomeDlg() = default;

void CWelcomeDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kVendor, m_vendorText);
    exchange.Radio(kEnglish, m_language);
    exchange.Text(kDataVersion, m_dataVersion);
}

bool CWelcomeDlg::OnInitDialog() {
    CPage::OnInitDialog();
    m_vendorText = VendorText();
    UpdateData(false);
    LocaliseTexts();
    // The customer may need the address in a mail program of their own.
    MakeTextSelectable(kVendor);
    return true;
}

void CWelcomeDlg::OnLanguage() {
    UpdateData(true);
    g_form.language = m_language;
    LocaliseTexts();
}

// Without a catalogue the customer could never save an order; the page says
// where the program looked instead of showing an empty address.
std::string CWelcomeDlg::VendorText() const {
    if (!m_catalogSearched.empty())
        return OwnText(OwnTextId::kNoCatalog, g_form.language) + '\n' + m_catalogSearched;
    return PStrText(g_catalogHeader.contactLine) + '\n' + PStrText(g_catalogHeader.vendorEmail);
}

void CWelcomeDlg::OnOK() {
    UpdateData(true);
    g_form.language = m_language;
    m_banner = QPixmap();
    CDialog::OnOK();
}

// Only the band behind the characters is coloured, never the whole control.
void CWelcomeDlg::SetColours() {
    SetTextColours(kEncrypted, kLightBlue, kRed);
    for (int id : kHighlightedControls)
        SetTextColours(id, kLightYellow);
}

void CWelcomeDlg::LocaliseTexts() {
    // No banner exists for the third language: the picture is then cleared.
    const QWidget* banner = GetDlgItem(kBanner);
    m_banner = DrawBanner(g_form.language, banner->size(), devicePixelRatioF());
    SetDlgItemPicture(kBanner, m_banner);
    if (!m_catalogSearched.empty()) {
        m_vendorText = VendorText();
        SetDlgItemText(kVendor, m_vendorText);
    }
    CPage::LocaliseTexts();
}
