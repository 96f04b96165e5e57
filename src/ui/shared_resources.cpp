/*
 * Keeps one bold dialog font and one program icon in function-local statics. Both stay a default
 * font and a null icon until CreateSharedResources runs, and each later call replaces them.
 */
#include "ui/shared_resources.h"

#include "ui/pictures.h"

#include <QApplication>

namespace ui {

namespace {
QFont& BoldFontStorage() {
    static QFont font;
    return font;
}
QIcon& ProgramIconStorage() {
    static QIcon icon;
    return icon;
}
} // namespace

void CreateSharedResources() {
    QFont bold = QApplication::font("QDialog");
    bold.setBold(true);
    BoldFontStorage() = bold;
    ProgramIconStorage() = DrawProgramIcon();
}

const QFont& BoldFont() {
    return BoldFontStorage();
}

const QIcon& ProgramIcon() {
    return ProgramIconStorage();
}

} // namespace ui
