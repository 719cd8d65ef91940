#pragma once

#include <QString>

// The look of ordinary controls (push and tool buttons, edits, trees, progress bars) inside
// the skinned windows, in the program's colours.
namespace ui {

QString dialogStyleSheet();
// A gauge on the dark splash picture.
QString darkGaugeStyleSheet();

} // namespace ui
