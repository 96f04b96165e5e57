/*
 * Shows messages and asks questions as modal boxes, unless a test's recorder or answerer is
 * active; then the call is stored in the newest one and no box appears. Recorders and answerers
 * each form a stack through their remembered predecessor. Once an ending from outside has begun,
 * no box opens, and a question whose box the ending closed answers with its escape index.
 */
#include "ui/message_box.h"

#include "ui/ending.h"
#include "ui/shared_resources.h"
#include "ui/text_convert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

MessageRecorder*& ActiveRecorder() {
    static MessageRecorder* recorder = nullptr;
    return recorder;
}

QuestionAnswerer*& ActiveAnswerer() {
    static QuestionAnswerer* answerer = nullptr;
    return answerer;
}

// Information, and any value outside the three kinds, falls through to the information icon.
QMessageBox::Icon BoxIcon(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Critical:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

MessageRecorder::MessageRecorder() : m_previous(ActiveRecorder()) {
    ActiveRecorder() = this;
}

MessageRecorder::~MessageRecorder() {
    ActiveRecorder() = m_previous;
}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text, const QString& caption) {
    if (MessageRecorder* recorder = ActiveRecorder()) {
        recorder->m_messages.push_back({kind, text, caption});
        return;
    }
    // An ending from outside asks nothing: a box would hold up a logout.
    if (EndingFromOutside())
        return;
    QMessageBox box(BoxIcon(kind), caption, text, QMessageBox::Ok, parent);
    if (!parent)
        box.setWindowIcon(ProgramIcon());
    box.exec();
}

QuestionAnswerer::QuestionAnswerer(int answer) : m_answer(answer), m_previous(ActiveAnswerer()) {
    ActiveAnswerer() = this;
}

QuestionAnswerer::~QuestionAnswerer() {
    ActiveAnswerer() = m_previous;
}

int AskQuestion(QWidget* parent, const std::string& textCp1252, const std::string& captionCp1252,
                const std::vector<std::string>& buttonsCp1252, int defaultButton, int escape) {
    if (QuestionAnswerer* answerer = ActiveAnswerer()) {
        // The recorded texts go through the same conversion the box would use, so tests compare
        // what the user would read.
        RecordedQuestion question{ToQString(textCp1252), ToQString(captionCp1252), {}};
        for (const std::string& button : buttonsCp1252)
            question.buttons.push_back(ToQString(button));
        answerer->m_questions.push_back(std::move(question));
        // The fixed answer is returned as it is, even when it is no valid button index.
        return answerer->m_answer;
    }
    if (EndingFromOutside())
        return escape;
    QMessageBox box(QMessageBox::Question, ToQString(captionCp1252), ToQString(textCp1252),
                    QMessageBox::NoButton, parent);
    if (!parent)
        box.setWindowIcon(ProgramIcon());
    std::vector<QAbstractButton*> buttons;
    for (const std::string& text : buttonsCp1252)
        buttons.push_back(box.addButton(ToQString(text), QMessageBox::ActionRole));
    // Indices outside the buttons, such as -1, leave the default or escape button unset; with
    // three buttons, 2 is valid and 3 is not.
    const auto valid = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < buttons.size();
    };
    if (valid(defaultButton))
        box.setDefaultButton(
            qobject_cast<QPushButton*>(buttons[static_cast<std::size_t>(defaultButton)]));
    if (valid(escape))
        box.setEscapeButton(buttons[static_cast<std::size_t>(escape)]);
    box.exec();
    // An ending from outside may close the box while it is open.
    if (EndingFromOutside())
        return escape;
    // A box closed without a click, when no escape button was set, falls through to return escape.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return escape;
}

void ShowMessage(QWidget* parent, MessageKind kind, const std::string& textCp1252,
                 const std::string& captionCp1252) {
    ShowMessage(parent, kind, ToQString(textCp1252), ToQString(captionCp1252));
}

} // namespace ui
