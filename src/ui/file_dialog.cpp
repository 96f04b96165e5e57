#include "ui/file_dialog.h"

#include "ui/ending.h"

#include <QFileDialog>

namespace ui {

namespace {

SaveFileChooserStandIn*& ActiveStandIn() {
    static SaveFileChooserStandIn* standIn = nullptr;
    return standIn;
}

} // namespace

SaveFileChooserStandIn::SaveFileChooserStandIn(std::function<QString(const QString&)> choose)
    : m_choose(std::move(choose)), m_previous(ActiveStandIn()) {
    ActiveStandIn() = this;
}

SaveFileChooserStandIn::~SaveFileChooserStandIn() {
    ActiveStandIn() = m_previous;
}

QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                       const QString& filter, const QString& suffix) {
    if (SaveFileChooserStandIn* standIn = ActiveStandIn())
        return standIn->m_choose(proposed);
    if (EndingFromOutside())
        return {};
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A dialog closed by an ending from outside saves nothing.
    if (!accepted || EndingFromOutside() || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace ui
