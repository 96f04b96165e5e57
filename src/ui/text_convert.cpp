/*
 * Converts between Windows-1252 byte strings and Qt strings, one character per byte each way,
 * through the code page's mapping.
 */
#include "ui/text_convert.h"

#include "app/cp1252.h"

#include <QList>

namespace ui {

QString ToQString(std::string_view cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252)
        out += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<std::uint8_t>(c))));
    return out;
}

std::string FromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so each character gives exactly one byte.
    for (const uint c : text.toUcs4())
        out += static_cast<char>(UnicodeToCp1252(static_cast<char32_t>(c)));
    return out;
}

} // namespace ui
