#pragma once

// The memo view of the controller chooser, opened by the controller buttons of the candidate
// page and of the model-number picker: the five controllers of the catalogue with their
// pictures and explanations, shown modally; nothing is read back.
namespace actuator::forms {

// Does nothing while the chooser (created at start-up) does not exist.
void showControllerMemo();

} // namespace actuator::forms
