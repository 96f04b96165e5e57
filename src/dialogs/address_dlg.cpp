/*
 * Runs the address page. Its twelve edits are mirrored in std::string members, which are filled
 * from g_form's counted strings when the page opens. They are written back only when the customer
 * picks order or registration. A text change in one of the six required edits rereads the fields,
 * and both choice buttons are enabled only while all six are non-empty. A press checks them again
 * in table order, names the first empty one in a message box and focuses it. The static tables
 * give CPage the page's caption base, bold controls, localised texts, accessible names, labels and
 * button letters.
 */
#include "dialogs/address_dlg.h"

#include "app/form_data.h"
#include "app/page_loop.h"
#include "app/string_table.h"
#include "res/address_ids.h"
#include "res/address_template.h"
#include "ui/data_exchange.h"

namespace {

using namespace address_ids;

// Bases into the string table; LocalisedText adds the form's language index to each one.
constexpr int kCaptionBase = 298;
constexpr int kMissingCaptionBase = 121;
// A stored text keeps at most 255 characters, so its counted field needs 256 bytes.
constexpr int kFieldMaximum = 255;

constexpr int kBoldControls[] = {kInstruction, kOrder, kRegister};

constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kInstruction, 217},   {kForenameLabel, 181}, {kNameLabel, 184},    {kCompanyLabel, 193},
    {kAddress1Label, 187}, {kAddress2Label, 190}, {kZipCodeLabel, 196}, {kCityLabel, 199},
    {kStateLabel, 202},    {kCountryLabel, 205},  {kEmailLabel, 208},   {kPhoneLabel, 211},
    {kFaxLabel, 214},      {ui::kIdCancel, 178},  {kOrder, 175},        {kRegister, 172},
};

using enum OwnTextId;

// Each edit is named as the label before it, without the required mark.
constexpr ui::ControlName kControlNames[] = {
    {kForename, kNameForename}, {kName, kNameName},         {kCompany, kNameCompany},
    {kAddress1, kNameAddress1}, {kAddress2, kNameAddress2}, {kZipCode, kNameZipCode},
    {kCity, kNameCity},         {kState, kNameState},       {kCountry, kNameCountry},
    {kEmail, kNameEmail},       {kPhone, kNamePhone},       {kFax, kNameFax},
};

constexpr ui::LabelFor kLabels[] = {
    {kForenameLabel, kForename}, {kNameLabel, kName},         {kCompanyLabel, kCompany},
    {kAddress1Label, kAddress1}, {kAddress2Label, kAddress2}, {kZipCodeLabel, kZipCode},
    {kCityLabel, kCity},         {kStateLabel, kState},       {kCountryLabel, kCountry},
    {kEmailLabel, kEmail},       {kPhoneLabel, kPhone},       {kFaxLabel, kFax},
};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {ui::kIdCancel, kLetterCancel},
    {kOrder, kLetterOrder},
    {kRegister, kLetterRegister},
};

constexpr ui::PageLook kLook{kCaptionBase,  kBoldControls,  kLocalisedControls,
                             kControlNames, kButtonLetters, kLabels};

} // namespace

// In the order a press on a button checks them.
const CAddressDlg::RequiredField CAddressDlg::kRequiredFields[] = {
    {&CAddressDlg::m_forename, kForename, 103}, {&CAddressDlg::m_name, kName, 106},
    {&CAddressDlg::m_address1, kAddress1, 109}, {&CAddressDlg::m_zipCode, kZipCode, 112},
    {&CAddressDlg::m_city, kCity, 115},         {&CAddressDlg::m_email, kEmail, 118},
};

// Only the six required edits report text changes, since only they decide whether the buttons are
// enabled.
CAddressDlg::CAddressDlg() : CPage(kAddressTemplate, kLook) {
    OnClicked(kRegister, [this] { OnChooseRegistration(); });
    OnClicked(kOrder, [this] { OnChooseOrder(); });
    for (int id : {kAddress1, kCity, kEmail, kForename, kName, kZipCode})
        OnTextChanged(id, [this] { OnRequiredFieldChange(); });
}

CAddressDlg::~CAddressDlg() = default;

void CAddressDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kCity, m_city);
    exchange.Text(kAddress2, m_address2);
    exchange.Text(kCompany, m_company);
    exchange.Text(kCountry, m_country);
    exchange.Text(kEmail, m_email);
    exchange.Text(kFax, m_fax);
    exchange.Text(kForename, m_forename);
    exchange.Text(kName, m_name);
    exchange.Text(kPhone, m_phone);
    exchange.Text(kState, m_state);
    exchange.Text(kZipCode, m_zipCode);
    exchange.Text(kAddress1, m_address1);
}

// LoadAddress must come before UpdateData(false), which copies the members into the edits.
// UpdateButtons reads only the members, so it can judge them before the edits show them.
bool CAddressDlg::OnInitDialog() {
    CPage::OnInitDialog();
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
    // A missing field ends nothing: the page stays open with the cursor in the empty edit, and
    // g_form is unchanged.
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
    // Rereads the edits so the check sees what is typed now, not what was last exchanged.
    UpdateData(true);
    for (const RequiredField& field : kRequiredFields) {
        // The member pointer picks the text this entry checks: m_forename for the first entry,
        // m_email for the last.
        if ((this->*field.member).empty()) {
            MessageBox(LocalisedText(field.messageBase), LocalisedText(kMissingCaptionBase));
            return field.editId;
        }
    }
    return 0;
}

// A blank is a character: a field holding only blanks counts as filled.
bool CAddressDlg::RequiredFieldsFilled() const {
    // Reads the members as they stand; each caller refreshes them with UpdateData(true) first when
    // the edits may have changed.
    for (const RequiredField& field : kRequiredFields) {
        if ((this->*field.member).empty())
            return false;
    }
    return true;
}

void CAddressDlg::UpdateButtons() {
    const bool enable = RequiredFieldsFilled();
    EnableDlgItem(kRegister, enable);
    EnableDlgItem(kOrder, enable);
}

// A damaged length byte is cut to its field, so a country never takes more
// than the 254 characters its field holds.
void CAddressDlg::LoadAddress() {
    // The array overload of PStrText takes the field's size from the array, so each read is
    // bounded by its own field.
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
    // Rereads the edits itself, so the stored texts match the edits whichever path led here.
    UpdateData(true);
    // CStrToPStr stops at a zero byte or at the maximum. Example: a 300-character forename is
    // stored as its first 255 characters.
    CStrToPStr(m_forename.c_str(), g_form.forename, kFieldMaximum);
    CStrToPStr(m_name.c_str(), g_form.name, kFieldMaximum);
    CStrToPStr(m_company.c_str(), g_form.company, kFieldMaximum);
    CStrToPStr(m_address1.c_str(), g_form.address1, kFieldMaximum);
    CStrToPStr(m_address2.c_str(), g_form.address2, kFieldMaximum);
    CStrToPStr(m_zipCode.c_str(), g_form.zipCode, kFieldMaximum);
    CStrToPStr(m_city.c_str(), g_form.city, kFieldMaximum);
    CStrToPStr(m_state.c_str(), g_form.state, kFieldMaximum);
    // The country alone takes kCountryMaximum instead of kFieldMaximum.
    CStrToPStr(m_country.c_str(), g_form.country, kCountryMaximum);
    CStrToPStr(m_email.c_str(), g_form.email, kFieldMaximum);
    CStrToPStr(m_phone.c_str(), g_form.phone, kFieldMaximum);
    CStrToPStr(m_fax.c_str(), g_form.fax, kFieldMaximum);
}
