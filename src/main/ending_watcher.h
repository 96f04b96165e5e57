#pragma once
// Watches for the program being ended from outside: SIGTERM, SIGHUP and
// SIGINT reach the event loop through the platform helper's pipe, and the
// session manager's request to save arrives as commitDataRequest.

#include <QObject>
#include <functional>

class QSessionManager;
class QSocketNotifier;

class CEndingWatcher : public QObject {
    Q_OBJECT
public:
    // `saveForm` saves the form and lets the run go on.
    explicit CEndingWatcher(std::function<void()> saveForm, QObject* parent = nullptr);

    // What a session manager's commitDataRequest does; public so that it can
    // be tried without a session manager.
    void OnCommitData();

private:
    void OnSignal();

    std::function<void()> m_saveForm;
    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
