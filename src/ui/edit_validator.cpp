/*
 * Checks each change to a single-line edit in three steps: it normalises the text, refuses a text
 * with a refused character, and lets the page's rule reject or rewrite it. A refusal's note goes
 * into the edit's tool tip and accessible description, and a later valid text clears only that
 * note. The validator attaches itself to its edit when it is built.
 */
#include "ui/edit_validator.h"

#include "ui/text_convert.h"
#include "ui/typed_text.h"

#include <QLineEdit>
#include <QToolTip>

namespace ui {

CEditValidator::CEditValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {
    edit->setValidator(this);
}

CEditValidator* CEditValidator::Of(QLineEdit* edit) {
    return edit ? qobject_cast<CEditValidator*>(const_cast<QValidator*>(edit->validator()))
                : nullptr;
}

QValidator::State CEditValidator::validate(QString& input, int& position) const {
    const QString normalised = Normalised(input);
    if (normalised != input) {
        // The cursor moves back by the number of characters normalising removed, never below 0: at
        // position 6, a 10-character input normalised to 8 puts it at 4.
        position = std::max(0, position - static_cast<int>(input.size() - normalised.size()));
        input = normalised;
    }
    if (const auto refused = FirstRefusedCharacter(input)) {
        ShowRefusal(RefusalNote(*refused));
        // An Invalid result makes the edit reject the change, so the refused character never
        // appears.
        return Invalid;
    }
    if (m_rule) {
        std::string text = FromQString(input);
        if (!m_rule(text))
            return Invalid;
        const QString rewritten = ToQString(text);
        if (rewritten != input) {
            // A rewrite can shorten the text, so the cursor is limited to the new length.
            position = std::min(position, static_cast<int>(rewritten.size()));
            input = rewritten;
        }
    }
    ClearRefusal();
    return Acceptable;
}

void CEditValidator::ShowRefusal(const QString& note) const {
    m_edit->setToolTip(note);
    m_edit->setAccessibleDescription(note);
    m_showingRefusal = true;
    if (m_edit->isVisible())
        QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), note, m_edit);
}

// Only the refusal's own note goes: a note the page set stays.
void CEditValidator::ClearRefusal() const {
    // Without this check, every accepted keystroke would erase a tool tip the page set itself.
    if (!m_showingRefusal)
        return;
    m_showingRefusal = false;
    m_edit->setToolTip(QString());
    m_edit->setAccessibleDescription(QString());
}

} // namespace ui
