#pragma once
// Dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down, so a page scales with its font.

#include <QFont>
#include <QRect>

namespace ui {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int width, int height) const;
    double BaseWidth() const { return m_baseWidth; }
    double BaseHeight() const { return m_baseHeight; }

private:
    double m_baseWidth;
    double m_baseHeight;
};

} // namespace ui
