#pragma once

#include <QApplication>

#include <functional>

// The program's application object. No exception may cross the event loop: one thrown while an
// event is delivered is caught here and reported in a plain message, and the program goes on.
// Hints are shown in the windows' hint lines; a tool tip only where a control asks for it.
class KovaApplication : public QApplication
{
    Q_OBJECT

public:
    KovaApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs deliver; an exception it throws is reported and counts as "not handled" (false).
    static bool deliverGuarded(const std::function<bool()> &deliver);
    // True for a tool-tip event of a control whose ShowHint is not switched on.
    static bool swallowsTip(const QObject *receiver, const QEvent *event);
};
