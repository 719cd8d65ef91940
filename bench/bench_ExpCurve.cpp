// Catalogue-curve evaluation through TBaseClass::GetCurveValue on a chart table of 1500
// segments, as large as the product database's. A judge chain evaluates curves once per
// candidate row, so this is the cost per candidate. Each case runs without and with the index
// that the catalogue may carry on (SeriesName, PageNumber, PictureNumber, CurveNumber,
// SegmentNumber).

#include "ExpCurve.h"
#include "TBaseClass.h"
#include "TDM.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int seriesCount = 10;
constexpr int picturesPerSeries = 10;
constexpr int curvesPerPicture = 5;

// 10 series x 10 pictures x 5 curves x segments 0, 1, 2 = 1500 rows, in catalogue order.
bool fillCatalogue(TDM &dm, bool withIndex)
{
    if (!dm.Execute(QStringLiteral(
            "CREATE TABLE Exp (ID INTEGER PRIMARY KEY, SeriesName TEXT NOT NULL COLLATE NOCASE,"
            " PageNumber INTEGER NOT NULL, PictureNumber INTEGER NOT NULL,"
            " CurveNumber REAL NOT NULL, SegmentNumber INTEGER NOT NULL, Xmin REAL NOT NULL,"
            " Xmax REAL NOT NULL, Ymin REAL NOT NULL, Ymax REAL NOT NULL,"
            " FunctionType INTEGER NOT NULL, a0 REAL NOT NULL DEFAULT 0,"
            " a1 REAL NOT NULL DEFAULT 0, a2 REAL NOT NULL DEFAULT 0,"
            " a3 REAL NOT NULL DEFAULT 0, a4 REAL NOT NULL DEFAULT 0)")))
        return false;
    if (withIndex
        && !dm.Execute(QStringLiteral("CREATE INDEX ExpCurve ON Exp (SeriesName, PageNumber,"
                                      " PictureNumber, CurveNumber, SegmentNumber)")))
        return false;
    const QString insert = QStringLiteral(
        "INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber,"
        " Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1)"
        " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    dm.database().transaction();
    for (int series = 1; series <= seriesCount; ++series) {
        const QString name = QStringLiteral("BS%1").arg(series, 2, 10, QLatin1Char('0'));
        for (int picture = 1; picture <= picturesPerSeries; ++picture) {
            for (int curve = 1; curve <= curvesPerPicture; ++curve) {
                const double a0 = 100.0 - 10.0 * curve;
                const QList<QVariantList> rows = {
                    {name, picture, curve, 0, 0.0, 500.0, 0.0, 0.0, 1, a0, -0.1},
                    {name, picture, curve, 1, 0.0, 200.0, 0.0, 0.0, 1, a0 + 20.0, -0.1},
                    {name, picture, curve, 2, 200.0, 500.0, a0, 5.0, 2, 5000.0, -1.0},
                };
                for (const QVariantList &row : rows) {
                    if (!dm.Execute(insert, row))
                        return false;
                }
            }
        }
    }
    return dm.database().commit();
}

// Qt's SQL driver plugins need an application object. It is never destroyed: Qt's own
// globals go first at exit, and the catalogue connections are closed in TearDown.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_core";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

class CurveCatalogue : public benchmark::Fixture
{
public:
    void SetUp(const benchmark::State &state) override
    {
        ensureApplication();
        m_dir = std::make_unique<QTemporaryDir>();
        m_dm = std::make_unique<TDM>();
        const QString path = m_dir->filePath(QStringLiteral("curves.db"));
        QFile file(path);
        m_ready = file.open(QIODevice::WriteOnly);
        file.close();
        m_ready = m_ready && m_dm->ConnectTo(path) && fillCatalogue(*m_dm, state.range(0) != 0);
        // The judges ask the application object, which start-up wires to the curve table.
        m_base = std::make_unique<TBaseClass>(m_dm.get());
        TDM *dm = m_dm.get();
        m_base->setCurveEvaluator([dm](const TExpressKey &key) { return CalcExpValue(*dm, key); });
    }

    void TearDown(const benchmark::State &) override
    {
        m_base.reset();
        m_dm.reset();
        m_dir.reset();
    }

protected:
    void run(benchmark::State &state, double curve, double x, int expectNoCurve)
    {
        if (!m_ready) {
            state.SkipWithError("cannot build the catalogue");
            return;
        }
        TExpressKey key;
        key.SeriesName = QStringLiteral("BS07");
        key.PageNumber = 1;
        key.PictureNumber = 6;
        key.CurveNumber = curve;
        key.X = x;
        TExpressResult r;
        for (auto _ : state) {
            m_base->GetCurveValue(key, r);
            if (r.Failed || r.NoCurve != expectNoCurve) {
                state.SkipWithError("unexpected curve result");
                break;
            }
            benchmark::DoNotOptimize(r.Y);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TBaseClass> m_base;
    bool m_ready = false;
};

} // namespace

BENCHMARK_DEFINE_F(CurveCatalogue, HitInSegment2)(benchmark::State &state)
{
    run(state, 3.0, 300.0, 0);
}

BENCHMARK_DEFINE_F(CurveCatalogue, FamilyEstimate)(benchmark::State &state)
{
    run(state, 2.5, 300.0, 1);
}

BENCHMARK_REGISTER_F(CurveCatalogue, HitInSegment2)
    ->ArgName("index")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(CurveCatalogue, FamilyEstimate)
    ->ArgName("index")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
