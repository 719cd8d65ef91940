#pragma once

#include "history/FileDialogService.h"

#include <QList>

namespace ui {

// File dialogs for tests: records every request and answers from a queue (front first;
// cancelled when the queue is empty). Installed for the lifetime of a ScopedFileDialogs.
class ScriptedFileDialogs : public FileDialogService
{
public:
    std::optional<QString> getSaveFileName(const FileDialogRequest &request) override;
    std::optional<QString> getOpenFileName(const FileDialogRequest &request) override;

    QList<FileDialogRequest> requests;
    QList<std::optional<QString>> answers;

private:
    std::optional<QString> next(const FileDialogRequest &request);
};

class ScopedFileDialogs
{
public:
    ScopedFileDialogs();
    ~ScopedFileDialogs();
    ScopedFileDialogs(const ScopedFileDialogs &) = delete;
    ScopedFileDialogs &operator=(const ScopedFileDialogs &) = delete;

    ScriptedFileDialogs *operator->() { return m_dialogs; }

private:
    ScriptedFileDialogs *m_dialogs;
    std::unique_ptr<FileDialogService> m_previous;
};

} // namespace ui
