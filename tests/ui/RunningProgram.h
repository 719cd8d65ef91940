#pragma once

#include "MessageService.h"

#include <QString>

#include <memory>

namespace app {
class Startup;
}
class TFrmMainShell;

// The real start-up on a fresh temporary program folder, with messages recorded: for tests
// that drive the program from its main window. start() logs why it failed.
class RunningProgram
{
public:
    RunningProgram();
    ~RunningProgram();

    bool start();
    // Frees the main window and whatever the run left waiting for deletion.
    void stop();

    QString dir;                      // the program folder, with a trailing "/"
    TFrmMainShell *shell = nullptr;   // shown and exposed after start()
    std::unique_ptr<ScopedMessageRecorder> messages;

private:
    std::unique_ptr<app::Startup> m_startup;
};
