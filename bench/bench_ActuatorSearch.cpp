// Time of a whole actuator search (candidate query and judge chain) for types 1 and 4 on
// the sample catalogue and on copies scaled 10 and 100 times, against one plain full scan
// of table Actuator at each size.
#include "ActuatorCatalogue.h"
#include "ActuatorSearch.h"

#include "MessageService.h"
#include "TDM.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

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
    context.curveValue = [](const TExpressKey &key) {
        return TExpressResult{20.0 - 0.01 * key.X, 0};
    };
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

    QTemporaryDir dir;
    std::map<QString, std::unique_ptr<TDM>> databases;
    for (bool indexed : {true, false}) {
        for (int scale : {1, 10, 100}) {
            const QString tag = QStringLiteral("x%1%2").arg(scale).arg(indexed ? "" : "_noindex");
            const QString file = dir.filePath(tag + QStringLiteral(".db"));
            QString error;
            if (!ActuatorCatalogue::build(
                    file, QStringLiteral(KOVA_SOURCE_DIR "/data/catalogue/40_actuator_1_4.sql"),
                    scale, indexed, &error)) {
                qCritical("cannot build the %s catalogue: %s", qPrintable(tag), qPrintable(error));
                return 1;
            }
            auto dm = std::make_unique<TDM>();
            if (!dm->ConnectTo(file))
                return 1;
            TDM *raw = dm.get();
            databases[tag] = std::move(dm);
            // Without the index only the longest chain, to show what the index buys.
            for (const Case &c : Cases) {
                if (!indexed && &c != &Cases[0])
                    continue;
                benchmark::RegisterBenchmark(
                    qPrintable(QStringLiteral("Search/%1/%2").arg(QLatin1String(c.name), tag)),
                    runSearch, raw, c)
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("FullScan/%1").arg(tag)),
                                         runFullScan, raw)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
