// ZELVO On-Line: the customer's order form, run as a loop of modal pages.

#include "main/gui_app.h"
#include "ui/pictures.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelvo-online"));
    QApplication::setWindowIcon(DrawProgramIcon());
    CGuiApp app;
    return app.Run();
}
