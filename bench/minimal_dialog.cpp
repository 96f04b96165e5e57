// zelvo-minimal-dialog: the least a Qt Widgets program does to show a page,
// as the reference for the program's start-up: one dialog of 30 plain
// widgets, shown modally and closed at its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kFieldRows = 10;

// Ten labelled edits, four radio buttons, four check boxes and two buttons.
void AddWidgets(QDialog& dialog) {
    auto* grid = new QGridLayout(&dialog);
    for (int row = 0; row < kFieldRows; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Field %1").arg(row + 1), &dialog), row, 0);
        grid->addWidget(new QLineEdit(QStringLiteral("Text %1").arg(row + 1), &dialog), row, 1);
    }
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QRadioButton(QStringLiteral("Choice %1").arg(k + 1), &dialog),
                        kFieldRows + k, 0);
        grid->addWidget(new QCheckBox(QStringLiteral("Option %1").arg(k + 1), &dialog),
                        kFieldRows + k, 1);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    grid->addWidget(ok, kFieldRows + 4, 0);
    grid->addWidget(cancel, kFieldRows + 4, 1);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CCloseAtFirstPaint closer;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
    AddWidgets(dialog);
    dialog.exec();
    return 0;
}
