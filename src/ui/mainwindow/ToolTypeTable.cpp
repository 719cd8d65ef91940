/*
 * Holds the fixed table that ties a tool type to its button, form, history extension and labels,
 * and builds the file filters from it. The other functions reach the rows through toolTypeRow(),
 * which does the range check for them.
 */
#include "ToolTypeTable.h"

namespace ui {

const std::array<ToolTypeRow, kToolTypeCount> &toolTypeTable()
{
    // A row's position must equal its toolType, because toolTypeRow() indexes by it. Types 0 to 2
    // select and 3 to 5 calculate; types 0 and 3 share one form but differ in extension.
    static const std::array<ToolTypeRow, kToolTypeCount> table = {{
        {0, "skbActuatorSelect", ToolKind::Actuator, "FrmActuator", "SEA", "LblSelect",
         "ActuatorSelectNewHint"},
        {1, "skbRotarySelect", ToolKind::Rotary, "FrmRotary", "SER", "LblSelect",
         "RotarySelectNewHint"},
        {2, "skbGurippaSelect", ToolKind::Gripper, "FrmGurippaSelect", "SEG", "LblSelect",
         "GurippaSelectNewHint"},
        {3, "skbActuatorCalculat", ToolKind::Actuator, "FrmActuator", "CEA", "LblCalculat",
         "ActuatorCalculatNewHint"},
        {4, "skbRotaryCalculat", ToolKind::Rotary, "FrmRotary", "CER", "LblCalculat",
         "RotaryCalculatNewHint"},
        {5, "skbGurippaCalculat", ToolKind::Gripper, "FrmGurippaSelect", "CEG", "LblCalculat",
         "GurippaCalculatNewHint"},
    }};
    return table;
}

const ToolTypeRow *toolTypeRow(int toolType)
{
    if (toolType < 0 || toolType >= kToolTypeCount)
        return nullptr;
    return &toolTypeTable()[size_t(toolType)];
}

QString historyOpenFilter(int toolType)
{
    const ToolTypeRow *row = toolTypeRow(toolType);
    if (!row)
        return {};
    const QString pattern = QStringLiteral("*.") + QLatin1String(row->historyExtension);
    return pattern + QLatin1Char('|') + pattern;
}

QString historyDialogFilter(int toolType)
{
    const ToolTypeRow *row = toolTypeRow(toolType);
    if (!row)
        return {};
    const QString ext = QLatin1String(row->historyExtension);
    // Type 4 gives "CER(*.CER *.cer)": %1 is filled in twice, %2 once.
    return QStringLiteral("%1(*.%1 *.%2)").arg(ext, ext.toLower());
}

} // namespace ui
