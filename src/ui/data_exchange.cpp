/*
 * Moves values between a page's controls and its members, in the direction fixed at construction.
 * Once a reading check has failed, each exchange call returns at once, so the first failure's
 * message and focus stand and later members stay as they were. Numbers are read with
 * ParseUnsignedField, and radio groups are found from the template's control order.
 */
#include "ui/data_exchange.h"

#include "app/string_table.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/multi_line_edit.h"
#include "ui/text_convert.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cstdio>
#include <limits>
#include <vector>

namespace ui {

// " +42 " gives 42 and "99999999999" gives 4294967295. An empty text, a lone '+', "-1" or "4 2"
// fail and leave value untouched. Capping each step keeps the 64-bit sum from overflowing.
bool ParseUnsignedField(const std::string& text, std::uint32_t& value) {
    std::size_t i = 0;
    const auto blank = [&](std::size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < text.size() && blank(i))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    const std::size_t firstDigit = i;
    std::uint64_t number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number = std::min<std::uint64_t>(number * 10 + static_cast<unsigned>(text[i] - '0'),
                                         std::numeric_limits<std::uint32_t>::max());
        ++i;
    }
    if (i == firstDigit)
        return false;
    while (i < text.size() && blank(i))
        ++i;
    if (i != text.size())
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

// The flag stops every later call of this exchange; the failed control's whole text is selected
// for retyping.
void CDataExchange::Fail(int id, const std::string& message) {
    m_failed = true;
    ShowMessage(&m_dialog, MessageKind::Warning, ToQString(message),
                QApplication::applicationName());
    m_dialog.FocusDlgItem(id);
    m_dialog.SelectAllText(id);
}

void CDataExchange::Text(int id, std::string& value) {
    if (m_failed)
        return;
    if (m_bSaveAndValidate)
        value = m_dialog.GetDlgItemText(id);
    else
        m_dialog.SetDlgItemText(id, value);
}

void CDataExchange::Text(int id, std::uint32_t& value) {
    if (m_failed)
        return;
    if (!m_bSaveAndValidate) {
        m_dialog.SetDlgItemText(id, std::to_string(value));
        return;
    }
    std::uint32_t parsed = 0;
    if (ParseUnsignedField(m_dialog.GetDlgItemText(id), parsed))
        value = parsed;
    else
        Fail(id, LoadString(kIdsNotUnsigned));
}

// Reading only checks the length and never trims the text; the first "%1" of the message becomes
// the limit.
void CDataExchange::MaxChars(int id, const std::string& value, int maximum) {
    if (m_failed)
        return;
    if (!m_bSaveAndValidate) {
        if (auto* line = qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(id)))
            line->setMaxLength(maximum);
        else if (auto* edit = qobject_cast<CMultiLineEdit*>(m_dialog.GetDlgItem(id)))
            edit->SetMaxChars(maximum);
        return;
    }
    if (value.size() > static_cast<std::size_t>(maximum)) {
        std::string message = LoadString(kIdsMaxChars);
        const auto at = message.find("%1");
        if (at != std::string::npos)
            message.replace(at, 2, std::to_string(maximum));
        Fail(id, message);
    }
}

// The group runs in template order from firstId up to the next control flagged kGroupStart, and
// the first control's own flag is ignored. Only radio buttons in that span count, so value is a
// position among them. When reading, the last checked button wins.
void CDataExchange::Radio(int firstId, int& value) {
    if (m_failed)
        return;
    std::vector<QRadioButton*> group;
    bool inGroup = false;
    for (const ControlTemplate& control : m_dialog.Template().controls) {
        if (control.id == firstId)
            inGroup = true;
        else if (inGroup && (control.flags & kGroupStart))
            break;
        if (inGroup && control.kind == ControlKind::RadioButton)
            group.push_back(qobject_cast<QRadioButton*>(m_dialog.GetDlgItem(control.id)));
    }
    if (m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked())
                value = static_cast<int>(i);
        }
        return;
    }
    // Exclusive buttons cannot all be unchecked; a value outside the group must.
    for (QRadioButton* button : group)
        button->setAutoExclusive(false);
    for (std::size_t i = 0; i < group.size(); ++i)
        group[i]->setChecked(static_cast<int>(i) == value);
    for (QRadioButton* button : group)
        button->setAutoExclusive(true);
}

void CDataExchange::ComboIndex(int id, int& value) {
    if (m_failed)
        return;
    QComboBox* combo = m_dialog.GetComboBox(id);
    if (!combo)
        return;
    if (m_bSaveAndValidate) {
        value = combo->currentIndex();
        return;
    }
    // An index outside the list clears the selection, as -1 does.
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

} // namespace ui
