// The clicks a user waits on, driven on the real program: start-up runs as the program runs it
// (a fresh program folder from the build, messages recorded), the form is driven to its page,
// and each round times the click's handler through to the page updated and painted, then the
// click's floor, so both meet the same load of the shared machine. Counters: floor_us (the
// floor's mean), ratio (the click's time over the floor's).
//
//   Calculate/result_page  Calculate on the actuator result page (calculation mode, type 1)
//                          after a change of the speed, as a user can press it; floor: the
//                          model check's judges, the load-rate table and the cycle time;
//                          paint floor (paint_floor_us, paint_ratio): a bare form of plain
//                          widgets in the page's places given the page's texts and painted.
//   Next/x<N>              Next on the condition page (selection mode, type 1): the search,
//                          the candidate page filled and shown; floor: one indexed statement
//                          that returns the candidates, on the catalogue scaled N times
//                          (bench/scale_catalogue.py; needs the target bench_catalogues).
// KOVA_BENCH_ITERATIONS fixes the number of rounds (for valgrind --tool=callgrind).
//
// Offscreen (QT_QPA_PLATFORM=offscreen, a 1280x1024 screen): painting goes into the backing
// store in memory; a real display adds the copy to the screen and the compositor's frame.
//
//     ./build/bench/bench_clicks
#include "ActuatorSearch.h"
#include "BareCopy.h"
#include "CandidateFloor.h"
#include "CycleTime.h"
#include "DrivenProgram.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTable.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"

#include "CandidatePage.h"
#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "ExpCurve.h"
#include "Floor.h"
#include "Globals.h"
#include "RunningProgram.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TestEnvironment.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "UserInput.h"
#include "mainwindow/TFrmMainShell.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QToolButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using actuator::forms::ConditionInput;
using benchfloor::Clock;
using benchfloor::secondsSince;
using benchprogram::paintNow;
using benchprogram::rounds;

RunningProgram *program = nullptr;
TFrmActuator *checkedForm = nullptr;   // the result page of a check, made once per start
TFrmActuator *selectionForm = nullptr; // the condition page of a selection, the same

TFrmActuator *resultPageOfACheck();
TFrmActuator *conditionPageOfASelection();

// The program started on the catalogue scaled scale times, once for all rounds on it; the
// forms of a program that made way for another went with it.
bool startOn(int scale)
{
    bool started = false;
    program = benchprogram::programOn(scale, &started);
    if (started || !program)
        checkedForm = selectionForm = nullptr;
    return program != nullptr;
}

// Calculation mode, type 1, stroke 100, the model RUX32R-L16-M0-100: the result page.
TFrmActuator *resultPageOfACheck()
{
    TFrmActuator *form = program->openActuatorTypeOne(3);
    if (!form)
        return nullptr;
    actuator::forms::ConditionPage &input = *form->inputPage;
    kovatest::typeCondition(input.combo(ConditionInput::Stroke), QStringLiteral("100"));
    kovatest::typeCondition(input.combo(ConditionInput::Temperature), QStringLiteral("25"));
    RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
    kovatest::click(input.BtnInputValue_Next);
    return form->currentPage() == int(TFrmActuator::SelResult) ? form : nullptr;
}

actuator::CycleTimeInput motionOf(const TInputValue &in, double restingTime)
{
    actuator::CycleTimeInput m;
    m.Use_in = in.Use_in;
    m.a1 = in.a1_in;
    m.a2 = in.a2_in;
    m.D = in.Stroke_in;
    m.V = in.V_in;
    m.S = in.Stroke_in;
    m.R = restingTime;
    return m;
}

