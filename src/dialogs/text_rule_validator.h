#pragma once
// An edit that refuses the keystroke or paste whose result would break a
// rule, the way a length limit refuses one character too many. Any other
// text is let through unchanged, so the page's own checks still see it.

#include <QValidator>
#include <functional>
#include <string>

class QLineEdit;

class CTextRuleValidator : public QValidator {
    Q_OBJECT
public:
    // `allowed` judges the whole text the edit would hold, in Windows-1252.
    using Rule = std::function<bool(const std::string& text)>;
    CTextRuleValidator(Rule allowed, QObject* parent);

    State validate(QString& input, int& position) const override;

    // Puts a new validator with the rule on the edit.
    static void Attach(QLineEdit* edit, Rule allowed);

private:
    Rule m_allowed;
};
