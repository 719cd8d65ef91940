#pragma once

#include <QByteArray>
#include <QString>

class ComponentOwner;

namespace core::history {
class HistoryReader;
}

// Sets a form's controls from the history file it opens on (ComponentOwner::
// openedHistory()), section = the form's name, in component order. A missing key takes its
// class's default ("0" for texts and captions, "False" for check marks, "True" for
// Enabled); a value that cannot be read as the number or Boolean it should be takes the
// default too. False, with nothing changed, when the form opens on no file, the file is
// damaged (core::history::HistoryReader::restorable) or the restore fails (the cause is
// logged); nothing is thrown.
//
// Texts, combo boxes and grids are set with their signals blocked, so no change handler
// runs; a radio button or check box reports its change (toggled) as when the code checks
// it, and a page control reports a page change only when the page really changes. A grid
// its form lists anew after the restore (StringGrid::restoredFromHistory() off) is left as it
// is; the check of the file still covers its cells.
bool RestoreFormFromHistory(ComponentOwner &Form);

namespace ui {
// The same from any plain history file.
bool restoreFormFromHistoryFile(ComponentOwner &Form, const QString &FileName);
// The same from the plain text of a history file held in memory.
bool restoreFormFromHistoryText(ComponentOwner &Form, const QByteArray &PlainText);
// The same from an open reader (a tool that reads its own keys afterwards reuses it).
void restoreFormHistory(ComponentOwner &Form, const core::history::HistoryReader &Reader);
} // namespace ui
