#include "ui/typed_text.h"

#include "app/cp1252.h"
#include "app/own_texts.h"
#include "ui/text_convert.h"

#include <QList>

namespace ui {

namespace {

bool IsRefused(char32_t c, bool allowLineBreaks) {
    if (allowLineBreaks && c == U'\n')
        return false;
    // The controls of both blocks; the code page's five undefined bytes map to
    // C1 controls, which no one types.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    return !IsCp1252Representable(c);
}

// A control character has no face: it is named by its code.
QString CharacterName(const QString& character) {
    const char32_t c = character.toUcs4().value(0);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    return character;
}

} // namespace

std::optional<QString> FirstRefusedCharacter(const QString& text, bool allowLineBreaks) {
    for (const char32_t c : text.toUcs4()) {
        if (IsRefused(c, allowLineBreaks))
            return QString::fromUcs4(&c, 1);
    }
    return std::nullopt;
}

QString RefusalNote(const QString& character) {
    return ToQString(OwnText(OwnTextId::kTypingRefusedCharacter)).arg(CharacterName(character));
}

QString Normalised(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace ui
