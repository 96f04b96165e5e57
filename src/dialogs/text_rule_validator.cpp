/*
 * Turns a rule into a Qt validator that judges each proposed text whole, converted first.
 */
#include "dialogs/text_rule_validator.h"

#include "ui/text_convert.h"

#include <QLineEdit>

CTextRuleValidator::CTextRuleValidator(Rule allowed, QObject* parent)
    : QValidator(parent), m_allowed(std::move(allowed)) {}

QValidator::State CTextRuleValidator::validate(QString& input, int&) const {
    // Intermediate is never returned, so a rejected keystroke leaves the text as it was.
    return m_allowed(ui::FromQString(input)) ? Acceptable : Invalid;
}

void CTextRuleValidator::Attach(QLineEdit* edit, Rule allowed) {
    if (edit)
        edit->setValidator(new CTextRuleValidator(std::move(allowed), edit));
}
