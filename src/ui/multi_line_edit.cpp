#include "ui/multi_line_edit.h"

#include <QTextCursor>

namespace ui {

int StoredLength(const QString& text) {
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &CMultiLineEdit::EnforceLimit);
}

void CMultiLineEdit::SetMaxChars(int maximum) {
    m_maxChars = maximum;
    m_lastAccepted = toPlainText();
}

void CMultiLineEdit::EnforceLimit() {
    if (m_restoring)
        return;
    const QString text = toPlainText();
    if (m_maxChars < 0 || StoredLength(text) <= m_maxChars) {
        m_lastAccepted = text;
        return;
    }
    // Refuse the change that went beyond the limit, as the platform's edits do.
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

} // namespace ui
