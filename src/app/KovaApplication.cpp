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
    if (event->type() == QEvent::ToolTip)
        return true;
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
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
