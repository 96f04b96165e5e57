#include "dialogs/welcome_dlg.h"

#include "app/form_data.h"
#include "app/string_table.h"
#include "application/order_form_app.h"
#include "res/welcome_template.h"
#include "store/catalog_file.h"
#include "ui/data_exchange.h"
#include "ui/pictures.h"
#include "ui/shared_resources.h"

#include <QColor>

namespace {

constexpr int kIdLanguageFirst = 1010;
constexpr int kIdFrench = 1011;
constexpr int kIdOtherLanguage = 1091;
constexpr int kIdBanner = 1021;
constexpr int kIdVendor = 1009;
constexpr int kIdDataVersion = 1013;
constexpr int kIdEncrypted = 1043;

constexpr int kBoldControls[] = {1000, 1001, 1002, 1003, 1005, 1043, 1007, 1008, 1009, ui::kIdOk};
constexpr int kHighlightedControls[] = {1001, 1002, 1003, 1005, 1007, 1008, 1009};

struct LocalisedControl {
    int id;
    int base;
};

constexpr LocalisedControl kLocalisedControls[] = {
    {1000, 127}, {1001, 130}, {1092, 133}, {1002, 136},          {1093, 139},
    {1003, 142}, {1094, 145}, {1004, 148}, {1005, 151},          {1043, 154},
    {1006, 157}, {1007, 160}, {1008, 163}, {ui::kIdCancel, 166}, {ui::kIdOk, 169},
};

const QColor kLightYellow(255, 255, 204);
const QColor kLightBlue(153, 204, 255);
const QColor kRed(255, 0, 0);

} // namespace

CWelcomeDlg::CWelcomeDlg() : CDialog(kWelcomeTemplate), m_language(g_form.language) {
    for (int id : {kIdLanguageFirst, kIdFrench, kIdOtherLanguage})
        OnClicked(id, [this] { OnLanguage(); });
    SetColours();
}

CWelcomeDlg::~CWelcomeDlg() = default;

void CWelcomeDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kIdVendor, m_vendorText);
    exchange.Radio(kIdLanguageFirst, m_language);
    exchange.Text(kIdDataVersion, m_dataVersion);
}

bool CWelcomeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowIcon(ui::ProgramIcon());
    for (int id : kBoldControls)
        SetDlgItemFont(id, ui::BoldFont());
    m_vendorText =
        PStrText(g_catalogHeader.contactLine) + '\n' + PStrText(g_catalogHeader.vendorEmail);
    m_dataVersion = TheApp() ? TheApp()->m_strDataVersion : std::string();
    UpdateData(false);
    LocaliseTexts();
    return true;
}

void CWelcomeDlg::OnLanguage() {
    UpdateData(true);
    g_form.language = m_language;
    LocaliseTexts();
}

void CWelcomeDlg::OnOK() {
    UpdateData(true);
    g_form.language = m_language;
    m_banner = QPixmap();
    CDialog::OnOK();
}

// Only the band behind the characters is coloured, never the whole control.
void CWelcomeDlg::SetColours() {
    SetTextColours(kIdEncrypted, kLightBlue, kRed);
    for (int id : kHighlightedControls)
        SetTextColours(id, kLightYellow);
}

void CWelcomeDlg::LocaliseTexts() {
    // No banner exists for the third language: the picture is then cleared.
    const QWidget* banner = GetDlgItem(kIdBanner);
    m_banner = DrawBanner(g_form.language, banner->size(), devicePixelRatioF());
    SetDlgItemPicture(kIdBanner, m_banner);
    for (const LocalisedControl& control : kLocalisedControls)
        SetDlgItemText(control.id, LocalisedText(control.base));
}
