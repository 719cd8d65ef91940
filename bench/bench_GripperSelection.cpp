// The gripper selection driven as a user does it, on the real program (bench/DrivenProgram.h):
// the conditions typed once, then each round times the two clicks the user waits on, Next on
// the conditions (the judges) and Next on the external loads (the loads, the pick and the
// result page), each through to the page updated and painted; then the selection's floor,
// so both meet the same load of the shared machine. The floor is the one indexed statement
// that returns the candidates: the rows of the series long enough for the stroke. Scale N is
// the catalogue whose every gripper row is present N times (the series grows N times; the
// copies' model numbers end in "-C<k>", so the pick stays the same model).
//
//   Selection/friction/x<N>  RUVM, friction grip, positioning, 0.2 kg at L 10 and H 5,
//                            stroke 10, Fv 50 N: every judge walks its rows.
//   Selection/pushing/x<N>   the same with a direct grip of 30 N, pushing at 10 mm/s.
// Counters: floor_us (the floor's mean), ratio (the clicks' time over the floor's), first_us
// and second_us (the mean of each click), candidates (the floor's rows); cpu_us, cpu_floor_us
// and cpu_ratio the same in the thread's CPU time, which a loaded machine does not inflate.
//
//     cmake --build build --target bench_catalogues bench_gripper && ./build/bench/bench_gripper
#include "DrivenProgram.h"
#include "Floor.h"

#include "Globals.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TFrmGurippaSelect.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using benchfloor::Clock;
using benchfloor::secondsSince;
using benchprogram::paintNow;

const QString kSeries = QStringLiteral("RUVM");
const QString kModel = QStringLiteral("RUVM16-10L");
constexpr double kStroke = 10;

// The condition page filled for the grip mode, and the vertical load on the load page.
void fillConditions(TFrmGurippaSelect &form, bool pushing)
{
    auto &c = *form.cond;
    c.CBSeries->setCurrentIndex(c.CBSeries->findText(kSeries));
    emit c.CBSeries->activated(c.CBSeries->currentIndex());
    (pushing ? c.RBGrasp : c.RBFriction)->click();
    (pushing ? c.Rbyadang : c.RbWeiZhi)->click();
    const std::pair<QComboBox *, const char *> inputs[] = {
        {c.CBStroke, "10"}, {c.CBMass, "0.2"}, {c.CBFriction, "0.1"}, {c.CBGrasp, "30"},
        {c.CBGraspPoint, "10"}, {c.CBOverhang, "5"}, {c.CByadangsudu, "10"}};
    for (auto [combo, text] : inputs) {
        if (combo->isEnabled())
            kovatest::typeInto(combo, QLatin1String(text));
    }
    auto &l = *form.loads;
    if (!l.KBVertical_Load->isChecked())
        l.KBVertical_Load->click();
    kovatest::typeInto(l.RetFv, QStringLiteral("50"));
}

// Result page to condition page, as the user returns between two selections.
void backToConditions(TFrmGurippaSelect &form)
{
    form.SkbReturn3Click();
    form.SkbBack2Click();
    paintNow();
}

// The timed parts of a round, apart for valgrind --toggle-collect='*AndPaint*'.
Q_NEVER_INLINE void judgeAndPaint(TFrmGurippaSelect &form)
{
    form.SkbNextClick();
    paintNow();
}

Q_NEVER_INLINE void pickAndPaint(TFrmGurippaSelect &form)
{
    form.SkbNext2Click();
    paintNow();
}

// The floor, apart for valgrind --toggle-collect='*floorRead*'.
Q_NEVER_INLINE bool floorRead(TDM &dm, ResultSet &rows)
{
    return dm.GetData(QStringLiteral("Select * From Gurippa Where SERIES_ID = ? And STR_ALL >= ?"),
                      {kSeries, kStroke}, rows);
}

void runSelection(benchmark::State &state, int scale, bool pushing)
{
    bool started = false;
    RunningProgram *program = benchprogram::programOn(scale, &started);
    if (!program) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (!FrmGurippaSelect)
        benchprogram::openTool(*program, 2);
    TFrmGurippaSelect *form = FrmGurippaSelect.data();
    if (!form || form->currentPage() != TFrmGurippaSelect::PgCondition) {
        state.SkipWithError("the gripper tool did not open on its conditions");
        return;
    }
    fillConditions(*form, pushing);
    paintNow();
    program->messages->recorder().requests.clear();
    TDM *dm = BaseClass->dataModule();
    double click = 0.0;
    double first = 0.0;
    double floor = 0.0;
    double clickCpu = 0.0;
    double floorCpu = 0.0;
    ResultSet rows;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = benchfloor::threadSeconds();
        judgeAndPaint(*form);
        const double judged = secondsSince(start);
        pickAndPaint(*form);
        const double once = secondsSince(start);
        clickCpu += benchfloor::threadSeconds() - cpuStart;
        click += once;
        first += judged;
        state.SetIterationTime(once);
        if (form->currentPage() != TFrmGurippaSelect::PgSelecteResult
            || form->result->Edtpinfan2->text() != kModel
            || BaseClass->GurippaCodition.Fv != 50) {
            state.SkipWithError("the selection did not show its model");
            return;
        }
        const Clock::time_point floorStart = Clock::now();
        const double floorCpuStart = benchfloor::threadSeconds();
        if (!floorRead(*dm, rows)) {
            state.SkipWithError("the floor statement failed");
            return;
        }
        floor += secondsSince(floorStart);
        floorCpu += benchfloor::threadSeconds() - floorCpuStart;
        state.PauseTiming();
        backToConditions(*form);
        state.ResumeTiming();
    }
    benchfloor::reportFloor(state, click, floor);
    benchfloor::reportCpuFloor(state, clickCpu, floorCpu);
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["first_us"] = first / n * 1e6;
    state.counters["second_us"] = (click - first) / n * 1e6;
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
        for (bool pushing : {false, true}) {
            const QString name = QStringLiteral("Selection/%1/x%2")
                                     .arg(pushing ? QStringLiteral("pushing")
                                                  : QStringLiteral("friction"))
                                     .arg(scale);
            benchprogram::rounds(
                benchmark::RegisterBenchmark(qPrintable(name), runSelection, scale, pushing));
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchprogram::stopProgram();
    benchmark::Shutdown();
    return 0;
}
