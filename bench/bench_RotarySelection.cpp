// The rotary table selection driven as a user does it, on the real program
// (bench/DrivenProgram.h): oscillating, basic table (series R001), the conditions typed once,
// then each round times Next on the conditions (the search, the result page filled with its
// motion chart) through to the page updated and painted, then the selection's floor, so both
// meet the same load of the shared machine. The floor is the one indexed statement that
// returns the candidates: the series' rows in search order. Scale N is the catalogue whose
// every rotary row is present N times (the series grows N times; the copies' names end in
// "-C<k>" and follow their originals, so the pick stays the same model).
//
//   Selection/first/x<N>  the conditions the tool opens with: the first row passes.
//   Selection/last/x<N>   a load inertia of 0.03 kg.m2: only the series' largest size holds
//                         it, so the search checks every copy of the four smaller ones first.
// Counters: floor_us (the floor's mean), ratio (the click's time over the floor's),
// candidates (the floor's rows); cpu_us, cpu_floor_us and cpu_ratio the same in the thread's
// CPU time, which a loaded machine does not inflate.
//
//     cmake --build build --target bench_catalogues bench_rotary && ./build/bench/bench_rotary
#include "DrivenProgram.h"
#include "Floor.h"

#include "Globals.h"
#include "RotarySearch.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TFrmRotary.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/PictureButton.h"

namespace {

using benchfloor::Clock;
using benchfloor::secondsSince;
using benchprogram::paintNow;

struct RotaryCase
{
    const char *name;
    const char *inertia; // typed over the default, or null
    const char *model;   // the model the page shows
};

const RotaryCase kCases[] = {
    {"first", nullptr, "RTA10-A"},
    {"last", "0.03", "RTA50-A"},
};

// A new selection of an oscillating basic table, on its condition page.
TFrmRotary *conditionPage(RunningProgram &program)
{
    if (FrmRotary)
        FrmRotary->CloseTool();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchprogram::openTool(program, 1);
    TFrmRotary *form = FrmRotary.data();
    if (!form)
        return nullptr;
    kovatest::click(form->ImageType1);
    kovatest::click(form->BtnSelType1_Next);
    kovatest::click(form->Imgjiben);
    return form->currentPage() == TFrmRotary::PgCondition ? form : nullptr;
}

// The timed part of a round, apart for valgrind --toggle-collect='*nextAndPaint*'.
Q_NEVER_INLINE void nextAndPaint(TFrmRotary &form)
{
    form.BtnNextClick();
    paintNow();
}

// The floor, apart for valgrind --toggle-collect='*floorRead*'.
Q_NEVER_INLINE bool floorRead(TDM &dm, const QString &series, ResultSet &rows)
{
    return rotary::openQuery(dm, rotary::selectionSql(), {series}, rows);
}

void runSelection(benchmark::State &state, int scale, const RotaryCase *c)
{
    RunningProgram *program = benchprogram::programOn(scale);
    if (!program) {
        state.SkipWithError("the program did not start");
        return;
    }
    TFrmRotary *form = conditionPage(*program);
    if (!form) {
        state.SkipWithError("the rotary tool did not open on its conditions");
        return;
    }
    if (c->inertia)
        kovatest::typeInto(form->I.combo, QLatin1String(c->inertia));
    paintNow();
    program->messages->recorder().requests.clear();
    TDM *dm = BaseClass->dataModule();
    const QString series = form->currentSeriesId();
    double click = 0.0;
    double floor = 0.0;
    double clickCpu = 0.0;
    double floorCpu = 0.0;
    ResultSet rows;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = benchfloor::threadSeconds();
        nextAndPaint(*form);
        const double once = secondsSince(start);
        clickCpu += benchfloor::threadSeconds() - cpuStart;
        click += once;
        state.SetIterationTime(once);
        if (form->currentPage() != TFrmRotary::PgResult
            || form->Edtpinfan[1]->text() != QLatin1String(c->model)) {
            state.SkipWithError("the selection did not show its model");
            return;
        }
        const Clock::time_point floorStart = Clock::now();
        const double floorCpuStart = benchfloor::threadSeconds();
        if (!floorRead(*dm, series, rows)) {
            state.SkipWithError("the floor statement failed");
            return;
        }
        floor += secondsSince(floorStart);
        floorCpu += benchfloor::threadSeconds() - floorCpuStart;
        state.PauseTiming();
        form->setPage(TFrmRotary::PgCondition);
        paintNow();
        state.ResumeTiming();
    }
    benchfloor::reportFloor(state, click, floor);
    benchfloor::reportCpuFloor(state, clickCpu, floorCpu);
    state.counters["candidates"] = rows.RecordCount();
    if (!program->messages->recorder().requests.isEmpty())
        state.SkipWithError("a message was shown");
}

} // namespace

int main(int argc, char **argv)
{
    kovatest::registerDeskScreen();
    kovatest::prepareEnvironment(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int scale : {1, 10, 100}) {
        for (const RotaryCase &c : kCases) {
            const QString name = QStringLiteral("Selection/%1/x%2").arg(QLatin1String(c.name))
                                     .arg(scale);
            benchprogram::rounds(
                benchmark::RegisterBenchmark(qPrintable(name), runSelection, scale, &c));
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchprogram::stopProgram();
    benchmark::Shutdown();
    return 0;
}
