/*
 * Puts program text on the system clipboard and judges whether text the program owns there would
 * vanish when it exits. ClipboardTextGoesWithProgram asks an active ClipboardFateStandIn first;
 * otherwise the text goes only when we own the clipboard and no keeper is found. Under xcb the
 * keeper is the owner of the CLIPBOARD_MANAGER selection. It is taken as absent under Wayland or
 * in an xcb build that cannot ask, and as present on every other platform.
 */
#include "ui/clipboard.h"

#include "ui/text_convert.h"

#include <QClipboard>
#include <QGuiApplication>

#if defined(ZELVO_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#define ZELVO_ASK_X11_CLIPBOARD_MANAGER 1
#endif

namespace ui {

namespace {

// The innermost live ClipboardFateStandIn. Each one saves the previous pointer and puts it back
// when it ends, so they must end in the reverse order of their creation.
ClipboardFateStandIn*& ActiveStandIn() {
    static ClipboardFateStandIn* standIn = nullptr;
    return standIn;
}

#ifdef ZELVO_ASK_X11_CLIPBOARD_MANAGER
// True when a client owns the CLIPBOARD_MANAGER selection; false when none
// does or the server cannot be asked.
bool X11ClipboardManagerPresent() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char kName[] = "CLIPBOARD_MANAGER";
    // Asking with only-if-exists set creates no atom, so NONE means the name was never interned;
    // the xcb replies are released with free.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(kName)), kName), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t name = atom->atom;
    std::free(atom);
    if (name == XCB_ATOM_NONE)
        return false; // no client ever named the selection
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, name), nullptr);
    if (!owner)
        return false;
    const bool present = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return present;
}
#endif

bool ClipboardKeeperPresent() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#ifdef ZELVO_ASK_X11_CLIPBOARD_MANAGER
        return X11ClipboardManagerPresent();
#else
        return false; // built without the means to ask: take the safe answer
#endif
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return false;
    return true;
}

} // namespace

void SetClipboardText(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQString(text), QClipboard::Clipboard);
}

ClipboardFateStandIn::ClipboardFateStandIn(bool ownedByUs, bool keeperPresent)
    : m_ownedByUs(ownedByUs), m_keeperPresent(keeperPresent), m_previous(ActiveStandIn()) {
    ActiveStandIn() = this;
}

ClipboardFateStandIn::~ClipboardFateStandIn() {
    ActiveStandIn() = m_previous;
}

bool ClipboardTextGoesWithProgram() {
    if (const ClipboardFateStandIn* standIn = ActiveStandIn())
        return standIn->m_ownedByUs && !standIn->m_keeperPresent;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard())
        return false; // another program's text is there now: nothing of ours to lose
    return !ClipboardKeeperPresent();
}

} // namespace ui
