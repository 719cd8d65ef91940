#pragma once

#include <QApplication>

#include <functional>

// The program's application object. No exception may cross the event loop: one thrown while an
// event is delivered is caught here and reported in a plain message, and the program goes on.
// Hints are shown in the windows' hint lines, never as tool tips.
class KovaApplication : public QApplication
{
    Q_OBJECT

public:
    KovaApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs deliver; an exception it throws is reported and counts as "not handled" (false).
    static bool deliverGuarded(const std::function<bool()> &deliver);
};
