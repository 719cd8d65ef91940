#pragma once

#include "history/HistoryWriter.h"

class TFrmRotary;

// Saving the rotary tool to a history file ("SER" selection, "CER" calculation) and bringing
// it back: the control states through the common writer and reader, plus the tool's keys.
namespace rotary::forms {

QString historyExtension();
// The tool's keys, the inertia list included, written in the same save as the controls.
core::history::HistoryKeys toolKeys(TFrmRotary &form);
void BtnSaveClick(TFrmRotary &form);
// Runs after the controls were restored from the opened history file.
void replay(TFrmRotary &form);
// Lets the tool form replay a history file on show and wires the Cancel buttons back to the
// start page; called once at start-up (and by tests).
void registerRotaryTool();

} // namespace rotary::forms
