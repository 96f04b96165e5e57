#include "ui/clipboard.h"

#include "ui/text_convert.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void SetClipboardText(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQString(text), QClipboard::Clipboard);
}

} // namespace ui
