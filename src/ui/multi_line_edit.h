#pragma once
// A multi-line edit whose length limit counts characters as the program
// stores them: Windows-1252, each line break as CR LF. Like the single-line
// edits it refuses what Windows-1252 lacks and control characters other than
// the line break, and keeps its text in NFC.

#include <QPlainTextEdit>

namespace ui {

class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget* parent);
    void SetMaxChars(int maximum);
    // The program's own text (a stored form, the e-mail text) is shown as it
    // is: only typing and pasting are judged.
    void SetProgramText(const QString& text);

private:
    void EnforceLimit();
    void Restore(const QString& refusedText);
    void Replace(const QString& normalised);
    void ShowRefusal(const QString& note);
    void ClearRefusal();

    int m_maxChars = -1;
    bool m_showingRefusal = false;
    QString m_lastAccepted;
    bool m_restoring = false;
};

// The stored length of a text: a line break counts as two characters.
int StoredLength(const QString& text);

} // namespace ui
