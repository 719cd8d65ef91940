#pragma once

class ComponentOwner;

namespace core::history {
class HistoryWriter;
}

// Adds one form's section to a history text: "[" + form name + "]", the lines of its
// components in component order, then the "DecimalSeparator=" line. Each component gives
// the lines of its class (a rich edit with a decimal count gives the rich-edit lines and
// then its own); numbers are written with the screen's decimal separator.
namespace ui {
void writeFormHistory(ComponentOwner &Form, core::history::HistoryWriter &Writer);
} // namespace ui
