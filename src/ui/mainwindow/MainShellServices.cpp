/*
 * Keeps one program-wide set of main window dialogs; until it is set, its functions are empty.
 */
#include "MainShellServices.h"

namespace ui {

namespace {

MainShellDialogs &dialogs()
{
    static MainShellDialogs current;
    return current;
}

} // namespace

void setMainShellDialogs(MainShellDialogs value)
{
    dialogs() = std::move(value);
}

const MainShellDialogs &mainShellDialogs()
{
    return dialogs();
}

} // namespace ui
