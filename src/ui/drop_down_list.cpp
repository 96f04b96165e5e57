#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace ui {

namespace {

// The platform's own description of a drop-down list names it, on Linux,
// after its current choice, whatever name it was given; a listener then
// hears "None" or "01" for every list. This one gives the list's name and
// keeps the choice as its value.
class CDropDownListAccessible : public QAccessibleWidget {
public:
    explicit CDropDownListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = List()->accessibleName();
            return name.isEmpty() ? List()->currentText() : name;
        }
        if (kind == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(kind);
    }
    // The opened list is the one child: a reader walks the choices there.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DropDownListAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::CDropDownList") && object && object->isWidgetType())
        return new CDropDownListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

CDropDownList::CDropDownList(QWidget* parent) : QComboBox(parent) {
    static const bool described = [] {
        QAccessible::installFactory(DropDownListAccessible);
        return true;
    }();
    (void)described;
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
