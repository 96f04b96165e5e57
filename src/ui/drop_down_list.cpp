#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace ui {

CDropDownList::CDropDownList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { UpdateToolTip(); });
}

QString CDropDownList::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width());
}

void CDropDownList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CDropDownList::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    UpdateToolTip();
}

void CDropDownList::UpdateToolTip() {
    const QString text = currentText();
    setToolTip(ShownText() != text ? text : QString());
}

// Only the rows the opened list shows first are measured: a catalogue may
// hold a hundred thousand products. Every row is whole in its tool tip.
void CDropDownList::showPopup() {
    const int first = std::max(0, currentIndex() - maxVisibleItems());
    const int last = std::min(count(), currentIndex() + 2 * maxVisibleItems());
    int widest = 0;
    for (int row = first; row < last; ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(row)));
    // Room for the row's margins and the scroll bar.
    const int margins = fontMetrics().averageCharWidth() * 4 +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int wanted = std::max(width(), widest + margins);
    if (const QScreen* screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    view()->setMinimumWidth(wanted);
    QComboBox::showPopup();
}

} // namespace ui
