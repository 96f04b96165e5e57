// The real program, walked by a script instead of a person: French on the
// welcome page, then on to the page named on the command line ("address" or
// "email", through the order page with a card typed), where it says "ready"
// on standard output and waits to be ended from outside. Message boxes are
// recorded, not shown, and printed on standard error at the end.

#include "main/program.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kWelcome = 129;
constexpr int kAddress = 130;
constexpr int kOrder = 136;
constexpr int kEmail = 139;

void Click(ui::CDialog& page, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id)))
        button->click();
}

void SayReady(const char* where) {
    std::printf("ready %s\n", where);
    std::fflush(stdout);
}

// Acts once on each page as it comes up.
void Act(ui::CDialog& page, const std::string& target) {
    switch (page.Template().id) {
    case kWelcome:
        Click(page, 1011); // Français
        Click(page, 1);
        break;
    case kAddress:
        if (target == "address")
            SayReady("address");
        else
            Click(page, 1016);
        break;
    case kOrder:
        for (int id : {1079, 1080, 1081, 1082}) {
            if (auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(id)))
                edit->insert(QStringLiteral("4111"));
        }
        Click(page, 1016);
        break;
    case kEmail:
        SayReady("email");
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string target = argv[1];
    argv[1] = argv[0];
    ui::MessageRecorder recorder;
    const int status = RunProgram(argc - 1, argv + 1, [&target](CGuiApp&) {
        auto* timer = new QTimer(qApp);
        QPointer<QObject> acted;
        QObject::connect(timer, &QTimer::timeout, [timer, &target, acted]() mutable {
            auto* page = qobject_cast<ui::CDialog*>(QApplication::activeModalWidget());
            if (!page || page == acted || !page->isVisible())
                return;
            acted = page;
            Act(*page, target);
        });
        timer->start(10);
    });
    for (const auto& message : recorder.Messages())
        std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return status;
}
