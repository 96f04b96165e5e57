/*
 * Runs the order page. It has four product lines, each with a combo and a quantity, and two free
 * lines with a text and an amount. It also holds the card number and expiry, and shows derived
 * unit prices, subtotals, fees and a total. LoadForm copies g_form into members when the page
 * opens. Each change handler rereads the controls with UpdateData(true), recomputes in the members
 * and writes them back with UpdateData(false); UpdateOrderButton then decides whether Save can be
 * pressed. Only OnOrder writes into g_form, through StoreOrder. LimitTyping attaches validators
 * that refuse values the form could not keep, and CCardNumberEntry handles the card edits.
 */
#include "dialogs/order_dlg.h"

#include "app/form_data.h"
#include "app/own_texts.h"
#include "app/page_loop.h"
#include "app/string_table.h"
#include "dialogs/card_number_entry.h"
#include "dialogs/product_list_model.h"
#include "dialogs/rules/amount_reading.h"
#include "dialogs/rules/expiry_years.h"
#include "dialogs/rules/order_rules.h"
#include "res/order_ids.h"
#include "res/order_template.h"
#include "store/product_reader.h"
#include "ui/data_exchange.h"
#include "ui/edit_validator.h"
#include "ui/text_convert.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QStyle>
#include <iterator>
#include <utility>

namespace {

using namespace order_ids;

// The static_assert stops the build when the template's product id list and the number of order
// lines differ.
constexpr int kLines = kOrderLines;
static_assert(std::size(kProduct) == kLines);

constexpr int kCardGroupMaximum = 4;
// The edit keeps four digits per group, while the stored counted field accepts up to 31
// characters.
constexpr int kStoredCardGroupMaximum = 31;
constexpr int kOtherTextMaximum = 63;
constexpr int kCaptionBase = 301;

constexpr int kBoldControls[] = {kInstruction, kOrder, kTotal, kFees, kCardHeading};

// With the third language the subtotal heading reads 234: its base has no
// third entry.
constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kInstruction, 220},         {kQuantityHeading, 223}, {kProductHeading, 226},
    {kUnitPriceHeading, 229},    {kSubtotalHeading, 232}, {kOtherHeading, 234},
    {kFeesLabel, 237},           {kTotalLabel, 240},      {kCardHeading, 243},
    {kCardNumberLabel, 246},     {kExpiryLabel, 249},     {kOrder, 252},
    {ui::kIdCancel, kStrCancel},
};

using enum OwnTextId;

// The headings above the columns name four controls each, so the names
// carry the line; the fees and the total have a label of their own.
constexpr ui::ControlName kControlNames[] = {
    {kQuantity[0], kNameQuantity, 1},      {kProduct[0], kNameProduct, 1},
    {kQuantity[1], kNameQuantity, 2},      {kProduct[1], kNameProduct, 2},
    {kQuantity[2], kNameQuantity, 3},      {kProduct[2], kNameProduct, 3},
    {kQuantity[3], kNameQuantity, 4},      {kProduct[3], kNameProduct, 4},
    {kOtherText[0], kNameOtherProduct, 1}, {kOtherAmount[0], kNameOtherAmount, 1},
    {kOtherText[1], kNameOtherProduct, 2}, {kOtherAmount[1], kNameOtherAmount, 2},
    {kCardGroup[0], kNameCardGroup, 1},    {kCardGroup[1], kNameCardGroup, 2},
    {kCardGroup[2], kNameCardGroup, 3},    {kCardGroup[3], kNameCardGroup, 4},
    {kExpiryMonth, kNameExpiryMonth},      {kExpiryYear, kNameExpiryYear},
};

// The fees and the total keep their amount as their name, read with its label.
constexpr ui::LabelFor kLabels[] = {
    {kFeesLabel, kFees},
    {kTotalLabel, kTotal},
};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {kOrder, kLetterSave},
    {ui::kIdCancel, kLetterCancel},
};

