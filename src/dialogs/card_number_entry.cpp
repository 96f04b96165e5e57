/*
 * Ties the four card-number edits together. Each edit's validator runs AcceptGroupText, which
 * keeps up to four digits in place. A longer run of digits is checked with SpreadCardDigits. When
 * it fits, the refused text is spread over the groups later through a zero-delay timer. When it
 * does not fit, a tooltip says how many digits the remaining groups can hold. Separately, a fourth
 * digit typed at the end of a group moves focus to the next group and selects its text.
 */
#include "dialogs/card_number_entry.h"

#include "app/own_texts.h"
#include "ui/edit_validator.h"
#include "ui/text_convert.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

CCardNumberEntry::CCardNumberEntry(std::array<QLineEdit*, kCardGroups> groups, QObject* parent)
    : QObject(parent), m_groups(groups) {
    for (int group = 0; group < kCardGroups; ++group) {
        QLineEdit* edit = m_groups[static_cast<std::size_t>(group)];
        if (auto* validator = ui::CEditValidator::Of(edit))
            validator->SetRule(
                [this, group](std::string& text) { return AcceptGroupText(group, text); });
        connect(edit, &QLineEdit::textEdited, this, [this, group] { MoveOnWhenFull(group); });
    }
}

// A group keeps at most four digits; more arrive only by a paste (or a digit
// typed into a full group), and go on into the following groups.
bool CCardNumberEntry::AcceptGroupText(int group, std::string& text) {
    const auto digits = CardDigits(text);
    // Text that CardDigits cannot reduce to digits is refused whole, and the edit keeps what it
    // held.
    if (!digits)
        return false;
    if (digits->size() <= kCardGroupDigits) {
        // The edit keeps only the digits, so blanks and dashes in a short paste vanish.
        text = *digits;
        return true;
    }
    QLineEdit* edit = m_groups[static_cast<std::size_t>(group)];
    if (!SpreadCardDigits(Texts(), group, *digits)) {
        // Example: a paste into group 2, the third edit, leaves room for 4 × (4 − 2) = 8 digits.
        const auto room = kCardGroupDigits * static_cast<std::size_t>(kCardGroups - group);
        const QString note = ui::ToQString(OwnText(OwnTextId::kCardNumberTooLong))
                                 .arg(static_cast<qulonglong>(room));
        // A hidden edit gets no tooltip; the refusal alone stands.
        if (edit->isVisible())
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), note, edit);
        return false;
    }
    // The edit refuses this text; the spread fills the groups once it has.
    QTimer::singleShot(0, this, [this, group, spread = *digits] { Spread(group, spread); });
    return false;
}

void CCardNumberEntry::Spread(int group, const std::string& digits) {
    // The spread is worked out again from the texts as they stand when the timer fires, and does
    // nothing if they can no longer take the digits.
    const auto spread = SpreadCardDigits(Texts(), group, digits);
    if (!spread)
        return;
    int last = group;
    for (int k = group; k < kCardGroups; ++k) {
        const std::string& text = (*spread)[static_cast<std::size_t>(k)];
        if (text != ui::FromQString(m_groups[static_cast<std::size_t>(k)]->text()))
            m_groups[static_cast<std::size_t>(k)]->setText(ui::ToQString(text));
        // last ends as the furthest later group that received digits, or as the pasted group
        // itself.
        if (!text.empty() && k > group)
            last = k;
    }
    QLineEdit* focus = m_groups[static_cast<std::size_t>(last)];
    const bool full = focus->text().size() == static_cast<qsizetype>(kCardGroupDigits);
    // A full last group passes focus on to the group after it, unless it is already the fourth.
    if (full && last + 1 < kCardGroups)
        focus = m_groups[static_cast<std::size_t>(last + 1)];
    focus->setFocus();
    // end(false) puts the cursor after the text without selecting it.
    focus->end(false);
}

void CCardNumberEntry::MoveOnWhenFull(int group) {
    QLineEdit* edit = m_groups[static_cast<std::size_t>(group)];
    if (group + 1 < kCardGroups &&
        edit->text().size() == static_cast<qsizetype>(kCardGroupDigits) &&
        edit->cursorPosition() == edit->text().size()) {
        QLineEdit* next = m_groups[static_cast<std::size_t>(group + 1)];
        next->setFocus();
        next->selectAll();
    }
}

CardGroups CCardNumberEntry::Texts() const {
    CardGroups texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = ui::FromQString(m_groups[k]->text());
    return texts;
}
