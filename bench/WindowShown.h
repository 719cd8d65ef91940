#pragma once

// What "shown" means to both start-up programs of bench_startup: the window exposed and
// painted once. Header-only on Qt Widgets, so the bare program links nothing else.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace benchwindow {

// Notes the first paint a widget receives.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows window and processes events until it is exposed and painted; false after 10 s.
inline bool showAndWait(QWidget &window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(watch.painted && window.windowHandle() && window.windowHandle()->isExposed())) {
        if (std::chrono::steady_clock::now() > giveUp) {
            window.removeEventFilter(&watch);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    window.removeEventFilter(&watch);
    return true;
}

} // namespace benchwindow
