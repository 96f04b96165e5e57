// The templates were drawn for another font. A static text that needs more
// room than its rectangle grows into the free space beside it and then below
// it, and wraps beyond that; it shrinks back when its text gets shorter. What
// still does not fit is shown shortened, never cut off behind a neighbour.

#include "ui/dialog.h"

#include "ui/static_text.h"
#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The width of the text's longest line.
qreal LongestLineWidth(const QStringList& lines, const QFontMetricsF& metrics) {
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

void CDialog::FitStaticText(int id) {
    if (isVisible()) {
        FitStaticTextNow(id);
        return;
    }
    // A page gets its texts and fonts while it opens; measuring each text
    // once, when the page is shown, spares measuring it after every change.
    if (std::find(m_textsToFit.begin(), m_textsToFit.end(), id) == m_textsToFit.end())
        m_textsToFit.push_back(id);
}

void CDialog::FitStaticTextNow(int id) {
    auto* label = qobject_cast<CStaticText*>(GetDlgItem(id));
    if (!label)
        return;
    const DialogUnits& units = m_units;
    QRect rect;
    std::vector<QRect> others;
    for (const ControlTemplate* control : m_order) {
        const int height = control->kind == ControlKind::DropDownList
                               ? std::min(control->height, kComboClosedHeight)
                               : control->height;
        const QRect place = units.ToPixels(control->x, control->y, control->width, height);
        if (control->id == id)
            rect = place;
        else
            others.push_back(place);
    }
    const int marginX = units.ToPixelsX(4);
    const int marginY = units.ToPixelsY(4);
    const TextRoom room{this->rect().adjusted(marginX, marginY, -marginX, -marginY), others,
                        units.ToPixelsX(2)};
    label->ShowWhole();
    const QFontMetricsF metrics(label->font());
    const QStringList lines = label->PlainText().split(QLatin1Char('\n'));
    const qreal width = LongestLineWidth(lines, metrics);
    rect = WidenTextRect(rect, static_cast<int>(std::ceil(width)) + 1, label->alignment(), room);
    const int height = std::max(label->WholeHeightForWidth(rect.width()),
                                static_cast<int>(std::ceil(lines.size() * metrics.height())));
    rect = DeepenTextRect(rect, height, room);
    label->setGeometry(rect);
    label->FitToHeight(rect.height());
}

} // namespace ui
