#pragma once

#include <QString>

#include <array>

// What each value of ToolType stands for on the main window: the tool button that chooses it,
// the tool form it opens, the extension of its history files, and the labels that name it.
namespace ui {

enum class ToolKind { Actuator, Rotary, Gripper };

struct ToolTypeRow
{
    int toolType = 0;
    const char *toolButton = "";       // component name of the tool button
    ToolKind kind = ToolKind::Actuator;
    const char *formName = "";         // the tool form; its history files hold a section of it
    const char *historyExtension = ""; // without the dot
    const char *groupLabel = "";       // LblSelect or LblCalculat
    const char *newHintLabel = "";     // hidden label holding the hint of skbNew for this tool
};

inline constexpr int kToolTypeCount = 6;

const std::array<ToolTypeRow, kToolTypeCount> &toolTypeTable();
// The row of a tool type; null outside 0..5.
const ToolTypeRow *toolTypeRow(int toolType);

// The open dialog's filter of a tool type in the system's "pattern|pattern" form ("*.SEA|*.SEA");
// empty outside 0..5.
QString historyOpenFilter(int toolType);
// The same filter for a file dialog that compares names with case ("SEA(*.SEA *.sea)").
QString historyDialogFilter(int toolType);

} // namespace ui
