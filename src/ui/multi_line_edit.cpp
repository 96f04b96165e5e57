/*
 * Judges each change to the text after it has happened. A refused character brings back the last
 * accepted text with a note. Text that is not in normal form is replaced by its normalised form
 * and judged again. Text over the stored-length limit is put back without a note. m_restoring
 * keeps the edit's own setPlainText calls from starting the check again.
 */
#include "ui/multi_line_edit.h"

#include "ui/typed_text.h"

#include <QTextCursor>
#include <QToolTip>
#include <algorithm>

namespace ui {

int StoredLength(const QString& text) {
    // Each line break adds one: a, line break, b has three characters and a stored length of four.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &CMultiLineEdit::EnforceLimit);
}

void CMultiLineEdit::SetMaxChars(int maximum) {
    m_maxChars = maximum;
    // Text already present when the limit is set counts as accepted, even if it is over the limit.
    m_lastAccepted = toPlainText();
}

void CMultiLineEdit::SetProgramText(const QString& text) {
    m_restoring = true;
    setPlainText(text);
    m_restoring = false;
    m_lastAccepted = text;
    ClearRefusal();
}

void CMultiLineEdit::EnforceLimit() {
    if (m_restoring)
        return;
    const QString text = toPlainText();
    if (const auto refused = FirstRefusedCharacter(text, true)) {
        ShowRefusal(RefusalNote(*refused));
        Restore(text);
        return;
    }
    if (const QString normalised = Normalised(text); normalised != text) {
        Replace(normalised);
        return;
    }
    if (m_maxChars < 0 || StoredLength(text) <= m_maxChars) {
        m_lastAccepted = text;
        ClearRefusal();
        return;
    }
    Restore(text);
}

// Refuses the change, as the platform's edits refuse one beyond the limit.
void CMultiLineEdit::Restore(const QString& text) {
    // The cursor goes back by the number of characters the refused change added: with abcd
    // accepted, typing two characters at 2 leaves it at 4, and 4 - (6 - 4) puts it at 2.
    const int position =
        std::min<int>(textCursor().position(), static_cast<int>(m_lastAccepted.size()));
    m_restoring = true;
    setPlainText(m_lastAccepted);
    QTextCursor cursor = textCursor();
    cursor.setPosition(
        std::max(0, position - static_cast<int>(text.size() - m_lastAccepted.size())));
    setTextCursor(cursor);
    m_restoring = false;
}

void CMultiLineEdit::Replace(const QString& normalised) {
    const int position = textCursor().position();
    const int shorter = static_cast<int>(toPlainText().size() - normalised.size());
    m_restoring = true;
    setPlainText(normalised);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position - shorter, 0, static_cast<int>(normalised.size())));
    setTextCursor(cursor);
    m_restoring = false;
    EnforceLimit();
}

void CMultiLineEdit::ShowRefusal(const QString& note) {
    setToolTip(note);
    setAccessibleDescription(note);
    m_showingRefusal = true;
    if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
}

void CMultiLineEdit::ClearRefusal() {
    if (!m_showingRefusal)
        return;
    m_showingRefusal = false;
    setToolTip(QString());
    setAccessibleDescription(QString());
}

} // namespace ui
