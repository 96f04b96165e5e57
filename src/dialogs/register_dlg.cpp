#include "dialogs/register_dlg.h"

#include "app/form_data.h"
#include "app/string_table.h"
#include "application/order_form_app.h"
#include "dialogs/product_list_model.h"
#include "dialogs/rules/registration_rules.h"
#include "res/register_template.h"
#include "ui/data_exchange.h"
#include "ui/shared_resources.h"

namespace {

constexpr int kLines = kRegistrationLines;
constexpr int kIdProduct[kLines] = {1044, 1046, 1048, 1050, 1052};
constexpr int kIdSerial[kLines] = {1045, 1047, 1049, 1051, 1054};
constexpr int kIdComments = 1053;
constexpr int kIdDataVersion = 1013;
constexpr int kIdSave = 1017;

constexpr int kSerialMaximum = 31;
constexpr int kCommentsMaximum = 255;
constexpr int kStrCaption = 304;

constexpr int kBoldControls[] = {1021, kIdSave};

struct LocalisedControl {
    int id;
    int base;
};

constexpr LocalisedControl kLocalisedControls[] = {
    {1021, 255}, {1096, 258}, {1102, 261}, {1103, 264}, {ui::kIdCancel, kStrCancel}, {kIdSave, 252},
};

} // namespace

CRegisterDlg::CRegisterDlg() : CDialog(kRegisterTemplate) {
    ConnectHandlers();
}

CRegisterDlg::~CRegisterDlg() = default;

void CRegisterDlg::ConnectHandlers() {
    OnClicked(kIdSave, [this] { OnSave(); });
    for (int id : kIdProduct)
        OnSelectionChanged(id, [this] { OnChangeLine(); });
    for (int id : kIdSerial)
        OnTextChanged(id, [this] { OnChangeLine(); });
}

void CRegisterDlg::DoDataExchange(ui::CDataExchange& exchange) {
    for (int line = 0; line < 4; ++line) {
        exchange.Text(kIdSerial[line], m_serial[line]);
        exchange.MaxChars(kIdSerial[line], m_serial[line], kSerialMaximum);
    }
    exchange.Text(kIdComments, m_comments);
    exchange.MaxChars(kIdComments, m_comments, kCommentsMaximum);
    for (int line = 0; line < kLines; ++line)
        exchange.ComboIndex(kIdProduct[line], m_product[line]);
    exchange.Text(kIdSerial[4], m_serial5);
    exchange.MaxChars(kIdSerial[4], m_serial5, kSerialMaximum);
    exchange.Text(kIdDataVersion, m_dataVersion);
}

bool CRegisterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetCaption(LocalisedText(kStrCaption));
    setWindowIcon(ui::ProgramIcon());
    for (int id : kBoldControls)
        SetDlgItemFont(id, ui::BoldFont());
    FillLists();
    LoadForm();
    m_dataVersion = TheApp() ? TheApp()->m_strDataVersion : std::string();
    UpdateData(false);
    UpdateSaveButton();
    LocaliseTexts();
    return true;
}

void CRegisterDlg::FillLists() {
    m_products = new CProductListModel(LocalisedText(kStrNone), this);
    for (int id : kIdProduct)
        m_products->AttachTo(GetComboBox(id));
}

void CRegisterDlg::LoadForm() {
    for (int line = 0; line < kLines; ++line)
        m_product[line] = g_form.productIndex[line];
    for (int line = 0; line < 4; ++line)
        m_serial[line] = PStrText(g_form.serial[line]);
    m_serial5 = PStrText(g_form.serial[4]);
    m_comments = PStrText(g_form.comments);
}

void CRegisterDlg::OnChangeLine() {
    UpdateData(true);
    UpdateSaveButton();
}

void CRegisterDlg::OnSave() {
    if (const int missing = FindMissingSerial()) {
        FocusDlgItem(missing);
        return;
    }
    StoreRegistration();
    EndDialog(kEndRegister);
}

const std::string& CRegisterDlg::Serial(int line) const {
    return line < 4 ? m_serial[line] : m_serial5;
}

void CRegisterDlg::UpdateSaveButton() {
    RegistrationLine lines[kLines];
    for (int line = 0; line < kLines; ++line)
        lines[line] = RegistrationLine{m_product[line], Serial(line)};
    EnableDlgItem(kIdSave, SaveButtonEnabled(lines));
}

int CRegisterDlg::FindMissingSerial() {
    UpdateData(true);
    RegistrationLine lines[kLines];
    for (int line = 0; line < kLines; ++line)
        lines[line] = RegistrationLine{m_product[line], Serial(line)};
    const auto missing = ::FindMissingSerial(lines);
    return missing ? kIdSerial[*missing] : 0;
}

// Line breaks in the comments are kept as CR LF, as the box gives them.
void CRegisterDlg::StoreRegistration() {
    UpdateData(true);
    g_form.isRegistration = 1;
    for (int line = 0; line < kLines; ++line)
        g_form.productIndex[line] = m_product[line];
    for (int line = 0; line < kLines; ++line)
        CStrToPStr(Serial(line).c_str(), g_form.serial[line], kSerialMaximum);
    CStrToPStr(m_comments.c_str(), g_form.comments, kCommentsMaximum);
}

void CRegisterDlg::LocaliseTexts() {
    for (const LocalisedControl& control : kLocalisedControls)
        SetDlgItemText(control.id, LocalisedText(control.base));
}
