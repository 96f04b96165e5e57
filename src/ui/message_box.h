#pragma once
// The program's one way to show a message: a modal box with an icon and OK.
// Tests can record the messages instead of closing boxes from a timer.

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace ui {

enum class MessageKind { Information, Warning, Critical };

// A box owned by `parent` takes its page's icon; one without a parent gets
// the program's icon.
void ShowMessage(QWidget* parent, MessageKind kind, const QString& text, const QString& caption);
// The same for the program's Windows-1252 texts.
void ShowMessage(QWidget* parent, MessageKind kind, const std::string& textCp1252,
                 const std::string& captionCp1252);

// A question with the buttons `buttonsCp1252`, left to right; returns the
// index of the button pressed, or `escape` when the box is closed without an
// answer. An ending from outside asks nothing and returns `escape`.
int AskQuestion(QWidget* parent, const std::string& textCp1252, const std::string& captionCp1252,
                const std::vector<std::string>& buttonsCp1252, int defaultButton, int escape);

struct RecordedQuestion {
    QString text;
    QString caption;
    std::vector<QString> buttons;
};

// For tests: while an answerer exists, questions are recorded in it and
// answered with `answer`; no box is shown.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(int answer);
    ~QuestionAnswerer();
    QuestionAnswerer(const QuestionAnswerer&) = delete;
    QuestionAnswerer& operator=(const QuestionAnswerer&) = delete;

    const std::vector<RecordedQuestion>& Questions() const { return m_questions; }

private:
    friend int AskQuestion(QWidget*, const std::string&, const std::string&,
                           const std::vector<std::string>&, int, int);

    int m_answer;
    std::vector<RecordedQuestion> m_questions;
    QuestionAnswerer* m_previous;
};

struct RecordedMessage {
    MessageKind kind;
    QString text;
    QString caption;
};

// For tests: while a recorder exists, messages are recorded in it and no box
// is shown. The newest recorder takes them; the one before takes over again
// when it goes.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }

private:
    friend void ShowMessage(QWidget* parent, MessageKind kind, const QString& text,
                            const QString& caption);

    std::vector<RecordedMessage> m_messages;
    MessageRecorder* m_previous;
};

} // namespace ui
