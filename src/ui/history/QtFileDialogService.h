#pragma once

#include "history/FileDialogService.h"

namespace ui {

// The file dialogs on screen (QFileDialog), modal over the active window.
class QtFileDialogService : public FileDialogService
{
public:
    std::optional<QString> getSaveFileName(const FileDialogRequest &request) override;
    std::optional<QString> getOpenFileName(const FileDialogRequest &request) override;
};

} // namespace ui
