#pragma once

#include "ProgramServices.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TFrmActuatorReport;
class TFrmDebugInfo;
class TFrmGurippaChange;
class TFrmMainShell;
class TFrmRotaryChange;
class TFrmRotaryReport;
class TFrmSplash;
class TFrmpringdetael;

namespace app {

// How start-up ends when the program does not go on to its message loop.
namespace ExitCode {
enum : int {
    Ok = 0,              // normal end, or the terms were declined
    DatabaseMissing = 2, // the product database could not be opened
    StartupFailed = 3,   // another error during start-up (reported)
};
}

// The program folder: the folder after "--program-folder" on the command line, else the
// executable's folder.
QString programFolderFrom(const QStringList &arguments, const QString &executableFolder);

// Registers the tool forms of this build with the main window.
void registerToolForms();
// Installs the dialogs and services the main window calls (settings, update, history files).
void installMainShellServices();

// The main routine from the common unit's start to the message loop, and the program's
// lasting objects: the data module, the application object, the units manager, the main
// window and the shared forms it makes on first use (choosers, reports, the trace window).
// Destroying it frees them (main window first) and clears their globals.
class Startup
{
public:
    struct Options
    {
        // Shows the terms of use and returns whether the user agreed; the default shows
        // TFrmAgreement modally.
        std::function<bool()> askTerms;
    };

    Startup();
    explicit Startup(Options options);
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Everything before the message loop. nullopt: the program goes on (the main window is
    // ready to be shown); otherwise the exit code to end with. Errors are reported here.
    std::optional<int> start();
    // Shows the main window start() made ready.
    void showMainWindow();
    // start(), then the main window and the message loop.
    int run();

    TFrmMainShell *mainWindow() const { return m_main.get(); }
    // The splash gauge when the splash was freed (100 after a complete start-up).
    int finalGauge() const { return m_finalGauge; }

private:
    std::optional<int> createMainWindow();
    // Reports language texts that could not be read; the exit code when none can.
    std::optional<int> reportLanguageTexts();
    // Lets the shared forms that start-up does not show be made on first use.
    void installFormMakers();
    void removeFormMakers();
    void closeSplash();
    void wireCoreServices();

    Options m_options;
    // Freed last, after every form that uses them.
    ProgramServices m_services;
    std::unique_ptr<TFrmSplash> m_splash;
    std::unique_ptr<TFrmMainShell> m_main;
    std::unique_ptr<TFrmRotaryChange> m_rotaryChange;
    std::unique_ptr<TFrmDebugInfo> m_debugInfo;
    std::unique_ptr<TFrmGurippaChange> m_gurippaChange;
    std::unique_ptr<TFrmpringdetael> m_gripperReport;
    std::unique_ptr<TFrmRotaryReport> m_rotaryReport;
    int m_finalGauge = 0;
};

} // namespace app
