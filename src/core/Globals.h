#pragma once

#include <QString>

// Program-wide state that the system itself defines as global.

// Folder of the executable, always ending in "/". Every file of the program folder is
// addressed relative to it. Tests point it at a temporary program folder.
extern QString ProgramPath;

// Tool chosen by the main window's tool buttons: 0 actuator select, 1 rotary select,
// 2 gripper select, 3 actuator calculate, 4 rotary calculate, 5 gripper calculate.
extern quint8 ToolType;

namespace core {

// Sets ProgramPath from a folder, adding the trailing "/" and turning "\" into "/".
void setProgramPath(const QString &folder);

} // namespace core