constexpr ui::PageLook kLook{kCaptionBase,  kBoldControls,  kLocalisedControls,
                             kControlNames, kButtonLetters, kLabels};

bool QuantityAllowed(std::string& text) {
    std::uint32_t quantity = 0;
    // A text that does not parse as an unsigned number passes this rule; only a parsed quantity
    // above kMaxQuantity is refused.
    return !ui::ParseUnsignedField(text, quantity) || quantity <= kMaxQuantity;
}

// Digits, the decimal and grouping marks and a leading minus; never an
// amount beyond what the form keeps.
bool AmountAllowed(std::string& text) {
    // A minus counts only at the first non-blank position: "-5" passes, while "5-" and "--5" are
    // refused.
    const std::size_t start = text.find_first_not_of(' ');
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (!IsAmountCharacter(text[k]) || (text[k] == '-' && k != start))
            return false;
    }
    // Other reading problems, such as two decimal separators, pass while typing and are marked by
    // MarkAmount; only an out-of-range value is refused here.
    return ReadAmountWhole(text).problem != AmountProblem::OutOfRange;
}

OwnTextId AmountProblemText(AmountProblem problem) {
    switch (problem) {
    case AmountProblem::Ambiguous:
        return OwnTextId::kAmountAmbiguous;
    case AmountProblem::TwoDecimalSeparators:
        return OwnTextId::kAmountTwoSeparators;
    case AmountProblem::Grouping:
        return OwnTextId::kAmountGrouping;
    case AmountProblem::TooManyDecimals:
        return OwnTextId::kAmountTooManyDecimals;
    case AmountProblem::OutOfRange:
        return OwnTextId::kAmountOutOfRange;
    case AmountProblem::NotANumber:
    case AmountProblem::None:
        break;
    }
    // Any problem without a text of its own falls to the not-a-number text.
    return OwnTextId::kAmountNotANumber;
}

QString OwnQText(OwnTextId id) {
    return ui::ToQString(OwnText(id));
}

std::string TwoDigits(int value) {
    // Meant for 0 to 99: 7 gives "07", 12 gives "12".
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

} // namespace

COrderDlg::COrderDlg(std::string dataVersion)
    : CPage(kOrderTemplate, kLook), m_dataVersion(std::move(dataVersion)) {
    ConnectHandlers();
    LimitTyping();
}

COrderDlg::~COrderDlg() = default;

void COrderDlg::ConnectHandlers() {
    for (int line = 0; line < kLines; ++line) {
        // Each lambda captures its line, so one handler serves all four product combos and
        // quantity edits.
        OnSelectionChanged(kProduct[line], [this, line] { OnSelchangeProduct(line); });
        OnTextChanged(kQuantity[line], [this, line] { OnChangeQuantity(line); });
    }
    for (int id : kOtherAmount)
        OnTextChanged(id, [this] { OnChangeOtherAmount(); });
    OnClicked(kOrder, [this] { OnOrder(); });
    for (int id : kCardGroup)
        OnTextChanged(id, [this] { OnChangeCardGroup(); });
    // The card entry takes the four edits in group order; it is created with the page as its Qt
    // parent, so the page deletes it.
    std::array<QLineEdit*, kCardGroups> groups{};
    for (int group = 0; group < kCardGroups; ++group)
        groups[static_cast<std::size_t>(group)] =
            qobject_cast<QLineEdit*>(GetDlgItem(kCardGroup[group]));
    new CCardNumberEntry(groups, this);
}

// The edits refuse what the form could not keep: a quantity beyond what the
// payload carries, an amount beyond the form's 32 bits or with what no
// amount holds, a free-line text longer than the form stores.
void COrderDlg::LimitTyping() {
    for (int id : kQuantity) {
        // A control with no validator found goes without the rule.
        if (auto* validator = ui::CEditValidator::Of(qobject_cast<QLineEdit*>(GetDlgItem(id))))
            validator->SetRule(QuantityAllowed);
    }
    for (int id : kOtherAmount) {
        if (auto* validator = ui::CEditValidator::Of(qobject_cast<QLineEdit*>(GetDlgItem(id))))
            validator->SetRule(AmountAllowed);
    }
    for (int id : kOtherText) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setMaxLength(kOtherTextMaximum);
    }
}

