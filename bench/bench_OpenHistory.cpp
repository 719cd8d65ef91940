// Opening a saved selection as a user does: the program started as start-up runs it (a fresh
// program folder from the build, messages recorded), an actuator selection saved once from its
// result page, then each round opens that file through the main window's history button
// handler, the file dialog answering at once, to the result page shown and painted; between
// rounds the result page is closed with Cancel.
//   OpenHistory/after_another_file  the tool form of the previous round is there
//   OpenHistory/no_tool_form        none is (after start-up or another tool): it is built
//   OpenHistory/by_hand             the same selection made by the engineer's clicks instead:
//                                   New, the group and type pages, Next (the search and its
//                                   listing), the last candidate, Next. What the open does
//                                   beyond these clicks is the open's own cost.
// each on the catalogue as shipped (x1) and scaled 100 times (x100; bench/scale_catalogue.py,
// target bench_catalogues): the grid of the saved candidates grows with it.
// The goal is absolute (40 ms): there is no floor.
//
// KOVA_BENCH_ITERATIONS fixes the number of rounds (for valgrind --tool=callgrind; see openTimed).
//
// Offscreen (QT_QPA_PLATFORM=offscreen, a 1280x1024 screen): painting goes into the backing
// store in memory; a real display adds the copy to the screen and the compositor's frame.
//
//     ./build/bench/bench_open_history
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "Floor.h"
#include "ResultPage.h"
#include "RunningProgram.h"
#include "TFrmActuator.h"
#include "TestEnvironment.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/TFrmMainShell.h"
#include "skin/TSkinButton.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using benchfloor::Clock;
using benchfloor::secondsSince;

// The page updated and painted, and what the click left for deletion freed: the posted
// layouts run, then the update request paints what changed, as the next frame would.
void paintNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
}

// Selection mode, type 1 with the defaults, clicked through to the last candidate's result
// page; the form, or nullptr when a page did not open.
TFrmActuator *clickToLastCandidate(RunningProgram &program)
{
    TFrmActuator *form = program.openActuatorTypeOne(0);
    if (!form)
        return nullptr;
    kovatest::click(form->inputPage->BtnInputValue_Next);
    if (form->currentPage() != int(TFrmActuator::SelActuator))
        return nullptr;
    StringGrid *grid = form->candidatePage->SGSeries;
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    kovatest::click(form->candidatePage->BtnSelActuator_Next);
    return form->currentPage() == int(TFrmActuator::SelResult) ? form : nullptr;
}

// That selection's result page saved to path and the tool closed with Cancel. False when a
// page did not open or the file was not written.
bool saveSelection(RunningProgram &program, ui::ScopedFileDialogs &dialogs, const QString &path)
{
    TFrmActuator *form = clickToLastCandidate(program);
    if (!form)
        return false;
    dialogs->answers << path;
    kovatest::click(form->resultPage->SkbSave);
    kovatest::click(form->resultPage->SkbCancel);
    paintNow();
    return QFile::exists(path);
}

// The timed part of a round, a function of its own so that a profile can collect only it
// (valgrind --tool=callgrind --toggle-collect='*openTimed*', or '*byHandTimed*').
Q_NEVER_INLINE double openTimed(RunningProgram &program)
{
    const Clock::time_point start = Clock::now();
    program.shell->skbHistoryClick();
    paintNow();
    return secondsSince(start);
}

// The selection saveSelection makes, clicked through again to its result page painted.
// False when a page did not open.
Q_NEVER_INLINE bool byHandTimed(RunningProgram &program)
{
    const bool shown = clickToLastCandidate(program) != nullptr;
    paintNow();
    return shown;
}

enum class Round { AfterAnotherFile, NoToolForm, ByHand };

// After another file the tool form the previous round closed with Cancel is there, hidden
// (the engineer opens one file after another), and is freed for the form built for the file;
// with no tool form the round starts as after start-up or another tool; by hand the previous
// round's form is there as after another file, and the clicks make the selection anew.
void runOpenHistory(benchmark::State &state, Round round, int scale)
{
    RunningProgram program;
    program.catalogue = QStringLiteral(KOVA_BENCH_CATALOGUE_DIR "/VLKData_x%1.db").arg(scale);
    if (!QFileInfo::exists(program.catalogue)) {
        state.SkipWithError("no scaled catalogue: build the target bench_catalogues");
        return;
    }
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lift.SEA"));
    ui::ScopedFileDialogs dialogs;
    if (!saveSelection(program, dialogs, path)) {
        state.SkipWithError("the selection was not saved");
        return;
    }
    program.messages->recorder().requests.clear();
    for (auto _ : state) {
        if (round == Round::NoToolForm) {
            program.shell->CloseToolForms();
            paintNow();
        }
        if (round == Round::ByHand) {
            const Clock::time_point start = Clock::now();
            const bool shown = byHandTimed(program);
            state.SetIterationTime(secondsSince(start));
            if (!shown) {
                state.SkipWithError("the clicks did not reach the result page");
                return;
            }
        } else {
            dialogs->answers << path;
            state.SetIterationTime(openTimed(program));
            if (!FrmActuator || FrmActuator->currentPage() != int(TFrmActuator::SelResult)) {
                state.SkipWithError("the file did not open on its result page");
                return;
            }
        }
        FrmActuator->cancelClick();
        paintNow();
    }
    if (!program.messages->recorder().requests.isEmpty())
        state.SkipWithError("a message was shown");
}

} // namespace

int main(int argc, char **argv)
{
    kovatest::registerDeskScreen();
    kovatest::prepareEnvironment(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int fixed = qEnvironmentVariableIntValue("KOVA_BENCH_ITERATIONS");
    for (const int scale : {1, 100}) {
        for (const Round round : {Round::AfterAnotherFile, Round::NoToolForm, Round::ByHand}) {
            const QLatin1String roundName = round == Round::AfterAnotherFile
                                                ? QLatin1String("after_another_file")
                                            : round == Round::NoToolForm
                                                ? QLatin1String("no_tool_form")
                                                : QLatin1String("by_hand");
            const QString name = QStringLiteral("OpenHistory/%1/x%2").arg(roundName).arg(scale);
            auto *bench = benchmark::RegisterBenchmark(qPrintable(name), runOpenHistory, round,
                                                       scale);
            bench->UseManualTime()->Unit(benchmark::kMillisecond);
            if (fixed > 0)
                bench->Iterations(fixed);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
