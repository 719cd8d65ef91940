#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QComboBox;

// What a test does as a user: click what is shown, type into a value box and leave it, let the
// event loop catch up, answer a modal window.
namespace kovatest {

// A left click in the middle of a visible widget; fails the running test otherwise.
void click(QWidget *widget);
// The same click as the window system delivers it on a screen: to the widget's window, which
// finds the widget under the mouse and moves the focus by the click policies before the
// widget sees the press. A widget in a scroll area is scrolled into view first.
void clickOnScreen(QWidget *widget);
// Types text over the combo box's value and leaves the box, so its check and conversion run.
void typeCondition(QComboBox *combo, const QString &text);
// Sets the combo box's text at once (its change handler runs) and, unless told not to, leaves
// the box.
void typeInto(QComboBox *combo, const QString &text, bool leave = true);
// A few turns of the event loop: posted layouts and queued signals have run.
void settle();

// Runs check on the next modal window of class T that opens, from inside its loop, then closes
// it; for the dialogs that run their own loop (the preview, the printing system's).
template<class T>
void onNextModal(std::function<void(T *)> check)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        check(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

} // namespace kovatest