void COrderDlg::DoDataExchange(ui::CDataExchange& exchange) {
    for (int line = 0; line < kLines; ++line)
        exchange.Text(kDescription[line], m_description[line]);
    for (int line = 0; line < kLines; ++line)
        exchange.ComboIndex(kProduct[line], m_product[line]);
    for (int line = 0; line < kLines; ++line)
        exchange.Text(kQuantity[line], m_quantity[line]);
    // The card entry keeps each group to four digits; the edits themselves
    // take a whole pasted number first, to spread it over the groups.
    for (int group = 0; group < 4; ++group) {
        exchange.Text(kCardGroup[group], m_cardGroup[group]);
        if (exchange.Saving())
            exchange.MaxChars(kCardGroup[group], m_cardGroup[group], kCardGroupMaximum);
    }
    exchange.ComboIndex(kExpiryMonth, m_expiryMonth);
    exchange.ComboIndex(kExpiryYear, m_expiryYear);
    for (int line = 0; line < kLines; ++line)
        exchange.Text(kUnitPrice[line], m_unitPrice[line]);
    for (int line = 0; line < kLines; ++line)
        exchange.Text(kSubtotal[line], m_subtotal[line]);
    exchange.Text(kTotal, m_total);
    exchange.Text(kFees, m_fees);
    exchange.Text(kOtherText[0], m_otherText[0]);
    exchange.Text(kOtherText[1], m_otherText[1]);
    exchange.Text(kOtherAmount[0], m_otherAmount[0]);
    exchange.Text(kOtherAmount[1], m_otherAmount[1]);
    exchange.Text(kDataVersion, m_dataVersion);
}

bool COrderDlg::OnInitDialog() {
    CPage::OnInitDialog();
    // FillLists runs before LoadForm's indexes reach the combos, as an index means nothing until
    // the items exist. UpdateLine fills the derived texts before UpdateData(false) shows them.
    FillLists();
    LoadForm();
    for (int line = 0; line < kLines; ++line) {
        UpdateLine(line);
        ShowDescription(m_product[line], line);
    }
    UpdateData(false);
    UpdateOrderButton();
    LocaliseTexts();
    return true;
}

void COrderDlg::FillLists() {
    // One model, parented to the page, is shared by all four product combos.
    m_products = new CProductListModel(LocalisedText(kStrNone), this);
    for (int id : kProduct)
        m_products->AttachTo(GetComboBox(id));
    for (int month = 1; month <= 12; ++month)
        AddComboString(kExpiryMonth, TwoDigits(month));
    // The year list runs from kFirstExpiryYear to a last year derived from today's year;
    // ExpiryYearIndex in LoadForm picks within the same list.
    const int lastYear = LastExpiryYear(QDate::currentDate().year());
    for (int year = kFirstExpiryYear; year <= lastYear; ++year)
        AddComboString(kExpiryYear, std::to_string(year));
}

// The card always starts empty, on the current year; the rest is the order
// last stored.
void COrderDlg::LoadForm() {
    for (int line = 0; line < kLines; ++line) {
        m_product[line] = g_form.productIndex[line];
        m_quantity[line] = OrderQuantity(g_form.quantity[line]);
    }
    for (int j = 0; j < 2; ++j) {
        m_otherText[j] = PStrText(g_form.other[j].otherText);
        // The form keeps each amount big-endian; it is read into hundredths, then formatted for
        // the edit.
        m_otherAmount[j] =
            FormatAmount(AmountFromField(LoadBigEndian(g_form.other[j].otherAmount)));
    }
    m_expiryYear = ExpiryYearIndex(QDate::currentDate().year());
}

