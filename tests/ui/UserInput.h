#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What an end-to-end test does as a user: click what is shown, type into a value box and leave
// it, let the event loop catch up.
namespace kovatest {

// A left click in the middle of a visible widget; fails the running test otherwise.
void click(QWidget *widget);
// Types text over the combo box's value and leaves the box, so its check and conversion run.
void typeCondition(QComboBox *combo, const QString &text);
// A few turns of the event loop: posted layouts and queued signals have run.
void settle();

} // namespace kovatest
