/*
 * Marks a widget with a dynamic property and later looks for that mark on the widget that holds
 * the application's focus.
 */
#include "LeavingButton.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

const char *const kLeavesPageUnchecked = "kovaLeavesPageUnchecked";

} // namespace

void setLeavesPageUnchecked(QWidget *button)
{
    if (button)
        button->setProperty(kLeavesPageUnchecked, true);
}

bool focusGoesToLeavingButton()
{
    const QWidget *next = QApplication::focusWidget();
    // A widget that was never marked returns an invalid QVariant, which reads as false.
    return next && next->property(kLeavesPageUnchecked).toBool();
}

} // namespace ui
