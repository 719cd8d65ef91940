// Time of one model check behind the result page's Calculate button, on the sample catalogue
// the build generates (data/VLKData.db of the program folder) with its real catalogue curves:
// the model's row is read, the type's judge chain computes the allowable values, and the
// load-rate table and the cycle time follow. The figures show what a click costs apart from
// drawing the page. Every trace line goes to the debug trace window as start-up wires it
// with the shipped System.ini (the window hidden). ResultOnly/<case> times the load-rate
// table and the cycle time alone, on the allowables the check left: the measure a check is
// compared with.
#include "ActuatorSearch.h"
#include "CycleTime.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTable.h"

#include "ExpCurve.h"
#include "TDM.h"
#include "TraceSink.h"
#include "forms/TFrmDebugInfo.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Case
{
    const char *name;
    const char *modelNo;
    qint32 id;
    quint8 type;
    qint32 use;
    qint32 guide;
    quint8 mounting;
};

// Pushing without guide runs the longest chain of types 1 and 4; vertical positioning of a
// model whose vertical mass is given as a chart reads a catalogue curve.
const Case Cases[] = {
    {"type1_push_noguide_horizontal", "RUX32R-L16-M0-100", 8, 1, 1, 1, 0},
    {"type1_position_guide_vertical_curve", "RUX40R-L8-M3-100", 12, 1, 0, 0, 3},
    {"type4_push_guide_horizontal", "RUX25S-L6-M1-100", 22, 4, 1, 0, 0},
    {"type4_position_noguide_vertical_curve", "RUX40S-L16-M0-200", 30, 4, 0, 1, 4},
};

TInputValue conditions(const Case &c)
{
    TInputValue in;
    in.TypeID = c.type;
    in.Use_in = c.use;
    in.Guide_in = c.guide;
    in.Ms_in = c.mounting;
    in.Stroke_in = 100.0;
    in.Temperature_in = 20.0;
    in.a1_in = 1000.0;
    in.a2_in = 1000.0;
    in.Voltage_in = QStringLiteral("DC24V");
    in.m_in = 1.0;
    in.m_jig_in = 0.5;
    in.V_in = 100.0;
    in.F_in = 50.0;
    in.yadangsudu_in = 10.0;
    in.Time_Ratio_in = 50.0;
    return in;
}

actuator::CycleTimeInput motion(const TInputValue &in, double restingTime)
{
    actuator::CycleTimeInput m;
    m.Use_in = in.Use_in;
    m.a1 = in.a1_in;
    m.a2 = in.a2_in;
    m.D = in.Stroke_in;
    m.V = in.V_in;
    m.S = in.Stroke_in * 0.8;
    m.vp = in.yadangsudu_in;
    m.R = restingTime;
    return m;
}

// What the result page computes once a check has left its allowables: the load-rate table
// (its number of lines returned) and the cycle time.
int computeResult(const actuator::ActuatorSearch &search,
                  const actuator::LoadRateFormat &format)
{
    const double resting = search.QueryData.AsFloat(QStringLiteral("Resting_time"));
    const actuator::LoadRateTable table =
        actuator::buildLoadRateTable(actuator::loadRateInputOf(search), format);
    const actuator::CycleTimeResult cycle =
        actuator::computeCycleTime(motion(search.InputValue, resting));
    benchmark::DoNotOptimize(table);
    benchmark::DoNotOptimize(cycle);
    return int(table.layout.order.size());
}

// The search of the result page on the model of c, its allowables not yet computed.
void pickModel(actuator::ActuatorSearch &search, const Case &c)
{
    search.InputValue = conditions(c);
    search.ResultModelNo = QLatin1String(c.modelNo);
    search.ResultModelID = c.id;
    search.FirstPass = false;
}

void runModelCheck(benchmark::State &state, TDM *dm, Case c)
{
    actuator::JudgeContext context;
    context.dm = dm;
    context.toolType = 3;
    int curveReads = 0;
    context.curveValue = [dm, &curveReads](const TExpressKey &key) {
        ++curveReads;
        return CalcExpValue(*dm, key);
    };
    context.showMessage = [](const actuator::StopMessage &) {};
    int queries = 0;
    context.queryObserver = [&queries](const QString &) { ++queries; };
    actuator::ActuatorSearch search(context);
    const auto format = actuator::fixedInBaseUnit(2);
    int shownRows = 0;
    for (auto _ : state) {
        pickModel(search, c);
        search.resetAllowables();
        if (!search.OpenModelRow() || !search.RunJudgeChain()) {
            state.SkipWithError(qPrintable(QStringLiteral("the check stopped: ")
                                           + search.LastMessage.key));
            return;
        }
        shownRows = computeResult(search, format);
    }
    state.counters["table_lines"] = shownRows;
    state.counters["queries_per_check"] =
        state.iterations() > 0 ? double(queries) / double(state.iterations()) : 0.0;
    state.counters["curves_per_check"] =
        state.iterations() > 0 ? double(curveReads) / double(state.iterations()) : 0.0;
}

// The load-rate table and the cycle time on the allowables one check leaves.
void runResultOnly(benchmark::State &state, TDM *dm, Case c)
{
    actuator::JudgeContext context;
    context.dm = dm;
    context.toolType = 3;
    context.curveValue = [dm](const TExpressKey &key) { return CalcExpValue(*dm, key); };
    context.showMessage = [](const actuator::StopMessage &) {};
    actuator::ActuatorSearch search(context);
    pickModel(search, c);
    if (!search.OpenModelRow() || !search.RunJudgeChain()) {
        state.SkipWithError("the check stopped");
        return;
    }
    const auto format = actuator::fixedInBaseUnit(2);
    for (auto _ : state)
        computeResult(search, format);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The debug trace window as start-up creates and wires it with the shipped System.ini
    // (TESTDATAVISIBLE=1: never shown).
    auto debugWindow = std::make_unique<TFrmDebugInfo>();
    FrmDebugInfo = debugWindow.get();
    debugWindow->listenToTrace(false);

    const QString file = QStringLiteral(KOVA_GENERATED_PROGRAM_DIR "/data/VLKData.db");
    if (!QFileInfo::exists(file)) {
        qCritical("no sample catalogue at %s; build the program folder first", qPrintable(file));
        return 1;
    }
    TDM dm;
    if (!dm.ConnectTo(file)) {
        qCritical("cannot open %s", qPrintable(file));
        return 1;
    }
    for (const Case &c : Cases) {
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("ModelCheck/%1")
                                                    .arg(QLatin1String(c.name))),
                                     runModelCheck, &dm, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("ResultOnly/%1")
                                                    .arg(QLatin1String(c.name))),
                                     runResultOnly, &dm, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    debugWindow.reset();
    core::setTraceHandler({});
    core::setTraceClearHandler({});
    return 0;
}
