#pragma once
// The validator every single-line edit of a page carries: it keeps the text
// to what the files can hold (see typed_text.h), says why it refused a
// character in the edit's tool tip and accessible description, and then asks
// the page's own rule, if any.

#include <QValidator>
#include <functional>
#include <string>

class QLineEdit;

namespace ui {

class CEditValidator : public QValidator {
    Q_OBJECT
public:
    // The page's rule judges the whole text the edit would hold, in
    // Windows-1252, and may rewrite it (a card group skips blanks and dashes).
    using Rule = std::function<bool(std::string& text)>;

    explicit CEditValidator(QLineEdit* edit);

    State validate(QString& input, int& position) const override;
    void SetRule(Rule rule) { m_rule = std::move(rule); }

    // The validator the builder put on an edit; null for another edit.
    static CEditValidator* Of(QLineEdit* edit);

private:
    void ShowRefusal(const QString& note) const;
    void ClearRefusal() const;

    QLineEdit* m_edit;
    Rule m_rule;
    mutable bool m_showingRefusal = false;
};

} // namespace ui
