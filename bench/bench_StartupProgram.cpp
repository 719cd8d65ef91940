// The child of bench_startup's Process/Startup: the program's start as main() runs it on the
// program folder given (bench_startup_program FOLDER), linked as the program is linked, so it
// loads the program's libraries and no others. Writes "shown" when the main window is exposed
// and painted, then tears the program down and ends.
#include "FontWarmUp.h"
#include "KovaApplication.h"
#include "ProgramStart.h"

#include <cstdio>

int main(int argc, char **argv)
{
    // bench_startup hands down its offscreen screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2)
        return 2;
    app::startFontConfigurationAhead();
    KovaApplication app(argc, argv);
    const bool shown = benchprogram::startAndShow(QString::fromLocal8Bit(argv[1]), [](QWidget &) {
        std::puts("shown");
        std::fflush(stdout);
    });
    return shown ? 0 : 1;
}
