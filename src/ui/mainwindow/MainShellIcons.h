#pragma once

#include <QPixmap>
#include <QString>

// The small pictures of the main window's wide buttons, drawn in the program's colours on a
// transparent ground. Names: "new", "history", "actuator", "rotary", "gripper", "settings",
// "update", "help", "exit". An unknown name gives a null pixmap.
namespace ui {

inline constexpr int kButtonIconSize = 26;

QPixmap mainShellIcon(const QString &name);

} // namespace ui
