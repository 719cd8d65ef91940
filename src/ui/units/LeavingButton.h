#pragma once

class QWidget;

namespace ui {

// A button that leaves its page without taking the page's values (Cancel, Back). The exit
// check of an input lets the focus go to such a button: a value the check would refuse does
// not hold the engineer on the page, and is not kept (see UnitBinding::WireInput).
void setLeavesPageUnchecked(QWidget *button);

// True while the focus is moving to such a button: an input losing the focus then is not
// checked. Asked from a focus-out event, when the application already names the new focus.
bool focusGoesToLeavingButton();

} // namespace ui
