#include "main/ending_watcher.h"

#include "app/platform_process.h"
#include "ui/ending.h"

#include <QGuiApplication>
#include <QSocketNotifier>

CEndingWatcher::CEndingWatcher(std::function<void()> saveForm, QObject* parent)
    : QObject(parent), m_saveForm(std::move(saveForm)), m_readEnd(RouteEndingSignalsToPipe()) {
    if (m_readEnd >= 0) {
        m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &CEndingWatcher::OnSignal);
    }
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { OnCommitData(); });
}

// The open page closes as cancelled and the page loop ends; the application
// then saves as at every exit.
void CEndingWatcher::OnSignal() {
    while (ReadEndingSignal(m_readEnd) != 0) {
    }
    ui::EndFromOutside();
}

// The user may carry on after the session manager asked: only save.
void CEndingWatcher::OnCommitData() {
    if (m_saveForm)
        m_saveForm();
}
