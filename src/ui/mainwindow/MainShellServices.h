#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the main window calls on libraries that build on it: the settings dialog, the online
// update wizard and the history-file service. Start-up installs the real ones; tests install
// scripted ones, so that no test waits on a modal dialog.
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
    // The update wizard has downloaded an update and written update.bat.
    std::function<bool()> updatePending;
};

void setMainShellDialogs(MainShellDialogs dialogs);
const MainShellDialogs &mainShellDialogs();

// Opening a stored history file: the open dialog, and the history files' own unscrambling.
struct HistoryFileService
{
    // Asks for the file to open; nullopt when the user cancelled. folder: where the dialog
    // starts; filter: in the file dialog's form.
    std::function<std::optional<QString>(QWidget *parent, const QString &folder,
                                         const QString &filter)>
        chooseFile;
    // Turns a copied history file back into text in place; false when it cannot.
    std::function<bool(const QString &fileName)> unscramble;
};

void setHistoryFileService(HistoryFileService service);
// The installed service; the parts not installed use the file dialog and report every file
// as unreadable.
HistoryFileService historyFileService();

} // namespace ui
