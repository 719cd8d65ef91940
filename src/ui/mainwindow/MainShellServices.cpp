#include "MainShellServices.h"

#include <QFileDialog>

namespace ui {

namespace {

MainShellDialogs &dialogs()
{
    static MainShellDialogs current;
    return current;
}

HistoryFileService &historyService()
{
    static HistoryFileService current;
    return current;
}

std::optional<QString> chooseWithFileDialog(QWidget *parent, const QString &folder,
                                            const QString &filter)
{
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

bool cannotUnscramble(const QString &fileName)
{
    qWarning("no history reader is installed; %s cannot be read", qPrintable(fileName));
    return false;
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

void setHistoryFileService(HistoryFileService service)
{
    historyService() = std::move(service);
}

HistoryFileService historyFileService()
{
    HistoryFileService service = historyService();
    if (!service.chooseFile)
        service.chooseFile = chooseWithFileDialog;
    if (!service.unscramble)
        service.unscramble = cannotUnscramble;
    return service;
}

} // namespace ui
