#include "dialogs/address_dlg.h"

#include "app/form_data.h"
#include "app/page_loop.h"
#include "app/string_table.h"
#include "res/address_template.h"
#include "ui/data_exchange.h"
#include "ui/shared_resources.h"

namespace {

constexpr int kIdRegister = 1017;
constexpr int kIdOrder = 1016;
constexpr int kIdInstruction = 1021;
constexpr int kCaptionBase = 298;
constexpr int kMissingCaptionBase = 121;
constexpr int kFieldMaximum = 255;

struct LocalisedControl {
    int id;
    int base;
};

constexpr LocalisedControl kLocalisedControls[] = {
    {1021, 217}, {1020, 181},          {1019, 184},     {1023, 193},
    {1022, 187}, {1024, 190},          {1025, 196},     {1026, 199},
    {1027, 202}, {1028, 205},          {1008, 208},     {1040, 211},
    {1029, 214}, {ui::kIdCancel, 178}, {kIdOrder, 175}, {kIdRegister, 172},
};

} // namespace

// In the order a press on a button checks them.
const CAddressDlg::RequiredField CAddressDlg::kRequiredFields[] = {
    {&CAddressDlg::m_forename, 1031, 103}, {&CAddressDlg::m_name, 1030, 106},
    {&CAddressDlg::m_address1, 1033, 109}, {&CAddressDlg::m_zipCode, 1035, 112},
    {&CAddressDlg::m_city, 1036, 115},     {&CAddressDlg::m_email, 1009, 118},
};

CAddressDlg::CAddressDlg() : CDialog(kAddressTemplate) {
    OnClicked(kIdRegister, [this] { OnChooseRegistration(); });
    OnClicked(kIdOrder, [this] { OnChooseOrder(); });
    for (int id : {1033, 1036, 1009, 1031, 1030, 1035})
        OnTextChanged(id, [this] { OnRequiredFieldChange(); });
}

CAddressDlg::~CAddressDlg() = default;

void CAddressDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(1036, m_city);
    exchange.Text(1034, m_address2);
    exchange.Text(1032, m_company);
    exchange.Text(1038, m_country);
    exchange.Text(1009, m_email);
    exchange.Text(1042, m_fax);
    exchange.Text(1031, m_forename);
    exchange.Text(1030, m_name);
    exchange.Text(1041, m_phone);
    exchange.Text(1037, m_state);
    exchange.Text(1035, m_zipCode);
    exchange.Text(1033, m_address1);
}

bool CAddressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetCaption(LocalisedText(kCaptionBase));
    setWindowIcon(ui::ProgramIcon());
    for (int id : {kIdInstruction, kIdOrder, kIdRegister})
        SetDlgItemFont(id, ui::BoldFont());
    LoadAddress();
    UpdateButtons();
    UpdateData(false);
    LocaliseTexts();
    return true;
}

void CAddressDlg::OnChooseRegistration() {
    ChooseForm(kEndRegister);
}

void CAddressDlg::OnChooseOrder() {
    ChooseForm(kEndOrder);
}

void CAddressDlg::ChooseForm(int endCode) {
    if (const int missing = FindMissingField()) {
        FocusDlgItem(missing);
        return;
    }
    StoreAddress();
    EndDialog(endCode);
}

void CAddressDlg::OnRequiredFieldChange() {
    UpdateData(true);
    UpdateButtons();
}

int CAddressDlg::FindMissingField() {
    UpdateData(true);
    for (const RequiredField& field : kRequiredFields) {
        if ((this->*field.member).empty()) {
            MessageBox(LocalisedText(field.messageBase), LocalisedText(kMissingCaptionBase));
            return field.editId;
        }
    }
    return 0;
}

// A blank is a character: a field holding only blanks counts as filled.
bool CAddressDlg::RequiredFieldsFilled() const {
    for (const RequiredField& field : kRequiredFields) {
        if ((this->*field.member).empty())
            return false;
    }
    return true;
}

void CAddressDlg::UpdateButtons() {
    const bool enable = RequiredFieldsFilled();
    EnableDlgItem(kIdRegister, enable);
    EnableDlgItem(kIdOrder, enable);
}

// A damaged length byte is cut to its field, so a country never takes more
// than the 254 characters its field holds.
void CAddressDlg::LoadAddress() {
    m_forename = PStrText(g_form.forename);
    m_name = PStrText(g_form.name);
    m_company = PStrText(g_form.company);
    m_address1 = PStrText(g_form.address1);
    m_address2 = PStrText(g_form.address2);
    m_zipCode = PStrText(g_form.zipCode);
    m_city = PStrText(g_form.city);
    m_state = PStrText(g_form.state);
    m_country = PStrText(g_form.country);
    m_email = PStrText(g_form.email);
    m_phone = PStrText(g_form.phone);
    m_fax = PStrText(g_form.fax);
}

// Longer texts are cut to their field; blanks are kept as typed.
void CAddressDlg::StoreAddress() {
    UpdateData(true);
    CStrToPStr(m_forename.c_str(), g_form.forename, kFieldMaximum);
    CStrToPStr(m_name.c_str(), g_form.name, kFieldMaximum);
    CStrToPStr(m_company.c_str(), g_form.company, kFieldMaximum);
    CStrToPStr(m_address1.c_str(), g_form.address1, kFieldMaximum);
    CStrToPStr(m_address2.c_str(), g_form.address2, kFieldMaximum);
    CStrToPStr(m_zipCode.c_str(), g_form.zipCode, kFieldMaximum);
    CStrToPStr(m_city.c_str(), g_form.city, kFieldMaximum);
    CStrToPStr(m_state.c_str(), g_form.state, kFieldMaximum);
    CStrToPStr(m_country.c_str(), g_form.country, kCountryMaximum);
    CStrToPStr(m_email.c_str(), g_form.email, kFieldMaximum);
    CStrToPStr(m_phone.c_str(), g_form.phone, kFieldMaximum);
    CStrToPStr(m_fax.c_str(), g_form.fax, kFieldMaximum);
}

void CAddressDlg::LocaliseTexts() {
    for (const LocalisedControl& control : kLocalisedControls)
        SetDlgItemText(control.id, LocalisedText(control.base));
}
