#pragma once

#include <QString>

class QWidget;
class TSpeedButtonEx;
struct TSinglePara;
struct TSinglePop;

// What the parts of UnitBinding share: how the program writes a bound field and which unit a
// button shows. Not for use outside the unit bindings.
namespace unitfield {

// Writes a field's text the way the code of a form does: no change handler runs. A
// drop-down list (no typing) can show only its entries: it selects the entry with that
// text, or keeps its selection when keepSelection, else shows none.
void setControlText(QWidget *control, const QString &text, bool keepSelection);

// The unit the button shows, of its parameter; null when either is missing.
const TSinglePop *currentPop(const TSinglePara *para, const TSpeedButtonEx *button);

} // namespace unitfield