void COrderDlg::OnSelchangeProduct(int line) {
    // UpdateData(true) brings the new selection into m_product, and UpdateData(false) then shows
    // the new price, subtotal, fees and total.
    UpdateData(true);
    UpdateLine(line);
    ShowDescription(m_product[line], line);
    UpdateData(false);
    UpdateOrderButton();
}

void COrderDlg::OnChangeQuantity(int line) {
    UpdateData(true);
    UpdateLine(line);
    UpdateData(false);
    UpdateOrderButton();
}

// The typed amount stays as typed; only the total follows it, and an
// amount that cannot be read whole is marked and holds up Save.
void COrderDlg::OnChangeOtherAmount() {
    UpdateData(true);
    // Both amount edits share this handler, which cannot tell which of them changed, so both are
    // marked.
    for (int j = 0; j < 2; ++j)
        MarkAmount(j);
    m_total = TotalText();
    UpdateData(false);
    UpdateOrderButton();
}

void COrderDlg::MarkAmount(int j) {
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(kOtherAmount[j]));
    const AmountReading reading = ReadAmountWhole(m_otherAmount[j]);
    const QString note =
        reading.ok()
            ? QString()
            : OwnQText(AmountProblemText(reading.problem)).arg(ui::ToQString(m_otherAmount[j]));
    edit->setToolTip(note);
    edit->setAccessibleDescription(note);
    // When the mark already matches the reading, nothing is added or removed; the tooltip above
    // was refreshed all the same.
    if (reading.ok() == !m_amountMark[j])
        return;
    if (reading.ok()) {
        edit->removeAction(m_amountMark[j]);
        delete m_amountMark[j];
        // Clearing the pointer keeps m_amountMark[j] null exactly while amount j is readable,
        // which the comparison above relies on.
        m_amountMark[j] = nullptr;
    } else {
        m_amountMark[j] = edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                          QLineEdit::TrailingPosition);
        m_amountMark[j]->setToolTip(note);
    }
}

void COrderDlg::OnChangeCardGroup() {
    UpdateData(true);
    const std::string digits = m_cardGroup[0] + m_cardGroup[1] + m_cardGroup[2] + m_cardGroup[3];
    // The warning appears only once the number is complete; a partial number is never flagged.
    const bool unlikely = CardNumberComplete(m_cardGroup) && !PassesLuhnCheck(digits);
    SetDlgItemText(kCardWarning, unlikely ? OwnText(OwnTextId::kCardNumberUnlikely) : "");
    GetDlgItem(kCardWarning)->setVisible(unlikely);
    UpdateOrderButton();
}

void COrderDlg::OnOrder() {
    // The final texts are fetched before StoreOrder copies them into the form.
    UpdateData(true);
    StoreOrder();
    EndDialog(kEndOrder);
}

void COrderDlg::UpdateLine(int line) {
    ProductRecord record;
    ReadProductInCatalog(g_catalog, m_product[line], record);
    const std::uint32_t unitPrice = UnitPrice(record);
    m_unitPrice[line] = FormatAmount(unitPrice);
    m_subtotalValue[line] = LineSubtotal(unitPrice, OrderQuantity(m_quantity[line]));
    m_subtotal[line] = FormatAmount(m_subtotalValue[line]);

    // The fees depend on every line, whichever one changed.
    OrderLine lines[kLines];
    for (int j = 0; j < kLines; ++j) {
        lines[j] = OrderLine{m_product[j], m_quantity[j], false};
        // Only a line with both a product and a quantity is looked up; every other line counts as
        // no package.
        if (m_product[j] != 0 && m_quantity[j] != 0) {
            ProductRecord other;
            ReadProductInCatalog(g_catalog, m_product[j], other);
            lines[j].isPackage = IsPackage(other);
        }
    }
    // The fee amount comes from the catalogue header whenever OrderPaysFees says the order pays
    // fees, and is 0 otherwise.
    m_feesValue = OrderPaysFees(lines) ? Fees(g_catalogHeader) : 0;
    m_fees = FormatAmount(m_feesValue);
    m_total = TotalText();
}

