/*
 * MarkLetter first doubles every "&" of the text, then puts a single "&" before the first matching
 * character, stepping over doubled pairs. UnmarkLetter and MarkedLetter read a shown text back by
 * the same rule, where a doubled pair stands for one "&".
 */
#include "ui/button_letter.h"

namespace ui {

QString MarkLetter(const QString& text, char letter) {
    QString shown = text;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (letter == 0)
        return shown;
    const QChar wanted = QChar::fromLatin1(letter).toUpper();
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (shown[k] == QLatin1Char('&')) {
            ++k; // a doubled "&" of the text
            continue;
        }
        if (shown[k].toUpper() == wanted) {
            // Text "A&B" with letter 'b' becomes "A&&B"; the pair is skipped and the mark goes
            // before B, giving "A&&&B".
            shown.insert(k, QLatin1Char('&'));
            break;
        }
    }
    return shown;
}

QString UnmarkLetter(const QString& shown) {
    QString text;
    text.reserve(shown.size());
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (shown[k] == QLatin1Char('&') && k + 1 < shown.size())
            ++k;
        text += shown[k];
    }
    return text;
}

QChar MarkedLetter(const QString& shown) {
    for (qsizetype k = 0; k + 1 < shown.size(); ++k) {
        if (shown[k] != QLatin1Char('&'))
            continue;
        if (shown[k + 1] != QLatin1Char('&'))
            return shown[k + 1].toUpper();
        ++k;
    }
    return {};
}

} // namespace ui
