// The templates were drawn for another font. A static text that needs more
// room than its rectangle grows into the free space beside it and then below
// it; beyond that it pushes the controls below it down and the page grows,
// as far as the screen can show the page. It gives the room back when its
// text gets shorter. Only what the screen cannot hold is shown shortened,
// never cut off behind a neighbour.

#include "ui/dialog.h"

#include "ui/static_text.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// The width of the text's longest line.
qreal LongestLineWidth(const QStringList& lines, const QFontMetricsF& metrics) {
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// A shown page that grew past the screen's bottom moves up, as far as the
// screen's top.
void KeepOnScreen(QWidget& page) {
    const QScreen* shownOn = page.screen();
    if (!page.isVisible() || !shownOn)
        return;
    const QRect area = shownOn->availableGeometry();
    const QRect frame = page.frameGeometry();
    const int overflow = frame.bottom() - area.bottom();
    if (overflow > 0)
        page.move(frame.left(), std::max(area.top(), frame.top() - overflow));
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
    const auto found = m_orderIndex.find(id);
    if (!label || found == m_orderIndex.end())
        return;
    const std::size_t index = found->second;
    std::vector<QRect> others;
    for (std::size_t other = 0; other < m_reflow.Count(); ++other) {
        if (other != index)
            others.push_back(m_reflow.Place(other));
    }
    // Sideways the text keeps to the template's page, never widening it.
    const int marginX = m_units.ToPixelsX(4);
    const int marginY = m_units.ToPixelsY(4);
    const QRect page(0, 0, m_units.ToPixelsX(m_template.width),
                     m_units.ToPixelsY(m_template.height));
    const TextRoom room{page.adjusted(marginX, marginY, -marginX, -marginY), others,
                        m_units.ToPixelsX(2)};
    label->ShowWhole();
    const QFontMetricsF metrics(label->font());
    const QStringList lines = label->PlainText().split(QLatin1Char('\n'));
    const qreal width = LongestLineWidth(lines, metrics);
    QRect rect = WidenTextRect(m_reflow.Place(index), static_cast<int>(std::ceil(width)) + 1,
                               label->alignment(), room);
    // A hidden text takes no room; it is fitted again when it shows.
    const int height = label->isHidden()
                           ? 0
                           : std::max(label->WholeHeightForWidth(rect.width()),
                                      static_cast<int>(std::ceil(lines.size() * metrics.height())));
    m_reflow.SetMaximumHeight(MaximumPageHeight());
    const int pushed = m_reflow.Push(index);
    rect = m_reflow.Grow(index, rect, height);
    m_builtPlaces[index] = rect;
    if (m_reflow.Push(index) != pushed)
        PlaceControls();
    else
        label->setGeometry(rect.translated(0, m_reflow.Shift(index)));
    label->FitToHeight(rect.height());
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        const auto widget = std::find(m_widgets.begin(), m_widgets.end(), watched);
        if (widget != m_widgets.end())
            FitStaticText(m_order[static_cast<std::size_t>(widget - m_widgets.begin())]->id);
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::PlaceControls() {
    for (std::size_t index = 0; index < m_widgets.size(); ++index)
        m_widgets[index]->setGeometry(m_builtPlaces[index].translated(0, m_reflow.Shift(index)));
    setFixedSize(width(), m_reflow.PageHeight());
    KeepOnScreen(*this);
}

int CDialog::MaximumPageHeight() const {
    const QScreen* shownOn = screen();
    if (!shownOn)
        return std::numeric_limits<int>::max();
    const int frame = isVisible() ? frameGeometry().height() - height() : 0;
    return shownOn->availableGeometry().height() - frame;
}

} // namespace ui