Hundredths COrderDlg::ComputeTotal() const {
    // ComputeTotal is reached only through TotalText, which first checks that both amounts read
    // whole.
    const std::int32_t others[] = {ReadAmountWhole(m_otherAmount[0]).hundredths,
                                   ReadAmountWhole(m_otherAmount[1]).hundredths};
    return OrderTotal(m_subtotalValue, m_feesValue, others);
}

// No total is shown while an amount cannot be read: it would be some other sum.
std::string COrderDlg::TotalText() const {
    const std::string amount =
        AmountsReadable() ? FormatAmount(ComputeTotal()) : std::string("\x97");
    // The currency text from the catalogue header follows the amount after a blank.
    return amount + ' ' + PStrText(g_catalogHeader.currency);
}

bool COrderDlg::AmountsReadable() const {
    return ReadAmountWhole(m_otherAmount[0]).ok() && ReadAmountWhole(m_otherAmount[1]).ok();
}

// The no-product item leaves the line's previous description in place.
void COrderDlg::ShowDescription(int recordNumber, int line) {
    if (recordNumber == 0)
        return;
    ProductRecord record;
    ReadProductInCatalog(g_catalog, recordNumber, record);
    m_description[line] = PStrText(record.description);
}

// Save waits for a complete card and readable amounts, and says which is
// missing.
void COrderDlg::UpdateOrderButton() {
    OrderLine lines[kLines];
    for (int line = 0; line < kLines; ++line)
        lines[line] = OrderLine{m_product[line], m_quantity[line], false};
    EnableDlgItem(kOrder, OrderButtonEnabled(lines, m_cardGroup) && AmountsReadable());
    GetDlgItem(kOrder)->setToolTip(SaveHeldUpBecause());
}

QString COrderDlg::SaveHeldUpBecause() const {
    // The first empty card group is named before any unreadable amount; a non-zero result is the
    // group's number.
    if (const int group = FirstEmptyCardGroup(m_cardGroup))
        return OwnQText(OwnTextId::kCardGroupMissing).arg(group);
    for (int j = 0; j < 2; ++j) {
        if (!ReadAmountWhole(m_otherAmount[j]).ok())
            return OwnQText(OwnTextId::kSaveAmountUnreadable).arg(j + 1);
    }
    // An empty text clears the tooltip once nothing holds Save up.
    return {};
}

void COrderDlg::StoreOrder() {
    // Storing an order always clears the registration flag.
    g_form.isRegistration = 0;
    for (int line = 0; line < kLines; ++line)
        g_form.quantity[line] = m_quantity[line];
    for (int line = 0; line < kLines; ++line)
        g_form.productIndex[line] = m_product[line];
    for (int j = 0; j < 2; ++j) {
        OtherProductLine& other = g_form.other[j];
        CStrToPStr(m_otherText[j].c_str(), other.otherText, kOtherTextMaximum);
        // Save waits for amounts read whole; should one arrive all the same,
        // the stored amount stays as it was.
        if (const AmountReading amount = ReadAmountWhole(m_otherAmount[j]); amount.ok())
            StoreBigEndian(other.otherAmount, FieldFromAmount(amount.hundredths));
    }
    for (int group = 0; group < 4; ++group)
        CStrToPStr(m_cardGroup[group].c_str(), g_form.cardGroup[group], kStoredCardGroupMaximum);
    // The combo indexes are stored, not the values: month index 0 is "01", and year index k is
    // kFirstExpiryYear + k.
    g_form.expiryMonth = static_cast<std::int16_t>(m_expiryMonth);
    g_form.expiryYear = static_cast<std::int16_t>(m_expiryYear);
}
