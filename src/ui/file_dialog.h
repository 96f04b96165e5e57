#pragma once
// The desktop's dialog for choosing where to save a file. Tests put a stand-in
// in its place, as they record message boxes.

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// The path the user chose, `proposed` (a whole path) offered first and
// `suffix` added to a name typed without one; empty when the user cancelled
// or an ending from outside is under way.
QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                       const QString& filter, const QString& suffix);

// For tests: while one exists, ChooseSaveFile shows nothing and returns what
// `choose` returns for the proposed path.
class SaveFileChooserStandIn {
public:
    explicit SaveFileChooserStandIn(std::function<QString(const QString& proposed)> choose);
    ~SaveFileChooserStandIn();
    SaveFileChooserStandIn(const SaveFileChooserStandIn&) = delete;
    SaveFileChooserStandIn& operator=(const SaveFileChooserStandIn&) = delete;

private:
    friend QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&,
                                  const QString&);

    std::function<QString(const QString&)> m_choose;
    SaveFileChooserStandIn* m_previous;
};

} // namespace ui
