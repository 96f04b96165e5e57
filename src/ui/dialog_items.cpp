// The page's controls addressed by id: texts in Windows-1252, state, fonts,
// pictures, colours, focus and list entries.

#include "ui/dialog.h"
#include "ui/multi_line_edit.h"

#include "ui/button_letter.h"
#include "ui/static_text.h"
#include "ui/text_convert.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

// An unknown id gives null; qobject_cast of null is null, so every accessor below does nothing for
// it.
QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

QComboBox* CDialog::GetComboBox(int id) const {
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    QWidget* widget = GetDlgItem(id);
    const QString value = ToQString(text);
    // The depth is a counter rather than a flag, so a nested write does not end the outer write's
    // quiet early.
    ++m_writingDepth; // a page's own text updates never re-enter its handlers
    if (auto* label = qobject_cast<CStaticText*>(widget)) {
        // The text is fitted again only when SetPlainText returns true.
        if (label->SetPlainText(value))
            FitStaticText(id);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Writing only on a change leaves the cursor and selection alone when the text is the
        // same.
        if (line->text() != value)
            line->setText(value);
    } else if (auto* edit = qobject_cast<CMultiLineEdit*>(widget)) {
        // The program's lines end with CR LF; the edit keeps bare line breaks.
        QString lines = value;
        // "a\r\nb" becomes "a\nb" before the comparison, so it matches what toPlainText returns.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (edit->toPlainText() != lines)
            edit->SetProgramText(lines);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const auto letter = m_buttonLetters.find(id);
        // The stored letter is marked again in the new text; 0 is passed when none was set.
        button->setText(MarkLetter(value, letter != m_buttonLetters.end() ? letter->second : 0));
    }
    --m_writingDepth;
}

std::string CDialog::GetDlgItemText(int id) const {
    QWidget* widget = GetDlgItem(id);
    if (auto* label = qobject_cast<CStaticText*>(widget))
        return FromQString(label->PlainText());
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return FromQString(line->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // The platform's multi-line edits end their lines with CR LF.
        QString text = edit->toPlainText();
        // The reverse of SetDlgItemText: a text read as "a\nb" is returned as "a\r\nb".
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return FromQString(text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return FromQString(UnmarkLetter(button->text()));
    // Unknown ids and other kinds of control read as empty.
    return {};
}

void CDialog::SetCaption(const std::string& text) {
    setWindowTitle(ToQString(text));
    // The accessible name always follows the caption.
    setAccessibleName(windowTitle());
}

void CDialog::SetDlgItemName(int id, const std::string& name) {
    if (QWidget* widget = GetDlgItem(id))
        widget->setAccessibleName(ToQString(name));
}

void CDialog::SetDlgItemToolTip(int id, const std::string& text) {
    if (QWidget* widget = GetDlgItem(id))
        widget->setToolTip(ToQString(text));
}

void CDialog::MakeTextSelectable(int id) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id))) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Selectable text stays out of the tab order.
        label->setFocusPolicy(Qt::NoFocus);
    }
}

void CDialog::SetLabelFor(int labelId, int id) {
    auto* label = qobject_cast<QLabel*>(GetDlgItem(labelId));
    if (QWidget* widget = GetDlgItem(id); label && widget)
        label->setBuddy(widget);
}

void CDialog::SetButtonLetter(int id, char letter) {
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (!button)
        return;
    // The letter is remembered so that a later SetDlgItemText marks it again.
    m_buttonLetters[id] = letter;
    // The old mark is removed first, so a button never carries two marks.
    button->setText(MarkLetter(UnmarkLetter(button->text()), letter));
}

void CDialog::EnableDlgItem(int id, bool enable) {
    if (QWidget* widget = GetDlgItem(id))
        widget->setEnabled(enable);
}

bool CDialog::IsDlgItemEnabled(int id) const {
    QWidget* widget = GetDlgItem(id);
    return widget && widget->isEnabled();
}

void CDialog::SetDlgItemFont(int id, const QFont& font) {
    if (QWidget* widget = GetDlgItem(id)) {
        widget->setFont(font);
        // A new font changes the text's size, so a static text is fitted again; for other controls
        // the call does nothing.
        FitStaticText(id);
    }
}

void CDialog::SetDlgItemPicture(int id, const QPixmap& picture) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id))) {
        // A null picture empties the label instead of setting an empty pixmap.
        if (picture.isNull())
            label->clear();
        else
            label->setPixmap(picture);
    }
}

void CDialog::SetTextColours(int id, std::optional<QColor> textBackground,
                             std::optional<QColor> textColour) {
    if (auto* label = qobject_cast<CStaticText*>(GetDlgItem(id)))
        label->SetColours(textBackground, textColour);
}

void CDialog::FocusDlgItem(int id) {
    QWidget* widget = GetDlgItem(id);
    if (!widget)
        return;
    // Like the platform's focus call, this makes the page the active window
    // again, for instance after a message box it owned has closed.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void CDialog::AddComboString(int id, const std::string& text) {
    if (QComboBox* combo = GetComboBox(id)) {
        // Adding items writes quietly, like the text setters.
        ++m_writingDepth;
        combo->addItem(ToQString(text));
        --m_writingDepth;
    }
}

void CDialog::SelectAllText(int id) {
    QWidget* widget = GetDlgItem(id);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->selectAll();
}

void CDialog::ScrollCaretIntoView(int id) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetDlgItem(id)))
        edit->ensureCursorVisible();
}

} // namespace ui
