/*
 * Imitates a user's mouse and keyboard on live widgets with Qt Test, so that handlers run by the
 * same events as in use.
 */
#include "UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

namespace kovatest {

void click(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void clickOnScreen(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    // Goes from the inner to the outer parents, so nested scroll areas each bring the widget into
    // view.
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w); scroll && scroll->widget()
            && scroll->widget()->isAncestorOf(widget))
            scroll->ensureWidgetVisible(widget);
    }
    const QPoint centre = widget->rect().center();
    // A covered or clipped centre would send the click to some other widget, so it fails here
    // first.
    QVERIFY2(widget->visibleRegion().contains(centre), qPrintable(widget->objectName()));
    QWidget *window = widget->window();
    QVERIFY(window->windowHandle());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, centre));
}

void typeCondition(QComboBox *combo, const QString &text)
{
    QLineEdit *edit = combo->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Sent to the combo box itself, so leaving works even when it never held the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

void typeInto(QComboBox *combo, const QString &text, bool leave)
{
    combo->setEditText(text);
    if (!leave)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

void settle()
{
    // Handling one event may post another, hence several passes.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace kovatest
