#pragma once
// Ends a run of a program at the first time a window is painted: the window
// is then closed from the event loop, as by its close box, so the program
// goes on to end the way it always ends. The moment of that paint is kept
// for the benchmarks that time a page.

#include <QObject>
#include <chrono>

class QEvent;

class CCloseAtFirstPaint : public QObject {
public:
    // Watches every widget of the application while the object lives.
    CCloseAtFirstPaint();

    bool Painted() const { return m_painted; }
    std::chrono::steady_clock::time_point PaintedAt() const { return m_paintedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_painted = false;
    std::chrono::steady_clock::time_point m_paintedAt;
};
