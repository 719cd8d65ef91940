#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the main window calls on libraries that build on it: the settings dialog and the
// online update wizard. Start-up installs the real ones; tests install scripted ones, so that
// no test waits on a modal dialog.
namespace ui {

// The three flags the settings dialog leaves after it was closed.
struct SettingsChanges
{
    bool LanguageChanged = false;
    bool UnitSchemeChanged = false;
    bool UnitListChanged = false;
};

struct MainShellDialogs
{
    // Creates the settings dialog (owner: the given window), shows it modally, frees it and
    // returns its flags.
    std::function<SettingsChanges(QWidget *owner)> showSettings;
    // Creates, shows modally and frees the online update wizard.
    std::function<void()> showUpdate;
    // The update wizard has downloaded a new program file, which waits beside the program.
    std::function<bool()> updatePending;
    // After the main window has closed with an update pending: puts the downloaded program
    // in place and, when restart, starts it again.
    std::function<void(bool restart)> finishUpdate;
};

void setMainShellDialogs(MainShellDialogs dialogs);
const MainShellDialogs &mainShellDialogs();

} // namespace ui
