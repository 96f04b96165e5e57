/*
 * Measures the font once, taking the average advance of the 52 ASCII letters as the base width and
 * the line height as the base height, then converts dialog units to pixels as a quarter of the
 * base width across and an eighth of the base height down, rounded to the nearest pixel.
 */
#include "ui/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

namespace ui {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseWidth = metrics.horizontalAdvance(alphabet) / alphabet.size();
    m_baseHeight = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const {
    return static_cast<int>(std::lround(units * m_baseWidth / 4.0));
}

int DialogUnits::ToPixelsY(int units) const {
    return static_cast<int>(std::lround(units * m_baseHeight / 8.0));
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return QRect(left, top, ToPixelsX(x + width) - left, ToPixelsY(y + height) - top);
}

} // namespace ui