// The result page's own widget: the page of the form's stack that holds Calculate.
QWidget *resultPageWidget(TFrmActuator *form)
{
    QWidget *w = form->resultPage->inputs->SBCalculate;
    while (w && !qobject_cast<QStackedWidget *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// Calculate on the result page after a value change, as a user can press it: a check leaves
// Calculate disabled until a value of the page changes. Each round changes the speed of the
// page's calculator between two values (untimed; the page empties its result), then times
// Calculate to the page painted. Beside it, in the same rounds: its computation (the model
// check's judges, the load-rate table and the cycle time for the same values; counters
// floor_us and ratio), and the paint floor: a bare form of plain widgets in the page's
// places given the texts, cells and chart points the page shows after the click, and painted
// (counters paint_floor_us and paint_ratio).
void runCalculate(benchmark::State &state)
{
    if (!startOn(1)) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (!checkedForm)
        checkedForm = resultPageOfACheck();
    TFrmActuator *form = checkedForm;
    QWidget *page = form ? resultPageWidget(form) : nullptr;
    if (!page) {
        state.SkipWithError("the result page did not open");
        return;
    }
    paintNow();
    ResultInputsPanel &inputs = *form->resultPage->inputs;
    TDM *dm = BaseClass->dataModule();
    actuator::JudgeContext context;
    context.dm = dm;
    context.toolType = 3;
    context.curveValue = [dm](const TExpressKey &key) { return CalcExpValue(*dm, key); };
    context.showMessage = [](const actuator::StopMessage &) {};
    actuator::ActuatorSearch search(context);
    search.ResultModelNo = QStringLiteral("RUX32R-L16-M0-100");
    search.ResultModelID = 8;
    const auto format = actuator::fixedInBaseUnit(2);
    benchprogram::BareCopy bare(page);
    paintNow();
    // The speed of the check and a lower one, in the page's unit, in turn.
    const QString speeds[] = {inputs.CBV_ResultIn->currentText(),
                              QString::number(inputs.SBV_ResultIn->CurNum * 0.8, 'g', 6)};
    double click = 0.0;
    double floor = 0.0;
    double paintFloor = 0.0;
    int round = 0;
    for (auto _ : state) {
        kovatest::typeCondition(inputs.CBV_ResultIn, speeds[++round % 2]);
        paintNow();
        if (!inputs.SBCalculate->isEnabled()) {
            state.SkipWithError("the value change left Calculate disabled");
            return;
        }
        Clock::time_point start = Clock::now();
        form->SBCalculateClick();
        paintNow();
        const double once = secondsSince(start);
        click += once;
        state.SetIterationTime(once);
        if (inputs.SBCalculate->isEnabled()) {
            state.SkipWithError("Calculate did not check the model");
            return;
        }

        start = Clock::now();
        search.InputValue = form->InputValue();
        if (!search.OpenModelRow() || !search.RunJudgeChain()) {
            state.SkipWithError("the floor's check stopped");
            return;
        }
        const double resting = search.QueryData.AsFloat(QStringLiteral("Resting_time"));
        const actuator::LoadRateTable table =
            actuator::buildLoadRateTable(actuator::loadRateInputOf(search), format);
        const actuator::CycleTimeResult cycle =
            actuator::computeCycleTime(motionOf(search.InputValue, resting));
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(cycle);
        floor += secondsSince(start);

        bare.take();
        start = Clock::now();
        bare.show();
        paintNow();
        paintFloor += secondsSince(start);
    }
    benchfloor::reportFloor(state, click, floor);
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["paint_floor_us"] = paintFloor / n * 1e6;
    state.counters["paint_ratio"] = paintFloor > 0.0 ? click / paintFloor : 0.0;
    state.counters["bare_widgets"] = bare.widgets();
    if (!program->messages->recorder().requests.isEmpty())
        state.SkipWithError("a message was shown");
}

// Selection mode, type 1, stroke 100, mass 2 kg, speed 200 mm/s: the condition page.
TFrmActuator *conditionPageOfASelection()
{
    TFrmActuator *form = program->openActuatorTypeOne(0);
    if (!form)
        return nullptr;
    actuator::forms::ConditionPage &input = *form->inputPage;
    kovatest::typeCondition(input.combo(ConditionInput::Stroke), QStringLiteral("100"));
    kovatest::typeCondition(input.combo(ConditionInput::M), QStringLiteral("2"));
    kovatest::typeCondition(input.combo(ConditionInput::V), QStringLiteral("200"));
    return form->currentPage() == int(TFrmActuator::InputValuePage) ? form : nullptr;
}

// The timed parts of a Next round, apart so that a profile can collect each alone
// (valgrind --tool=callgrind --toggle-collect='*nextClickPainted*' or '*nextFloor*').
[[gnu::noinline]] void nextClickPainted(TFrmActuator *form)
{
    form->BtnInputValue_NextClick();
    paintNow();
}

[[gnu::noinline]] bool nextFloor(TDM *dm, const TInputValue &in, ResultSet &rows)
{
    return dm->GetData(benchfloor::candidateQuery(in), benchfloor::candidateValues(in), rows);
}

void runNext(benchmark::State &state, int scale)
{
    if (!startOn(scale)) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (checkedForm) {
        checkedForm->cancelClick();
        paintNow();
        checkedForm = nullptr;
    }
    if (!selectionForm)
        selectionForm = conditionPageOfASelection();
    TFrmActuator *form = selectionForm;
    if (!form) {
        state.SkipWithError("the condition page did not open");
        return;
    }
    TDM *dm = BaseClass->dataModule();
    double click = 0.0;
    double floor = 0.0;
    ResultSet rows;
    int listed = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        nextClickPainted(form);
        const double once = secondsSince(start);
        click += once;
        state.SetIterationTime(once);
        if (form->currentPage() != int(TFrmActuator::SelActuator)) {
            state.SkipWithError("Next did not show the candidates");
            return;
        }
        listed = form->search().QueryData.RecordCount();
        start = Clock::now();
        const TInputValue &in = form->InputValue();
        if (!nextFloor(dm, in, rows)) {
            state.SkipWithError("the floor statement failed");
            return;
        }
        floor += secondsSince(start);
        // Back to the condition page, so that each Next shows the candidate page anew.
        state.PauseTiming();
        kovatest::click(form->candidatePage->BtnSelActuator_Return);
        paintNow();
        if (form->currentPage() != int(TFrmActuator::InputValuePage)) {
            state.SkipWithError("Return did not show the conditions");
            return;
        }
        state.ResumeTiming();
    }
    benchfloor::reportFloor(state, click, floor);
    state.counters["candidates"] = rows.RecordCount();
    state.counters["listed"] = listed;
}

} // namespace

int main(int argc, char **argv)
{
    kovatest::registerDeskScreen();
    kovatest::prepareEnvironment(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    rounds(benchmark::RegisterBenchmark("Calculate/result_page", runCalculate));
    for (int scale : {1, 10, 100})
        rounds(benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Next/x%1").arg(scale)),
                                            runNext, scale));
    benchmark::RunSpecifiedBenchmarks();
    benchprogram::stopProgram();
    benchmark::Shutdown();
    return 0;
}
