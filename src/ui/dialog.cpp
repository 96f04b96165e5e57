// Construction and the modal run: opening, the standard buttons, Enter and
// Escape, and the end code.

#include "ui/dialog.h"

#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/text_convert.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

// The page font is measured once into m_units. The controls are built before the standard buttons
// are connected, because those buttons are looked up by id among them. The object name is "dialog"
// plus the template id.
CDialog::CDialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_units(font()) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(ToQString(m_template.caption));
    setAccessibleName(windowTitle());
    setObjectName(QStringLiteral("dialog%1").arg(m_template.id));
    BuildControls();
    ConnectStandardButtons();
}

CDialog::~CDialog() = default;

void CDialog::ConnectStandardButtons() {
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(kIdOk)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(GetDlgItem(kIdCancel)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

// The end code is reset, so an exec ended without EndDialog returns 0. Focus moves to the first
// tab stop only when OnInitDialog returns true.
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

// m_writingDepth rises only while writing, so handlers stay blocked while members fill the
// controls but run during reading. Being a counter, it stays correct across nested writing passes.
bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(*this, saveAndValidate);
    if (!saveAndValidate)
        ++m_writingDepth;
    DoDataExchange(exchange);
    if (!saveAndValidate)
        --m_writingDepth;
    return !exchange.Failed();
}

void CDialog::OnOK() {
    // A failed read leaves the page open, with focus on the failing control.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CDialog::OnCancel() {
    EndDialog(kIdCancel);
}

// Escape and the close box reach OnCancel, so a page's override decides how they end it.
void CDialog::reject() {
    OnCancel();
}

void CDialog::setVisible(bool visible) {
    // This runs only on the change from hidden to shown. Polishing first gives the texts their
    // final style before they are measured.
    if (visible && !isVisible()) {
        // The texts changed while the page was hidden are measured now,
        // once, and before the page is placed on the screen at its size.
        ensurePolished();
        for (int id : m_textsToFit)
            FitStaticTextNow(id);
        m_textsToFit.clear();
    }
    QDialog::setVisible(visible);
}

void CDialog::FocusFirstTabStop() {
    for (const ControlTemplate* control : m_order) {
        // Controls with id -1 are skipped; in template order, the first shown, enabled control
        // that takes Tab focus wins.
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
    // Any modifier other than the keypad one, as in Ctrl+Enter, leaves the key to QDialog.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter presses the focused push button, else the default button; a page
    // without one gets OnOK, as the platform's dialogs do.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    auto* button = focused ? focused : qobject_cast<QPushButton*>(DefaultButton());
    if (button) {
        // A hidden or disabled button swallows Enter without falling back to OnOK.
        if (button->isVisible() && button->isEnabled())
            button->click();
        return;
    }
    OnOK();
}

void CDialog::MessageBox(const std::string& text, const std::string& caption) {
    ShowMessage(this, MessageKind::Information, text, caption);
}

} // namespace ui
