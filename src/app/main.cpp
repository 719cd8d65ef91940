/*
 * Sets up the common unit, the message service and the file dialog service in that order, then
 * hands over to Startup and returns its exit code. An exception thrown on the way is printed,
 * shown to the user and turned into StartupFailed.
 */
#include "FontWarmUp.h"
#include "GuiMessageService.h"
#include "KovaApplication.h"
#include "MessageService.h"
#include "Startup.h"
#include "SystemIni.h"
#include "history/QtFileDialogService.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    app::startFontConfigurationAhead();
    // Created outside the try block, so the application object still exists when a handler shows
    // its message.
    KovaApplication app(argc, argv);
    try {
        core::startCommonUnit(app::programFolderFrom(QCoreApplication::arguments(),
                                                     QCoreApplication::applicationDirPath()));
        installMessageService(std::make_unique<GuiMessageService>());
        ui::installFileDialogService(std::make_unique<ui::QtFileDialogService>());
        app::Startup startup;
        return startup.run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "KOVA: %s\n", e.what());
        ShowPlainMessage(QStringLiteral("KOVA ended because of an error: ")
                         + QString::fromUtf8(e.what()));
    } catch (...) {
        std::fprintf(stderr, "KOVA: unexpected error\n");
        ShowPlainMessage(QStringLiteral("KOVA ended because of an unexpected error."));
    }
    return app::ExitCode::StartupFailed;
}
