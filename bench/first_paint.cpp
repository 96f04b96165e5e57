/*
 * Records when any top-level window is first painted, then queues that window's close so its event
 * loop ends the usual way.
 */
#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

CCloseAtFirstPaint::CCloseAtFirstPaint() {
    QApplication::instance()->installEventFilter(this);
}

bool CCloseAtFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (m_painted || event->type() != QEvent::Paint)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    m_painted = true;
    m_paintedAt = std::chrono::steady_clock::now();
    // The window's children are painted in the same pass, before the timer fires.
    QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget)] {
        // The guarded pointer skips the close if the window is gone by the time the queued call
        // runs.
        if (window)
            window->close();
    });
    return false;
}
