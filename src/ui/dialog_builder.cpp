// Turning the page's template into widgets, placed in dialog units of the
// page's font.

#include "ui/dialog.h"
#include "ui/edit_validator.h"

#include "ui/drop_down_list.h"
#include "ui/multi_line_edit.h"
#include "ui/pictures.h"
#include "ui/static_text.h"
#include "ui/text_convert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Any kind other than RightText or CentredText gets left alignment, including kinds that are not
// texts; every case keeps the text at the top.
Qt::Alignment TextAlignment(ControlKind kind) {
    switch (kind) {
    case ControlKind::RightText:
        return Qt::AlignRight | Qt::AlignTop;
    case ControlKind::CentredText:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

QWidget* NewStaticText(const ControlTemplate& control, const QString& text, QWidget* parent) {
    auto* label = new CStaticText(parent);
    // The page watches each static text so that its eventFilter sees ShowToParent and HideToParent
    // and fits that text again.
    label->installEventFilter(parent);
    label->setAlignment(TextAlignment(control.kind));
    label->SetPlainText(text);
    return label;
}

QWidget* NewEdit(const ControlTemplate& control, QWidget* parent) {
    if (control.flags & kMultiLine) {
        auto* edit = new CMultiLineEdit(parent);
        edit->setReadOnly(control.flags & kReadOnly);
        // The bar is either always shown or never shown, as kVScrollBar says; it never appears
        // only when needed.
        edit->setVerticalScrollBarPolicy((control.flags & kVScrollBar) ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
        // Tab moves focus to the next control instead of typing a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    // The validator is parented to the edit and attaches itself in its constructor, so no pointer
    // is kept here; CEditValidator::Of finds it again.
    new CEditValidator(edit);
    edit->setReadOnly(control.flags & kReadOnly);
    if (control.flags & kCentred)
        edit->setAlignment(Qt::AlignHCenter);
    return edit;
}

QWidget* NewDropDownList(const ControlTemplate& control, QWidget* parent) {
    auto* combo = new CDropDownList(parent);
    // Sizing to the contents would measure every item of a large catalogue.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Each row is counted as 8 dialog units, one font height; a template height of 60 gives (60 -
    // 12) / 8 = 6 rows, and 40 gives 3.
    const int rows = (control.height - kComboClosedHeight) / 8;
    // Short templates, including any below kComboClosedHeight, still show at least 5 rows.
    combo->setMaxVisibleItems(std::max(rows, 5));
    return combo;
}

QWidget* NewPushButton(const ControlTemplate& control, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // A button never becomes the default just by taking focus; only kDefaultButton makes one the
    // default.
    button->setAutoDefault(false);
    button->setDefault(control.flags & kDefaultButton);
    return button;
}

QWidget* NewPicture(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* NewIcon(const ControlTemplate& control, const DialogUnits& units, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The icon is a square whose side is the smaller pixel size; with 30 px across and 35 px down,
    // the side is 30.
    const int side = std::min(units.ToPixelsX(control.width), units.ToPixelsY(control.height));
    label->setPixmap(DrawPicture(control.resource, QSize(side, side), parent->devicePixelRatioF()));
    return label;
}

} // namespace

void CDialog::BuildControls() {
    const DialogUnits& units = m_units;
    std::vector<QRect> places;
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control);
        // This first uses the template rectangle; for a drop-down list, that rectangle includes
        // the opened list.
        widget->setGeometry(units.ToPixels(control.x, control.y, control.width, control.height));
        if (control.kind == ControlKind::DropDownList) {
            // The closed box is 12 dialog units high, or taller if the style's minimum size hint
            // needs more, so the box is not squeezed.
            const int closed =
                std::max(units.ToPixelsY(kComboClosedHeight), widget->minimumSizeHint().height());
            widget->resize(widget->width(), closed);
        }
        if (control.flags & kHidden)
            widget->hide();
        if (control.kind == ControlKind::Icon && control.id == -1)
            m_pictures.push_back({control.resource, widget});
        if (control.id != -1) {
            widget->setObjectName(QStringLiteral("id%1").arg(control.id));
            // m_controls serves GetDlgItem, and m_orderIndex gives the control's position in
            // m_order, m_widgets and m_builtPlaces, which stay parallel because each control, even
            // one with id -1, adds one entry to each.
            m_controls[control.id] = widget;
            m_orderIndex[control.id] = m_order.size();
        }
        m_order.push_back(&control);
        m_widgets.push_back(widget);
        // The as-built geometry is the base that PlaceControls shifts down by each control's
        // reflow offset.
        m_builtPlaces.push_back(widget->geometry());
        // A closed drop-down list takes its row only; its opened list covers others.
        const int height = control.kind == ControlKind::DropDownList
                               ? std::min(control.height, kComboClosedHeight)
                               : control.height;
        // A drop-down list with a template height of 80 takes only 12 units here.
        places.push_back(units.ToPixels(control.x, control.y, control.width, height));
    }
    const QSize page(units.ToPixelsX(m_template.width), units.ToPixelsY(m_template.height));
    // The page keeps the template's pixel size until a grown text makes PlaceControls change its
    // height.
    setFixedSize(page);
    m_reflow = PageReflow(std::move(places), page, units.ToPixelsY(4));
    // Controls that are not static texts, or that have id -1, are queued too, but FitStaticTextNow
    // returns at once for them.
    for (const ControlTemplate& control : m_template.controls)
        FitStaticText(control.id);
}

QWidget* CDialog::CreateControl(const ControlTemplate& control) {
    // A null template text becomes an empty string.
    const QString text = ToQString(control.text ? control.text : "");
    switch (control.kind) {
    case ControlKind::LeftText:
    case ControlKind::RightText:
    case ControlKind::CentredText:
        return NewStaticText(control, text, this);
    case ControlKind::Edit:
        return NewEdit(control, this);
    case ControlKind::DropDownList:
        return NewDropDownList(control, this);
    case ControlKind::RadioButton:
        return new QRadioButton(text, this);
    case ControlKind::PushButton:
        return NewPushButton(control, text, this);
    case ControlKind::Picture:
        return NewPicture(this);
    case ControlKind::Icon:
        return NewIcon(control, m_units, this);
    }
    // A kind value outside the listed enumerators still gets a bare widget, so BuildControls
    // always has something to place.
    return new QWidget(this);
}

} // namespace ui
