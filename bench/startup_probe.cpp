// zelvo-startup-probe: the program's start-up as zelvo-online runs it (the
// application object loads the preferences and the catalogue from the
// working folder, then shows the welcome page), ended at the welcome page's
// first paint. bench/run.sh times it against zelvo-minimal-dialog.

#include "first_paint.h"
#include "main/gui_app.h"
#include "ui/pictures.h"

#include <QApplication>

namespace {

// Only start-up is measured: the preferences are not written back at the end,
// so the working folder stays as the script made it.
class CStartupProbe : public CGuiApp {
public:
    bool SaveSettings() override { return true; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelvo-online"));
    QApplication::setWindowIcon(DrawProgramIcon());
    CCloseAtFirstPaint closer;
    CStartupProbe app;
    return app.Run();
}
