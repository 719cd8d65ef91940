// Time of a whole actuator search as the program runs it (candidate query and judge chain,
// curves read from table Exp, every trace line going to the debug trace window that start-up
// creates) on the product database and on copies scaled 10 and 100 times by
// bench/scale_catalogue.py. Beside each case, in the same run:
//   Floor    one SQLite statement that does candidate steps 1 and 2 (a window function over
//            the narrow columns of the type's rows, then the chosen rows by rowid) and reads
//            the rows as the search reads them: what no search can go below;
//   FullScan one plain "SELECT *" of table Actuator.
// Search/<case>/hidden wires the trace sink as start-up does with the shipped System.ini
// (the debug window stays hidden); Search/<case>/shown as with TESTDATAVISIBLE=0, the window
// open while the search runs.
//
//     ./build/bench/bench_actuator [catalogue directory]
//
// The directory holds VLKData_x1.db, VLKData_x10.db and VLKData_x100.db; by default the one
// the target bench_catalogues writes.
#include "ActuatorSearch.h"
#include "CandidateFloor.h"

#include "ExpCurve.h"
#include "TDM.h"
#include "TraceSink.h"
#include "forms/TFrmDebugInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Case
{
    const char *name;
    quint8 type;
    qint32 use;
    qint32 guide;
    quint8 mounting;
    double a1;
    std::function<void(TInputValue &)> more; // further conditions of the case
};

// The longest chains of types 1 and 4 (pushing without guide runs nine judges, vertical use
// reads the mass curves), and one case of each chain of types 14, 15, 18/19 and 26 to 29,
// each leaving candidates on the sample catalogue.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        {"type1_push_noguide_horizontal", 1, 1, 1, 0, 2500.0, {}},
        {"type1_position_guide_vertical", 1, 0, 0, 3, 1000.0, {}},
        {"type4_push_guide_vertical", 4, 1, 0, 4, 1000.0, {}},
        {"type4_position_noguide_horizontal", 4, 0, 1, 0, 1000.0, {}},
        {"type14_push_horizontal", 14, 1, 0, 0, 1000.0,
         [](TInputValue &in) {
             in.F_in = 20.0;
             in.Lx_in = 10.0;
         }},
        {"type15_position_horizontal", 15, 0, 0, 0, 1000.0, {}},
        {"type19_push_horizontal", 19, 1, 0, 0, 1000.0,
         [](TInputValue &in) { in.Voltage_in = QStringLiteral("AC200V"); }},
        {"type26_noguide_horizontal", 26, 0, 1, 0, 1000.0, {}},
        {"type27_position_horizontal", 27, 0, 0, 0, 1000.0, {}},
        {"type28_position_horizontal", 28, 0, 0, 0, 1000.0, {}},
    };
    return all;
}

TInputValue conditions(const Case &c)
{
    TInputValue in;
    in.TypeID = c.type;
    in.Use_in = c.use;
    in.Guide_in = c.guide;
    in.Ms_in = c.mounting;
    in.Stroke_in = 50.0;
    in.Temperature_in = 20.0;
    in.a1_in = c.a1;
    in.a2_in = 1000.0;
    in.Voltage_in = QStringLiteral("DC24V");
    in.m_in = 1.0;
    in.m_jig_in = 1.0;
    in.V_in = 100.0;
    in.F_in = 50.0;
    in.yadangsudu_in = 10.0;
    in.Time_Ratio_in = 50.0;
    if (c.more)
        c.more(in);
    return in;
}

// The debug trace window as start-up creates and wires it: shown after searches when
// TESTDATAVISIBLE is 0, never shown with the shipped 1.
struct DebugWindow
{
    std::unique_ptr<TFrmDebugInfo> window;

    explicit DebugWindow(bool shown)
    {
        window = std::make_unique<TFrmDebugInfo>();
        FrmDebugInfo = window.get();
        window->listenToTrace(shown);
        if (shown)
            window->show();
    }
    ~DebugWindow()
    {
        window.reset();
        core::setTraceHandler({});
        core::setTraceClearHandler({});
    }
};

void runSearch(benchmark::State &state, TDM *dm, const Case *c, bool shown)
{
    DebugWindow debug(shown);
    actuator::JudgeContext context;
    context.dm = dm;
    // As the program reads its curves.
    context.curveValue = [dm](const TExpressKey &key) { return CalcExpValue(*dm, key); };
    context.showMessage = [](const actuator::StopMessage &) {};
    int candidates = 0;
    for (auto _ : state) {
        actuator::ActuatorSearch search(context);
        search.InputValue = conditions(*c);
        if (!search.Search()) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the search stopped: ") + search.LastMessage.key));
            return;
        }
        candidates = search.QueryData.RecordCount();
    }
    state.counters["candidates"] = candidates;
}

void runFloor(benchmark::State &state, TDM *dm, const Case *c)
{
    const TInputValue in = conditions(*c);
    const QString sql = benchfloor::candidateQuery(in);
    const QVariantList values = benchfloor::candidateValues(in);
    ResultSet rows;
    for (auto _ : state) {
        if (!dm->GetData(sql, values, rows)) {
            state.SkipWithError("the floor query failed");
            return;
        }
    }
    state.counters["rows"] = rows.RecordCount();
}

void runFullScan(benchmark::State &state, TDM *dm)
{
    ResultSet rows;
    for (auto _ : state) {
        if (!dm->GetData(QStringLiteral("SELECT * FROM Actuator"), rows)) {
            state.SkipWithError("the scan failed");
            return;
        }
    }
    state.counters["rows"] = rows.RecordCount();
}

} // namespace

int main(int argc, char **argv)
{
    // The debug window is created as the program creates it; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(KOVA_BENCH_CATALOGUE_DIR));

    std::vector<std::unique_ptr<TDM>> databases;
    for (int scale : {1, 10, 100}) {
        const QString file = dir.filePath(QStringLiteral("VLKData_x%1.db").arg(scale));
        auto dm = std::make_unique<TDM>();
        if (!QFileInfo::exists(file) || !dm->ConnectTo(file)) {
            qCritical("cannot open %s: write it with bench/scale_catalogue.py"
                      " (cmake --build build --target bench_catalogues)",
                      qPrintable(file));
            return 1;
        }
        TDM *raw = dm.get();
        databases.push_back(std::move(dm));
        const QString tag = QStringLiteral("x%1").arg(scale);
        for (const Case &c : cases()) {
            const QString name = QLatin1String(c.name) + QLatin1Char('/') + tag;
            for (bool shown : {false, true}) {
                benchmark::RegisterBenchmark(
                    qPrintable(QStringLiteral("Search/%1/%2").arg(name,
                                                                  shown ? QStringLiteral("shown")
                                                                        : QStringLiteral("hidden"))),
                    runSearch, raw, &c, shown)
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Floor/%1").arg(name)), runFloor,
                                         raw, &c)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("FullScan/%1").arg(tag)),
                                     runFullScan, raw)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
