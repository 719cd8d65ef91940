// Time of a whole actuator search (candidate query and judge chain, curves read from table
// Exp) for types 1 and 4 on the product database and on copies scaled 10 and 100 times by
// bench/scale_catalogue.py, against one plain full scan of table Actuator at each size.
//
//     ./build/bench/bench_actuator [catalogue directory]
//
// The directory holds VLKData_x1.db, VLKData_x10.db and VLKData_x100.db; by default the one
// the target bench_catalogues writes.
#include "ActuatorSearch.h"

#include "ExpCurve.h"
#include "TDM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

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
};

// The longest chains of each type: pushing without guide runs nine judges, vertical use
// reads the mass curves.
const Case Cases[] = {
    {"type1_push_noguide_horizontal", 1, 1, 1, 0, 2500.0},
    {"type1_position_guide_vertical", 1, 0, 0, 3, 1000.0},
    {"type4_push_guide_vertical", 4, 1, 0, 4, 1000.0},
    {"type4_position_noguide_horizontal", 4, 0, 1, 0, 1000.0},
};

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
    return in;
}

void runSearch(benchmark::State &state, TDM *dm, Case c)
{
    actuator::JudgeContext context;
    context.dm = dm;
    // As the program reads its curves.
    context.curveValue = [dm](const TExpressKey &key) { return CalcExpValue(*dm, key); };
    context.showMessage = [](const actuator::StopMessage &) {};
    int candidates = 0;
    for (auto _ : state) {
        actuator::ActuatorSearch search(context);
        search.InputValue = conditions(c);
        if (!search.Search()) {
            state.SkipWithError("the search stopped");
            return;
        }
        candidates = search.QueryData.RecordCount();
    }
    state.counters["candidates"] = candidates;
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
    QCoreApplication app(argc, argv);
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
        for (const Case &c : Cases) {
            benchmark::RegisterBenchmark(
                qPrintable(QStringLiteral("Search/%1/%2").arg(QLatin1String(c.name), tag)),
                runSearch, raw, c)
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
