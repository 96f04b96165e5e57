#include "ui/ending.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace ui {

namespace {
bool g_ending = false;
}

void EndFromOutside() {
    g_ending = true;
    // Each close hands the modal role to the window below; a window that
    // refuses to close is hidden, so the loop always ends.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}

bool EndingFromOutside() {
    return g_ending;
}

void ClearEnding() {
    g_ending = false;
}

} // namespace ui
