#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The small pictures of the main window's wide buttons, drawn in the program's colours on a
// transparent ground. Names: "new", "history", "actuator", "rotary", "gripper", "settings",
// "update", "help", "exit". An unknown name gives a null picture.
namespace ui {

inline constexpr int kButtonIconSize = 26;

QStringList mainShellIconNames();
QImage drawMainShellIcon(const QString &name);
// The file in img/ that the build draws an icon into.
QString mainShellIconFileName(const QString &name);

// The icon as the build drew it into the program folder's img/, or drawn here when that file is
// missing or damaged.
QPixmap mainShellIcon(const QString &name);

} // namespace ui
