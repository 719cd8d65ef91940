// Time of the rotary table tool's search of a series and of one named-model check (with the
// motion profile and its chart), on the sample catalogue the build generates and on a copy
// whose table Rotary holds every row 100 times. One plain scan of table Rotary gives the scale
// against which the two are read.
#include "MotionProfile.h"
#include "RotaryChecks.h"
#include "RotarySearch.h"

#include "TDM.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

TRotaryCondition defaults()
{
    TRotaryCondition c;
    c.LoadType = 1;
    c.Temperature = 20;
    c.SwingAngle = 180;
    c.MountAngle = 90;
    c.Inertia = 0.001;
    c.Mass = 0.1;
    c.Speed = 100;
    c.Accel = c.Decel = 3000;
    c.La = c.Lb = c.ClampDistance = c.FrictionDistance = 100;
    c.FrictionMass = 3;
    c.FrictionCoef = 0.1;
    c.ClampForce = 10;
    return c;
}

// The generated database, copied once per scale; scale N holds every Rotary row N times (the
// copies' names end in "-C<k>", the search keys stay, so the copies follow their originals).
TDM &catalogue(int scale)
{
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<TDM>> open;
    auto &slot = open[scale];
    if (slot)
        return *slot;
    const QString file = dir.filePath(QStringLiteral("VLKData_x%1.db").arg(scale));
    QFile::copy(QStringLiteral(KOVA_GENERATED_PROGRAM_DIR "/data/VLKData.db"), file);
    slot = std::make_unique<TDM>();
    slot->ConnectTo(file);
    QSqlQuery q(slot->database());
    q.exec(QStringLiteral("PRAGMA table_info(Rotary)"));
    QStringList columns;
    while (q.next()) {
        if (q.value(1).toString() != QLatin1String("ID"))
            columns << q.value(1).toString();
    }
    const QString target = columns.join(QLatin1Char(','));
    for (int k = 1; k < scale; ++k) {
        QStringList source = columns;
        source[columns.indexOf(QStringLiteral("Name"))] = QStringLiteral("Name||'-C%1'").arg(k);
        q.exec(QStringLiteral("INSERT INTO Rotary (%1) SELECT %2 FROM Rotary WHERE Name NOT LIKE '%-C%'")
                   .arg(target, source.join(QLatin1Char(','))));
    }
    return *slot;
}

void BM_PlainScan(benchmark::State &state)
{
    TDM &dm = catalogue(int(state.range(0)));
    ResultSet rows;
    for (auto _ : state) {
        dm.GetData(QStringLiteral("SELECT * FROM Rotary"), rows);
        benchmark::DoNotOptimize(rows.RecordCount());
    }
    state.counters["rows"] = rows.RecordCount();
}

// Defaults: the first row of R001 is the result. At 500 deg/s every row fails: the walk
// reads the whole series.
void BM_SeriesSearch(benchmark::State &state)
{
    TDM &dm = catalogue(int(state.range(0)));
    TRotaryCondition c = defaults();
    c.Speed = double(state.range(1));
    ResultSet rows;
    TRotaryResult result;
    bool found = false;
    for (auto _ : state) {
        rotary::openQuery(dm, rotary::selectionSql(), {QStringLiteral("R001")}, rows);
        found = rotary::SearchModel(rows, c, result).found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = rows.RecordCount();
    state.counters["found"] = found;
}

// Calculation mode on one model, then the motion profile, its chart and the re-check.
void BM_ModelCheck(benchmark::State &state)
{
    TDM &dm = catalogue(int(state.range(0)));
    const TRotaryCondition c = defaults();
    ResultSet rows;
    TRotaryResult result;
    rotary::MotionInput motion;
    motion.accel = motion.decel = 3000;
    motion.angle = 180;
    motion.speed = 100;
    for (auto _ : state) {
        rotary::openQuery(dm, rotary::namedModelSql(), {QStringLiteral("RTA30"), QStringLiteral("R001")}, rows);
        const rotary::CheckOutcome outcome = rotary::CheckNamedModel(rows, c, result);
        const rotary::MotionProfile profile = rotary::computeMotion(motion);
        const core::SpeedChartData chart = rotary::motionChart(motion, profile.times);
        const rotary::CheckOutcome again =
            rotary::RecheckMotion(rotary::RotaryModel::fromRow(rows), c, true, result);
        benchmark::DoNotOptimize(outcome.found && again.found && !chart.speed.isEmpty());
    }
}

} // namespace

BENCHMARK(BM_PlainScan)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeriesSearch)->Args({1, 100})->Args({100, 100})->Args({1, 500})->Args({100, 500})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelCheck)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
