#include "KovaApplication.h"

#include "MessageService.h"

#include <exception>

KovaApplication::KovaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("KOVA"));
}

bool KovaApplication::notify(QObject *receiver, QEvent *event)
{
    if (swallowsTip(receiver, event))
        return true;
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

// Hints go to the main window's hint line; only a control that asks for it (its ShowHint
// switched on, as an NG mark) shows its hint as a tip as well.
bool KovaApplication::swallowsTip(const QObject *receiver, const QEvent *event)
{
    return event->type() == QEvent::ToolTip && !receiver->property("ShowHint").toBool();
}

bool KovaApplication::deliverGuarded(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const std::exception &e) {
        ShowPlainMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowPlainMessage(QStringLiteral("An unexpected error occurred. The last action was not "
                                        "completed."));
    }
    return false;
}
