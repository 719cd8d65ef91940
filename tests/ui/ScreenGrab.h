#pragma once

#include <QString>

class QWidget;

namespace kovatest {

// When KOVA_SCREENSHOT_DIR is set, saves a picture of the form there as <name>.png, so that
// a reviewer can see each form the tests open as a user would. Does nothing otherwise.
void grabForm(QWidget *form, const QString &name);

} // namespace kovatest
