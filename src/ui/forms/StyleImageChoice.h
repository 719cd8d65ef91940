#pragma once

#include <QString>

// Which system-configuration picture the configuration dialog shows, from the tool type and
// the controller of the chosen model. GUI-free.
namespace ui {

struct StyleImageChoice
{
    int page = -1;       // 0 gripper page, 1 rotary page, -1 the page stays as it is
    QString pictureName; // empty: no picture is loaded
};

// gripperControllerPhoto: the gripper tool's controller photo file name ("RUBK6.jpg");
// rotaryControllerName: the rotary tool's controller name (its first five characters count).
StyleImageChoice chooseStyleImage(int toolType, const QString &gripperControllerPhoto,
                                  const QString &rotaryControllerName, const QString &language);

} // namespace ui
