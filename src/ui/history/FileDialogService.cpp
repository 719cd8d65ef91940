/*
 * Holds the one file dialog service of the process and forwards save and open requests to it. With
 * none installed a request gives a logged warning and nullopt, the same answer as a cancel.
 * Installing takes ownership and hands back the former service, so a caller can put it back later.
 */
#include "history/FileDialogService.h"

#include <QtGlobal>

namespace ui {

namespace {

std::unique_ptr<FileDialogService> &serviceRef()
{
    // Created on the first call, so it is ready whatever the order of static initialisation.
    static std::unique_ptr<FileDialogService> service;
    return service;
}

} // namespace

std::unique_ptr<FileDialogService> installFileDialogService(
    std::unique_ptr<FileDialogService> service)
{
    std::unique_ptr<FileDialogService> previous = std::move(serviceRef());
    serviceRef() = std::move(service);
    return previous;
}

FileDialogService *fileDialogService()
{
    return serviceRef().get();
}

std::optional<QString> getSaveFileName(const FileDialogRequest &request)
{
    if (FileDialogService *service = fileDialogService())
        return service->getSaveFileName(request);
    qWarning("no file dialog service: the save dialog counts as cancelled");
    return std::nullopt;
}

std::optional<QString> getOpenFileName(const FileDialogRequest &request)
{
    if (FileDialogService *service = fileDialogService())
        return service->getOpenFileName(request);
    qWarning("no file dialog service: the open dialog counts as cancelled");
    return std::nullopt;
}

} // namespace ui
