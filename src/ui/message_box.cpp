#include "ui/message_box.h"

#include "ui/ending.h"
#include "ui/shared_resources.h"
#include "ui/text_convert.h"

#include <QMessageBox>

namespace ui {

namespace {

MessageRecorder*& ActiveRecorder() {
    static MessageRecorder* recorder = nullptr;
    return recorder;
}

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

void ShowMessage(QWidget* parent, MessageKind kind, const std::string& textCp1252,
                 const std::string& captionCp1252) {
    ShowMessage(parent, kind, ToQString(textCp1252), ToQString(captionCp1252));
}

} // namespace ui
