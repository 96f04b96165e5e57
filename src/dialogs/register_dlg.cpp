/*
 * Runs the registration page: the template's controls are tied to five product indices, five
 * serial texts and the comments, filled from g_form when the page opens and written back on Save.
 * Every product selection or serial edit pulls the controls into the members and asks
 * SaveButtonEnabled whether Save may be pressed. Save first looks for a product line without a
 * serial and puts the focus there; only when none is missing does it store the form and end with
 * kEndRegister. The fifth serial sits in m_serial5, apart from the four-element array, and
 * Serial(line) hides that split from the loops over kLines.
 */
#include "dialogs/register_dlg.h"

#include "app/form_data.h"
#include "app/page_loop.h"
#include "app/string_table.h"
#include "dialogs/product_list_model.h"
#include "dialogs/rules/registration_rules.h"
#include "res/register_ids.h"
#include "res/register_template.h"
#include "ui/data_exchange.h"

#include <iterator>
#include <utility>

namespace {

using namespace register_ids;

constexpr int kLines = kRegistrationLines;
// The loops below index kProduct up to kLines, so the id table must hold exactly that many
// entries.
static_assert(std::size(kProduct) == kLines);

// Each limit is used twice: as the edit's character limit in DoDataExchange and as the length
// given to CStrToPStr when storing.
constexpr int kSerialMaximum = 31;
constexpr int kCommentsMaximum = 255;
constexpr int kCaptionBase = 304;

constexpr int kBoldControls[] = {kInstruction, kSave};

constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kInstruction, 255},   {kProductHeading, 258},      {kSerialHeading, 261},
    {kCommentsLabel, 264}, {ui::kIdCancel, kStrCancel}, {kSave, 252},
};

using enum OwnTextId;

// Every list follows the serial heading in the template, but the headings
// name columns: the names carry the line.
constexpr ui::ControlName kControlNames[] = {
    {kProduct[0], kNameProduct, 1}, {kSerial[0], kNameSerial, 1},   {kProduct[1], kNameProduct, 2},
    {kSerial[1], kNameSerial, 2},   {kProduct[2], kNameProduct, 3}, {kSerial[2], kNameSerial, 3},
    {kProduct[3], kNameProduct, 4}, {kSerial[3], kNameSerial, 4},   {kProduct[4], kNameProduct, 5},
    {kSerial[4], kNameSerial, 5},   {kComments, kNameComments},
};

constexpr ui::LabelFor kLabels[] = {{kCommentsLabel, kComments}};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {kSave, kLetterSave},
    {ui::kIdCancel, kLetterCancel},
};

constexpr ui::PageLook kLook{kCaptionBase,  kBoldControls,  kLocalisedControls,
                             kControlNames, kButtonLetters, kLabels};

} // namespace

CRegisterDlg::CRegisterDlg(std::string dataVersion)
    : CPage(kRegisterTemplate, kLook), m_dataVersion(std::move(dataVersion)) {
    ConnectHandlers();
}

CRegisterDlg::~CRegisterDlg() = default;

void CRegisterDlg::ConnectHandlers() {
    OnClicked(kSave, [this] { OnSave(); });
    for (int id : kProduct)
        OnSelectionChanged(id, [this] { OnChangeLine(); });
    for (int id : kSerial)
        OnTextChanged(id, [this] { OnChangeLine(); });
}

void CRegisterDlg::DoDataExchange(ui::CDataExchange& exchange) {
    // Only the four array serials go through this loop; the fifth is exchanged from m_serial5
    // further down.
    for (int line = 0; line < 4; ++line) {
        exchange.Text(kSerial[line], m_serial[line]);
        exchange.MaxChars(kSerial[line], m_serial[line], kSerialMaximum);
    }
    exchange.Text(kComments, m_comments);
    exchange.MaxChars(kComments, m_comments, kCommentsMaximum);
    for (int line = 0; line < kLines; ++line)
        exchange.ComboIndex(kProduct[line], m_product[line]);
    exchange.Text(kSerial[4], m_serial5);
    exchange.MaxChars(kSerial[4], m_serial5, kSerialMaximum);
    exchange.Text(kDataVersion, m_dataVersion);
}

bool CRegisterDlg::OnInitDialog() {
    CPage::OnInitDialog();
    // The lists must hold the model's rows before UpdateData(false) selects the loaded indices,
    // and Save's state is worked out only once the members hold the form's values.
    FillLists();
    LoadForm();
    UpdateData(false);
    UpdateSaveButton();
    LocaliseTexts();
    return true;
}

void CRegisterDlg::FillLists() {
    m_products = new CProductListModel(LocalisedText(kStrNone), this);
    for (int id : kProduct)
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
    // A nonzero result is the serial edit to fill in: the page stays open with the focus there.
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
    EnableDlgItem(kSave, SaveButtonEnabled(lines));
}

int CRegisterDlg::FindMissingSerial() {
    // Reads the controls afresh so the check sees what is on screen at the moment Save is pressed.
    UpdateData(true);
    RegistrationLine lines[kLines];
    for (int line = 0; line < kLines; ++line)
        lines[line] = RegistrationLine{m_product[line], Serial(line)};
    const auto missing = ::FindMissingSerial(lines);
    // The rules give a line index; it becomes that line's serial edit id, with 0 standing for none
    // missing.
    return missing ? kSerial[*missing] : 0;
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
