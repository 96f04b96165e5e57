#pragma once
// A multi-line edit whose length limit counts characters as the program
// stores them: Windows-1252, each line break as CR LF.

#include <QPlainTextEdit>

namespace ui {

class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget* parent);
    void SetMaxChars(int maximum);

private:
    void EnforceLimit();
    int m_maxChars = -1;
    QString m_lastAccepted;
    bool m_restoring = false;
};

// The stored length of a text: a line break counts as two characters.
int StoredLength(const QString& text);

} // namespace ui
