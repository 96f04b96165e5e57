#pragma once
// The clipboard, as the program's texts reach it.

#include <string>

namespace ui {

// Puts a Windows-1252 text on the clipboard as plain text, converted once.
void SetClipboardText(const std::string& text);

} // namespace ui
