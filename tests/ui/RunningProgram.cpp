#include "RunningProgram.h"

#include "Globals.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TestRegistry.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

RunningProgram::RunningProgram() = default;

RunningProgram::~RunningProgram()
{
    stop();
}

bool RunningProgram::start()
{
    messages = std::make_unique<ScopedMessageRecorder>();
    dir = kovatest::buildProgramDir();
    if (dir.isEmpty()) {
        qWarning("RunningProgram: no program folder");
        return false;
    }
    core::startCommonUnit(dir);
    ToolType = 0;
    m_startup = std::make_unique<app::Startup>(app::Startup::Options{[] { return true; }});
    if (const auto failure = m_startup->start()) {
        qWarning("RunningProgram: start-up ended with exit code %d", *failure);
        return false;
    }
    shell = m_startup->mainWindow();
    shell->show();
    return QTest::qWaitForWindowExposed(shell);
}

void RunningProgram::stop()
{
    m_startup.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMainShellDialogs({});
    messages.reset();
    shell = nullptr;
    ToolType = 0;
}
