// Time from the program's start to its main window on the screen, beside a bare Qt Widgets
// window of the same size showing a line of text, shown the same way, in the same run. The
// program's path is main()'s: the common unit on a fresh program folder made from the build's
// (as an installed program has it: database, language files, pictures, fonts, help), the message and file-dialog services, then
// app::Startup to the shown main window, as on every start after the first: the terms of use
// were accepted in an earlier run (DisplayAgree=0). "Shown" is exposed and painted once.
//
// Process/...: whole processes, from starting the executable to the line it writes when its
// window is shown; what a user waits for. Process/Startup runs the program's start as main()
// does in a program linked as the program is (bench_startup_program), Process/BareWindow a
// bare Qt Widgets program (bench_startup_bare); Process/Startup's counters give the bare
// program's time of the same iterations and the ratio. InProcess/...: the same two paths in
// this process, after the application object exists: what start-up itself adds, for
// profiling. The program is torn down after each start, outside the timed part.
//
// Both run on an offscreen screen as large as a desk's (1280 x 1024, as the GUI tests have it),
// so the main window gets its design size as on a desk. Qt's default offscreen screen is
// 800 pixels wide: there the window is narrowed and shows scroll bars, whose painting starts
// Qt's painting threads, which no desk start shows.
#include "IniFile.h"
#include "KovaApplication.h"
#include "ProgramStart.h"

#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "WindowShown.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The program folder the starts use; the parent makes it and hands it to its children.
QString programFolder;

using benchwindow::showAndWait;

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double secondsSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The size the program's main window takes on this screen.
QSize mainWindowSize = QSize(1024, 738);

// One bare window of the main window's size, shown; its time in seconds (negative: failed).
double showBareWindow()
{
    const auto begin = std::chrono::steady_clock::now();
    double seconds = -1;
    {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral(KOVA_BARE_WINDOW_TEXT)));
        window.resize(mainWindowSize);
        if (showAndWait(window))
            seconds = secondsSince(begin);
    }
    flushDeletes();
    return seconds;
}

// One start of the program as main() runs it, to the main window shown; its time in seconds
// (negative: failed). The program is torn down after the clock stops.
double startProgram()
{
    const auto begin = std::chrono::steady_clock::now();
    double seconds = -1;
    benchprogram::startAndShow(programFolder, [&](QWidget &window) {
        seconds = secondsSince(begin);
        mainWindowSize = window.size();
    });
    return seconds;
}

// Times program in each iteration and window beside it; both averages and their ratio are
// reported.
void timeBeside(benchmark::State &state, double (*program)(), double (*window)())
{
    double kova = 0;
    double bare = 0;
    for (auto _ : state) {
        const double programSeconds = program();
        const double windowSeconds = window();
        if (programSeconds < 0 || windowSeconds < 0) {
            state.SkipWithError("a window was not shown");
            return;
        }
        state.SetIterationTime(programSeconds);
        kova += programSeconds;
        bare += windowSeconds;
    }
    const double n = double(state.iterations());
    state.counters["kova_ms"] = 1000.0 * kova / n;
    state.counters["bare_ms"] = 1000.0 * bare / n;
    state.counters["ratio"] = bare > 0 ? kova / bare : 0;
}

void BM_InProcessStartup(benchmark::State &state)
{
    timeBeside(state, startProgram, showBareWindow);
}

void BM_InProcessBareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const double window = showBareWindow();
        if (window < 0) {
            state.SkipWithError("the window was not shown");
            return;
        }
        state.SetIterationTime(window);
    }
}

// Runs program until it writes "shown"; the time to that line in seconds (negative: failed).
// The process ends after the clock stops.
double runUntilShown(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto begin = std::chrono::steady_clock::now();
    process.start(program, arguments);
    double seconds = -1;
    QByteArray out;
    while (process.waitForReadyRead(10000)) {
        out += process.readAllStandardOutput();
        if (out.contains("shown")) {
            seconds = secondsSince(begin);
            break;
        }
    }
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return -1;
    return seconds;
}

double runKovaProcess()
{
    return runUntilShown(QStringLiteral(KOVA_STARTUP_PROGRAM), {programFolder});
}

double runBareProcess()
{
    return runUntilShown(QStringLiteral(KOVA_BARE_WINDOW_PROGRAM),
                         {QString::number(mainWindowSize.width()),
                          QString::number(mainWindowSize.height())});
}

void BM_ProcessStartup(benchmark::State &state)
{
    timeBeside(state, runKovaProcess, runBareProcess);
}

void BM_ProcessBareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const double window = runBareProcess();
        if (window < 0) {
            state.SkipWithError("the bare program did not show its window");
            return;
        }
        state.SetIterationTime(window);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The children inherit the screen.
    kovatest::registerDeskScreen();
    kovatest::prepareEnvironment(true);
    KovaApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    programFolder = kovatest::buildProgramDir();
    if (!programFolder.isEmpty()
        && !core::IniFile(programFolder + QStringLiteral("System.ini"))
                .writeString(QStringLiteral("System"), QStringLiteral("DisplayAgree"),
                             QStringLiteral("0"))) {
        programFolder.clear();
    }
    if (programFolder.isEmpty()) {
        qCritical("no program folder could be made from %s; build it first",
                  qPrintable(kovatest::generatedProgramDir()));
        return 1;
    }
    // The first window of a process loads fonts and styles for both: not what InProcess
    // compares. This start also gives the main window's size on this screen.
    if (startProgram() < 0 || showBareWindow() < 0) {
        qCritical("the program did not start on %s", qPrintable(programFolder));
        return 1;
    }
    benchmark::RegisterBenchmark("Process/Startup", BM_ProcessStartup)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("Process/BareWindow", BM_ProcessBareWindow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("InProcess/Startup", BM_InProcessStartup)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("InProcess/BareWindow", BM_InProcessBareWindow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
