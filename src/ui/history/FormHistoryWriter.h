#pragma once

#include "HistoryLayout.h"

class ComponentOwner;

// Adds one form's section to a history text: "[" + form name + "]", the lines of its
// components in component order, then the "DecimalSeparator=" line. Each component gives
// the lines of its class (a rich edit with a decimal count gives the rich-edit lines and
// then its own); numbers are written with the screen's decimal separator.
namespace ui {
void writeFormHistory(ComponentOwner &Form, core::history::HistoryWriter &Writer);
// The keys writeFormHistory writes for the form, in its order, with the DecimalSeparator line
// and then the tool's keys (ToolKeys: what the tool's save adds for this form): what a whole
// history file of the form holds.
core::history::HistoryLayout formHistoryLayout(ComponentOwner &Form,
                                               const core::history::HistoryKeys &ToolKeys);
} // namespace ui
