#pragma once

#include "history/HistoryWriter.h"

class TFrmActuator;

// Saving the actuator tool to a history file and bringing it back. The generic writer and
// reader keep the control states; the tool adds the keys of its own state (type, chosen
// pictures, candidate row, model) and, when the form is shown from a history file, replays
// the wizard so that the restored tool ends on the result page of the saved selection.
namespace actuator::forms {

class ActuatorHistory
{
public:
    // The tool's own lines after the control states, in the order a restore expects them.
    static core::history::HistoryKeys toolKeys(TFrmActuator &form);
    // "SEA" in selection mode, "CEA" in calculation mode.
    static QString extension();
    // The save button of the result page: asks for the file and writes it (SaveHistoryDlg).
    static void SkbSaveClick(TFrmActuator &form);
    // Runs after the controls were restored from the opened history file: the wizard's Next handlers in
    // turn, with the values those handlers overwrite set again. Stops quietly on the page a
    // search left when that search finds nothing to take.
    static void replay(TFrmActuator &form);
};

// Lets the tool form replay a history file on show; called once at start-up (and by tests).
void installActuatorHistoryReplay();

} // namespace actuator::forms
