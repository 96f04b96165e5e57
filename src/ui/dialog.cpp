#include "ui/dialog.h"

#include "ui/data_exchange.h"
#include "ui/dialog_units.h"
#include "ui/multi_line_edit.h"
#include "ui/pictures.h"
#include "ui/static_text.h"
#include "ui/text_convert.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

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

// The closed height of a drop-down list; the template's height is that of
// the opened list.
constexpr int kComboClosedHeight = 12;

} // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_units(font()) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(ToQString(m_template.caption));
    setObjectName(QStringLiteral("dialog%1").arg(m_template.id));
    BuildControls();
    ConnectStandardButtons();
}

CDialog::~CDialog() = default;

void CDialog::BuildControls() {
    const DialogUnits& units = m_units;
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control);
        widget->setGeometry(units.ToPixels(control.x, control.y, control.width, control.height));
        if (control.kind == ControlKind::DropDownList) {
            const int closed =
                std::max(units.ToPixelsY(kComboClosedHeight), widget->minimumSizeHint().height());
            widget->resize(widget->width(), closed);
        }
        if (control.flags & kHidden)
            widget->hide();
        if (control.id != -1) {
            widget->setObjectName(QStringLiteral("id%1").arg(control.id));
            m_controls[control.id] = widget;
        }
        m_order.push_back(&control);
    }
    setFixedSize(units.ToPixelsX(m_template.width), units.ToPixelsY(m_template.height));
    for (const ControlTemplate& control : m_template.controls)
        FitStaticText(control.id);
}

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

void CDialog::showEvent(QShowEvent* event) {
    for (int id : m_textsToFit)
        FitStaticTextNow(id);
    m_textsToFit.clear();
    QDialog::showEvent(event);
}

// The templates were drawn for another font. A static text that needs more
// room than its rectangle grows into the free space beside it and then below
// it, and wraps beyond that; it shrinks back when its text gets shorter.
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
    const QFontMetricsF metrics(label->font());
    const QStringList lines = label->PlainText().split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    rect = WidenTextRect(rect, static_cast<int>(std::ceil(width)) + 1, label->alignment(), room);
    const int height = std::max(label->heightForWidth(rect.width()),
                                static_cast<int>(std::ceil(lines.size() * metrics.height())));
    label->setGeometry(DeepenTextRect(rect, height, room));
}

QWidget* CDialog::CreateControl(const ControlTemplate& control) {
    const QString text = ToQString(control.text ? control.text : "");
    switch (control.kind) {
    case ControlKind::LeftText:
    case ControlKind::RightText:
    case ControlKind::CentredText: {
        auto* label = new CStaticText(this);
        label->setAlignment(TextAlignment(control.kind));
        label->SetPlainText(text);
        return label;
    }
    case ControlKind::Edit: {
        if (control.flags & kMultiLine) {
            auto* edit = new CMultiLineEdit(this);
            edit->setReadOnly(control.flags & kReadOnly);
            edit->setVerticalScrollBarPolicy(
                (control.flags & kVScrollBar) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setTabChangesFocus(true);
            return edit;
        }
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.flags & kReadOnly);
        if (control.flags & kCentred)
            edit->setAlignment(Qt::AlignHCenter);
        return edit;
    }
    case ControlKind::DropDownList: {
        auto* combo = new QComboBox(this);
        // Sizing to the contents would measure every item of a large catalogue.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const int rows = (control.height - kComboClosedHeight) / 8;
        combo->setMaxVisibleItems(std::max(rows, 5));
        return combo;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, this);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setDefault(control.flags & kDefaultButton);
        return button;
    }
    case ControlKind::Picture: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        const DialogUnits& units = m_units;
        const int side = std::min(units.ToPixelsX(control.width), units.ToPixelsY(control.height));
        label->setPixmap(DrawPicture(control.resource, QSize(side, side), devicePixelRatioF()));
        return label;
    }
    }
    return new QWidget(this);
}

