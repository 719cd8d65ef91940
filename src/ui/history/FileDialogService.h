#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ui {

// What a file dialog is asked for: the start folder, the name filters ("SEA(*.SEA *.sea)")
// and, for saving, the suffix added to a name typed without one.
struct FileDialogRequest
{
    QString InitialDir;
    QStringList Filters;
    QString DefaultExt; // without the point
};

// The save and open file dialogs of the program. The GUI installs QtFileDialogService;
// tests install ScriptedFileDialogs, so no test waits on a modal dialog.
class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // The chosen name as the dialog returns it; nullopt when the user cancels. A save
    // dialog does not ask about overwriting: the caller asks with its own keyed message.
    virtual std::optional<QString> getSaveFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> getOpenFileName(const FileDialogRequest &request) = 0;
};

// Replaces the service; returns the previous one. Without a service every dialog counts
// as cancelled (and is logged).
std::unique_ptr<FileDialogService> installFileDialogService(
    std::unique_ptr<FileDialogService> service);
FileDialogService *fileDialogService();

std::optional<QString> getSaveFileName(const FileDialogRequest &request);
std::optional<QString> getOpenFileName(const FileDialogRequest &request);

} // namespace ui
