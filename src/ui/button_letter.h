#pragma once
// A button's Alt+letter is marked by a "&" before it in the text the button
// shows; a "&" of the text itself is shown doubled.

#include <QString>

namespace ui {

// `text` with the first occurrence of `letter` (either case) marked; 0 or a
// letter the text lacks marks none.
QString MarkLetter(const QString& text, char letter);

// The text as it reads, without the mark.
QString UnmarkLetter(const QString& shown);

// The marked letter of a shown text, in upper case; 0 when none is.
QChar MarkedLetter(const QString& shown);

} // namespace ui