void CDialog::ConnectStandardButtons() {
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(kIdOk)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(GetDlgItem(kIdCancel)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int CDialog::DoModal() {
    m_endCode = 0;
    if (OnInitDialog())
        FocusFirstTabStop();
    exec();
    return m_endCode;
}

void CDialog::EndDialog(int code) {
    m_endCode = code;
    done(code);
}

bool CDialog::OnInitDialog() {
    return UpdateData(false);
}

void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CDialog::OnCancel() {
    EndDialog(kIdCancel);
}

void CDialog::reject() {
    OnCancel();
}

void CDialog::FocusFirstTabStop() {
    for (const ControlTemplate* control : m_order) {
        QWidget* widget = control->id != -1 ? GetDlgItem(control->id) : nullptr;
        if (widget && !widget->isHidden() && widget->isEnabled() &&
            widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* CDialog::DefaultButton() const {
    for (const ControlTemplate* control : m_order) {
        if (control->flags & kDefaultButton)
            return GetDlgItem(control->id);
    }
    return nullptr;
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter presses the focused push button, else the default button; a page
    // without one gets OnOK, as the platform's dialogs do.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    auto* button = focused ? focused : qobject_cast<QPushButton*>(DefaultButton());
    if (button) {
        if (button->isVisible() && button->isEnabled())
            button->click();
        return;
    }
    OnOK();
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(*this, saveAndValidate);
    if (!saveAndValidate)
        ++m_writingDepth;
    DoDataExchange(exchange);
    if (!saveAndValidate)
        --m_writingDepth;
    return !exchange.Failed();
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

QComboBox* CDialog::GetComboBox(int id) const {
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    QWidget* widget = GetDlgItem(id);
    const QString value = ToQString(text);
    ++m_writingDepth; // a page's own text updates never re-enter its handlers
    if (auto* label = qobject_cast<CStaticText*>(widget)) {
        label->SetPlainText(value);
        FitStaticText(id);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != value)
            line->setText(value);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // The program's lines end with CR LF; the edit keeps bare line breaks.
        QString lines = value;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (edit->toPlainText() != lines)
            edit->setPlainText(lines);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    }
    --m_writingDepth;
}

std::string CDialog::GetDlgItemText(int id) const {
    QWidget* widget = GetDlgItem(id);
    if (auto* label = qobject_cast<CStaticText*>(widget))
        return FromQString(label->PlainText());
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return FromQString(line->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // The platform's multi-line edits end their lines with CR LF.
        QString text = edit->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return FromQString(text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return FromQString(button->text());
    return {};
}

void CDialog::SetCaption(const std::string& text) {
    setWindowTitle(ToQString(text));
}

void CDialog::EnableDlgItem(int id, bool enable) {
    if (QWidget* widget = GetDlgItem(id))
        widget->setEnabled(enable);
}

bool CDialog::IsDlgItemEnabled(int id) const {
    QWidget* widget = GetDlgItem(id);
    return widget && widget->isEnabled();
}

void CDialog::SetDlgItemFont(int id, const QFont& font) {
    if (QWidget* widget = GetDlgItem(id)) {
        widget->setFont(font);
        FitStaticText(id);
    }
}

void CDialog::SetDlgItemPicture(int id, const QPixmap& picture) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id))) {
        if (picture.isNull())
            label->clear();
        else
            label->setPixmap(picture);
    }
}

void CDialog::SetTextColours(int id, std::optional<QColor> textBackground,
                             std::optional<QColor> textColour) {
    if (auto* label = qobject_cast<CStaticText*>(GetDlgItem(id)))
        label->SetColours(textBackground, textColour);
}

void CDialog::FocusDlgItem(int id) {
    QWidget* widget = GetDlgItem(id);
    if (!widget)
        return;
    // Like the platform's focus call, this makes the page the active window
    // again, for instance after a message box it owned has closed.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void CDialog::AddComboString(int id, const std::string& text) {
    if (QComboBox* combo = GetComboBox(id)) {
        ++m_writingDepth;
        combo->addItem(ToQString(text));
        --m_writingDepth;
    }
}

void CDialog::SelectAllText(int id) {
    QWidget* widget = GetDlgItem(id);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->selectAll();
}

void CDialog::ScrollCaretIntoView(int id) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetDlgItem(id)))
        edit->ensureCursorVisible();
}

void CDialog::MessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Information, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    this);
    box.exec();
}

void CDialog::OnClicked(int id, std::function<void()> handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            if (!NotificationsBlocked())
                handler();
        });
}

void CDialog::OnTextChanged(int id, std::function<void()> handler) {
    auto guarded = [this, handler] {
        if (!NotificationsBlocked())
            handler();
    };
    QWidget* widget = GetDlgItem(id);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        connect(line, &QLineEdit::textChanged, this, guarded);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        connect(edit, &QPlainTextEdit::textChanged, this, guarded);
}

void CDialog::OnSelectionChanged(int id, std::function<void()> handler) {
    if (QComboBox* combo = GetComboBox(id))
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] {
            if (!NotificationsBlocked())
                handler();
        });
}

} // namespace ui
