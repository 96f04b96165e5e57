// The page's handlers by control id and notification kind, kept quiet while
// the page writes into its own controls.

#include "ui/dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

// Only a button id gets the handler; an unknown id or another kind of control is silently left
// unconnected, and a click while NotificationsBlocked() is true is dropped.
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
    // A line edit and a plain-text edit each get the same guarded handler; any other widget gets
    // none.
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        connect(line, &QLineEdit::textChanged, this, guarded);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        connect(edit, &QPlainTextEdit::textChanged, this, guarded);
}

void CDialog::OnSelectionChanged(int id, std::function<void()> handler) {
    // Adding the first item to an empty list changes the current index, so AddComboString wraps
    // addItem in m_writingDepth.
    if (QComboBox* combo = GetComboBox(id))
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] {
            if (!NotificationsBlocked())
                handler();
        });
}

} // namespace ui
