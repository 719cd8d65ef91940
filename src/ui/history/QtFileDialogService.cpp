#include "history/QtFileDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

namespace {

std::optional<QString> run(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // The caller asks about replacing a file with its own keyed message.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.Filters.isEmpty())
        dialog.setNameFilters(request.Filters);
    if (!request.DefaultExt.isEmpty())
        dialog.setDefaultSuffix(request.DefaultExt);
    // A folder that is gone would leave the dialog in the working folder: start at home.
    dialog.setDirectory(QFileInfo(request.InitialDir).isDir() ? request.InitialDir
                                                              : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

std::optional<QString> QtFileDialogService::getSaveFileName(const FileDialogRequest &request)
{
    return run(request, QFileDialog::AcceptSave);
}

std::optional<QString> QtFileDialogService::getOpenFileName(const FileDialogRequest &request)
{
    return run(request, QFileDialog::AcceptOpen);
}

} // namespace ui
