#pragma once
// The clipboard, as the program's texts reach it.

#include <string>

namespace ui {

// Puts a Windows-1252 text on the clipboard as plain text, converted once.
void SetClipboardText(const std::string& text);

// Whether the text we put on the clipboard goes with the program: we still
// own the clipboard and nothing will keep it after we end. On X11 a
// clipboard manager (the owner of CLIPBOARD_MANAGER) takes it over at exit;
// on Wayland we cannot ask, so the text is taken to go; Windows and macOS
// keep the clipboard themselves.
bool ClipboardTextGoesWithProgram();

// For tests: while one exists, the clipboard is taken to be as it says.
class ClipboardFateStandIn {
public:
    ClipboardFateStandIn(bool ownedByUs, bool keeperPresent);
    ~ClipboardFateStandIn();
    ClipboardFateStandIn(const ClipboardFateStandIn&) = delete;
    ClipboardFateStandIn& operator=(const ClipboardFateStandIn&) = delete;

private:
    friend bool ClipboardTextGoesWithProgram();

    bool m_ownedByUs;
    bool m_keeperPresent;
    ClipboardFateStandIn* m_previous;
};

} // namespace ui
