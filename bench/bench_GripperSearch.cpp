// Timings of one gripper selection (every judge, the external loads and the pick) on the
// product database and on copies whose table Gurippa holds every row 10 and 100 times, beside
// its floor in the same rounds: the one statement that returns the series' rows of the stroke
// (what the selection must read at least). Counters: floor_us, the floor's mean time, and
// ratio, the selection's time over the floor's. FullScan/<scale> reads the whole table.
//
//     ./build/bench/bench_gripper
#include "Floor.h"
#include "GripperSearch.h"

#include "TDM.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// RUVM, friction, 0.2 kg at L 10 and H 5, Fv 50 N: every judge walks its rows, the pick
// ties on size and HAND_MIN and takes the lower ID.
TGurippaCondition conditions(bool pushing)
{
    TGurippaCondition c;
    c.Series = QStringLiteral("RUVM");
    c.Stroke = 10;
    c.FrictionGrip = !pushing;
    c.Mass = 0.2;
    c.Mu = 0.1;
    c.GripForce = 30;
    c.GripPointL = 10;
    c.OverhangH = 5;
    c.Fv = 50;
    c.PushSpeed = 10;
    c.Positioning = !pushing;
    return c;
}

using benchfloor::Clock;
using benchfloor::secondsSince;

// The selection and its floor one after the other in each round, so that both meet the same
// load of the shared machine; the selection's time is the benchmark's.
void runSelection(benchmark::State &state, TDM *dm, bool pushing)
{
    gripper::GripperSearch search({dm, {}});
    const TGurippaCondition c = conditions(pushing);
    const QString floorSql = QStringLiteral("Select * From Gurippa Where SERIES_ID = ? And "
                                            "STR_ALL >= ?");
    double selection = 0.0;
    double floor = 0.0;
    ResultSet rows;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        QString model;
        if (search.JudgeGurippa(c) != 0 || search.JudgeExterForce(c) != 0
            || !search.SelectGurippaModel(model)) {
            state.SkipWithError("the selection found no model");
            return;
        }
        benchmark::DoNotOptimize(model);
        const double once = secondsSince(start);
        selection += once;
        state.SetIterationTime(once);
        start = Clock::now();
        if (!dm->GetData(floorSql, {c.Series, c.Stroke}, rows)) {
            state.SkipWithError("the floor statement failed");
            return;
        }
        floor += secondsSince(start);
    }
    benchfloor::reportFloor(state, selection, floor);
    state.counters["series_rows"] = rows.RecordCount();
}

void runFullScan(benchmark::State &state, TDM *dm)
{
    ResultSet rows;
    for (auto _ : state) {
        if (!dm->GetData(QStringLiteral("Select * From Gurippa"), rows)) {
            state.SkipWithError("the scan failed");
            return;
        }
    }
    state.counters["rows"] = rows.RecordCount();
}

// The product database with every Gurippa row present scale times (copies renamed "-C<k>").
bool writeScaled(const QString &source, const QString &target, int scale)
{
    if (!QFile::copy(source, target))
        return false;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    TDM dm;
    if (!dm.ConnectTo(target))
        return false;
    ResultSet info;
    dm.GetData(QStringLiteral("PRAGMA table_info(Gurippa)"), info);
    QStringList names;
    for (info.First(); !info.Eof(); info.Next()) {
        const QString name = info.AsString(QStringLiteral("name"));
        if (name != QLatin1String("ID"))
            names << name;
    }
    ResultSet last;
    dm.GetData(QStringLiteral("SELECT MAX(ID) AS M FROM Gurippa"), last);
    const int lastId = last.AsInteger(QStringLiteral("M"));
    for (int copy = 1; copy < scale; ++copy) {
        QStringList values = names;
        values[names.indexOf(QStringLiteral("Model_No"))]
            = QStringLiteral("Model_No || '-C%1'").arg(copy);
        if (!dm.Execute(QStringLiteral("INSERT INTO Gurippa (%1) SELECT %2 FROM Gurippa WHERE "
                                       "ID <= %3 ORDER BY ID")
                            .arg(names.join(QLatin1Char(',')), values.join(QLatin1Char(',')))
                            .arg(lastId)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString product = QStringLiteral(KOVA_GENERATED_PROGRAM_DIR) + QStringLiteral("/data/VLKData.db");
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TDM>> databases;
    for (int scale : {1, 10, 100}) {
        const QString file = dir.filePath(QStringLiteral("VLKData_x%1.db").arg(scale));
        auto dm = std::make_unique<TDM>();
        if (!writeScaled(product, file, scale) || !dm->ConnectTo(file)) {
            qCritical("cannot write the scaled catalogue %s", qPrintable(file));
            return 1;
        }
        TDM *raw = dm.get();
        databases.push_back(std::move(dm));
        const QString tag = QStringLiteral("x%1").arg(scale);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Selection/friction/%1").arg(tag)),
                                     runSelection, raw, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Selection/pushing/%1").arg(tag)),
                                     runSelection, raw, true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("FullScan/%1").arg(tag)),
                                     runFullScan, raw)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
