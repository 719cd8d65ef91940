#pragma once

// The program's start as main() runs it, to its main window shown, for bench_startup in its
// own process and for its child program (bench_startup_program), which links only what the
// program links.
#include "GuiMessageService.h"
#include "MessageService.h"
#include "Startup.h"
#include "SystemIni.h"
#include "history/QtFileDialogService.h"
#include "mainwindow/TFrmMainShell.h"

#include "WindowShown.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>

namespace benchprogram {

// Starts the program on programFolder (terms of use accepted in an earlier run), shows its
// main window and calls shown with it once it is exposed and painted; then tears the program
// down. False when the window did not show.
inline bool startAndShow(const QString &programFolder,
                         const std::function<void(QWidget &)> &shown)
{
    bool ok = false;
    {
        core::startCommonUnit(programFolder);
        installMessageService(std::make_unique<GuiMessageService>());
        ui::installFileDialogService(std::make_unique<ui::QtFileDialogService>());
        app::Startup startup(app::Startup::Options{[] { return true; }});
        if (!startup.start()) {
            startup.showMainWindow();
            ok = benchwindow::showAndWait(*startup.mainWindow());
            if (ok)
                shown(*startup.mainWindow());
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ok;
}

} // namespace benchprogram
