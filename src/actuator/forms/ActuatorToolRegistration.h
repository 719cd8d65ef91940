#pragma once

// How the main window opens the actuator tool: the tool form for tool types 0 and 3, and the
// dialogs it frees with the tool forms.
namespace actuator::forms {

// Registers TFrmActuator (global FrmActuator) as the actuator tool's form, the duty-ratio
// dialog and the model-number picker as tool dialogs, and lets a cancel button of the tool turn
// the main window back to its main page. Called once at start-up.
void registerActuatorTool();

} // namespace actuator::forms
