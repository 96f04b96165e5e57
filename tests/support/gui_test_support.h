#pragma once
// Helpers for driving modal pages from a test: act inside the page's own
// event loop, close message boxes and wait for windows.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace gui_test {

// Runs `action` once the modal loop has started and `window` is shown.
inline void WhenShown(QWidget* window, std::function<void()> action) {
    auto* timer = new QTimer(window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, window, [timer, window, action] {
        if (!window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

// The message box that is open now, or null.
inline QMessageBox* OpenMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Arranges for the next message box to be read into `text` and `caption` and
// closed with OK. Call before the action that opens it.
inline void CloseNextMessageBox(QString* text, QString* caption = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, text, caption] {
        QMessageBox* box = OpenMessageBox();
        if (!box)
            return;
        if (text)
            *text = box->text();
        if (caption)
            *caption = box->windowTitle();
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
}

} // namespace gui_test
