#pragma once
// What an edit may hold: the files and the payload keep Windows-1252, so a
// character that set lacks, or a control character, is refused as it is
// typed or pasted (a paste holding one is refused whole) rather than changed
// later. Text is normalised to NFC first, so "e" + U+0308 arrives as "ë".

#include <QString>
#include <optional>

namespace ui {

// The first character the files could not keep, as one Unicode character
// (a surrogate pair kept whole); nullopt when every character fits. Line
// breaks count as fitting where `allowLineBreaks`.
std::optional<QString> FirstRefusedCharacter(const QString& text, bool allowLineBreaks = false);

// The edit's note on a refused character, naming it, in the form's language.
QString RefusalNote(const QString& character);

// The text as the edit keeps it: NFC.
QString Normalised(const QString& text);

} // namespace ui
