/*
 * Save and open requests share one list and one answer queue, so answers must be queued in the
 * order the dialogs are asked for, whichever kind each one is.
 */
#include "history/ScriptedFileDialogs.h"

namespace ui {

std::optional<QString> ScriptedFileDialogs::getSaveFileName(const FileDialogRequest &request)
{
    return next(request);
}

std::optional<QString> ScriptedFileDialogs::getOpenFileName(const FileDialogRequest &request)
{
    return next(request);
}

std::optional<QString> ScriptedFileDialogs::next(const FileDialogRequest &request)
{
    requests << request;
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

ScopedFileDialogs::ScopedFileDialogs()
{
    auto dialogs = std::make_unique<ScriptedFileDialogs>();
    // Taken before the move below, which leaves the local pointer empty.
    m_dialogs = dialogs.get();
    m_previous = installFileDialogService(std::move(dialogs));
}

ScopedFileDialogs::~ScopedFileDialogs()
{
    installFileDialogService(std::move(m_previous));
}

} // namespace ui
