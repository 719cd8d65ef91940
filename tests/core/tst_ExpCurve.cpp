#include "ExpCurve.h"
#include "ExpCurveReader.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// One stored segment: series, picture, curve, segment, X range, Y bounds, type, a0..a4.
struct Seg
{
    const char *series;
    int picture;
    double curve;
    int segment;
    double xMin, xMax, yMin, yMax;
    int type;
    double a0, a1 = 0, a2 = 0, a3 = 0, a4 = 0;
};

// Rows in catalogue order (series, picture, curve, segment ascending), as the product
// database stores them: "the first row" of a selection depends on it.
const Seg fixtureRows[] = {
    // KX10/10: segment ends and gaps. Segment 1 gives 10 + X, segment 2 gives 1000 - X.
    {"KX10", 10, 1, 1, 0, 100, 0, 0, 1, 10, 1},
    {"KX10", 10, 1, 2, 100, 300, 0, 0, 1, 1000, -1},
    {"KX10", 10, 2, 0, -50, 0, 0, 0, 1, 7},
    {"KX10", 10, 2, 1, 0, 100, 0, 0, 1, 10, 1},
    {"KX10", 10, 2, 2, 100, 300, 0, 0, 1, 1000, -1},
    {"KX10", 10, 3, 1, 0, 100, 0, 0, 1, 10, 1},
    {"KX10", 10, 3, 2, 150, 300, 0, 0, 1, 1000, -1},
    {"KX10", 10, 4, 0, 0, 100, 0, 0, 1, 5, 2},
    {"KX10", 10, 5, 1, 0, 10, 0, 0, 1, 1},
    {"KX10", 10, 5, 2, 10, 20, 0, 0, 1, 2},
    {"KX10", 10, 5, 3, 20, 30, 0, 0, 1, 3},
    // KX20/20: function types and Y bounds, one segment [0, 1000] each.
    {"KX20", 20, 1, 1, 0, 1000, 0, 0, 2, 2, 0.5},
    {"KX20", 20, 2, 1, 0, 1000, 0, 0, 4, 1, 3},
    {"KX20", 20, 3, 1, 0, 1000, 0, 0, 3, 2, 0.1},
    {"KX20", 20, 4, 1, 0, 1000, 0, 0, 1, 1, 2, 3, 4, 5},
    {"KX20", 20, 5, 1, 0, 1000, 0, 0, 2, 4, 0},
    {"KX20", 20, 6, 1, 0, 1000, 10, 50, 9, 1},
    {"KX20", 20, 7, 1, 0, 1000, 10, 50, 1, 0, 1},
    {"KX20", 20, 8, 1, 0, 1000, 50, 10, 1, 0, 1},
    {"KX20", 20, 9, 1, 0, 1000, 20, 20, 1, 0, 1},
    {"KX20", 20, 10, 1, 0, 1000, 0, 0, 1, 0, 1},
    {"KX20", 20, 2.5, 1, 0, 1000, 0, 0, 1, 42},
    // KX30/30: a family of three curves for the estimate. First rows (segment 0) carry
    // a0 100/80/60 and Xmax 500/400/300; the first segment-1 row has a0 120; the last
    // segment number of the chart is 3 (curve 3 only), whose first row has Ymax 10.
    {"KX30", 30, 1, 0, 0, 500, 0, 0, 1, 100, -0.2},
    {"KX30", 30, 1, 1, 0, 200, 0, 0, 1, 120, -0.1},
    {"KX30", 30, 1, 2, 200, 500, 100, 20, 1, 100, -0.2},
    {"KX30", 30, 2, 0, 0, 400, 0, 0, 1, 80, -0.2},
    {"KX30", 30, 2, 1, 0, 200, 0, 0, 1, 90, -0.1},
    {"KX30", 30, 2, 2, 200, 400, 90, 30, 1, 80, -0.2},
    {"KX30", 30, 3, 0, 0, 300, 0, 0, 1, 60, -0.2},
    {"KX30", 30, 3, 1, 0, 100, 0, 0, 1, 70, -0.1},
    {"KX30", 30, 3, 2, 100, 200, 70, 40, 1, 60, -0.2},
    {"KX30", 30, 3, 3, 200, 300, 60, 10, 1, 60, -0.2},
    // KX40/40: a family whose curve 1 is missing.
    {"KX40", 40, 2, 0, 0, 400, 0, 0, 1, 80},
    {"KX40", 40, 3, 0, 0, 300, 0, 0, 1, 60},
    // The capped series on pictures around 45..49, and a series without the cap.
    {"KX50", 47, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"KX50", 47, 1, 2, 100, 200, 0, 0, 1, 1800},
    {"RUT", 44, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 44, 1, 2, 100, 200, 0, 0, 1, 1800},
    {"RUT", 45, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 45, 1, 2, 100, 200, 0, 0, 1, 1800},
    {"RUT", 47, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 47, 1, 2, 100, 200, 0, 2000, 1, 1800},
    {"RUT", 47, 1, 3, 200, 300, 0, 0, 1, 1800},
    {"RUT", 47, 2, 1, 0, 100, 0, 0, 1, 1200},
    {"RUT", 47, 2, 2, 100, 200, 0, 0, 1, 1200},
    {"RUT", 47, 3, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 47, 3, 2, 100, 200, 0, 0, 2, 20, 1},
    {"RUT", 49, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 49, 1, 2, 100, 200, 0, 0, 1, 1800},
    {"RUT", 50, 1, 1, 0, 100, 0, 0, 1, 1800},
    {"RUT", 50, 1, 2, 100, 200, 0, 0, 1, 1800},
};

const char *expSchema(bool strict)
{
    return strict ? "CREATE TABLE Exp (ID INTEGER PRIMARY KEY,"
                    " SeriesName TEXT NOT NULL COLLATE NOCASE, PageNumber INTEGER NOT NULL,"
                    " PictureNumber INTEGER NOT NULL, CurveNumber REAL NOT NULL,"
                    " SegmentNumber INTEGER NOT NULL, Xmin REAL NOT NULL, Xmax REAL NOT NULL,"
                    " Ymin REAL NOT NULL, Ymax REAL NOT NULL, FunctionType INTEGER NOT NULL,"
                    " a0 REAL NOT NULL DEFAULT 0, a1 REAL NOT NULL DEFAULT 0,"
                    " a2 REAL NOT NULL DEFAULT 0, a3 REAL NOT NULL DEFAULT 0,"
                    " a4 REAL NOT NULL DEFAULT 0)"
                  : "CREATE TABLE Exp (ID INTEGER PRIMARY KEY, SeriesName TEXT COLLATE NOCASE,"
                    " PageNumber INTEGER, PictureNumber INTEGER, CurveNumber REAL,"
                    " SegmentNumber INTEGER, Xmin REAL, Xmax REAL, Ymin REAL, Ymax REAL,"
                    " FunctionType INTEGER, a0 REAL, a1 REAL, a2 REAL, a3 REAL, a4 REAL)";
}

bool insert(TDM &dm, const Seg &r)
{
    return dm.Execute(QStringLiteral("INSERT INTO Exp (SeriesName, PageNumber, PictureNumber,"
                                     " CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax,"
                                     " FunctionType, a0, a1, a2, a3, a4)"
                                     " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(r.series), r.picture, r.curve, r.segment, r.xMin,
                       r.xMax, r.yMin, r.yMax, r.type, r.a0, r.a1, r.a2, r.a3, r.a4});
}

// An empty database file connected to dm; SQLite takes an empty file as an empty database.
bool connectEmpty(TDM &dm, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && (file.close(), dm.ConnectTo(path));
}

TExpressKey key(const char *series, int picture, double curve, double x)
{
    TExpressKey k;
    k.SeriesName = QString::fromLatin1(series);
    k.PageNumber = 1;
    k.PictureNumber = picture;
    k.CurveNumber = curve;
    k.X = x;
    return k;
}

// Expected values are worked out by hand from the fixture; the arithmetic is a few double
// operations, so 1e-9 absolute covers rounding with room to spare.
constexpr double tolerance = 1e-9;

} // namespace

class TstExpCurve : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void evaluate_data();
    void evaluate();
    void underDecimalComma_data();
    void underDecimalComma();
    void familyLine_data();
    void familyLine();
    void bracketCurves_data();
    void bracketCurves();
    void failures_data();
    void failures();

private:
    QTemporaryDir m_dir;
    TDM m_dm;
    TDM m_noTable;
    TDM m_looseSchema;
};

void TstExpCurve::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(connectEmpty(m_dm, m_dir.filePath(QStringLiteral("curves.db"))));
    QVERIFY(m_dm.Execute(QString::fromLatin1(expSchema(true))));
    QVERIFY(m_dm.database().transaction());
    for (const Seg &row : fixtureRows)
        QVERIFY(insert(m_dm, row));
    QVERIFY(m_dm.database().commit());

    QVERIFY(connectEmpty(m_noTable, m_dir.filePath(QStringLiteral("notable.db"))));
    QVERIFY(m_noTable.Execute(QStringLiteral("CREATE TABLE Other (ID INTEGER PRIMARY KEY)")));

    // A stored empty coefficient, which the product database's schema forbids.
    QVERIFY(connectEmpty(m_looseSchema, m_dir.filePath(QStringLiteral("loose.db"))));
    QVERIFY(m_looseSchema.Execute(QString::fromLatin1(expSchema(false))));
    QVERIFY(insert(m_looseSchema, {"KX60", 60, 1, 1, 0, 100, 0, 0, 1, 1}));
    QVERIFY(m_looseSchema.Execute(QStringLiteral("UPDATE Exp SET a1 = NULL")));
}

void TstExpCurve::cleanup()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstExpCurve::evaluate_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("noCurve");

    const QString kx10 = QStringLiteral("KX10");
    QTest::newRow("first segment includes its lower end") << kx10 << 10 << 1.0 << 0.0 << 10.0 << 0;
    QTest::newRow("first segment includes its upper end") << kx10 << 10 << 1.0 << 100.0 << 110.0 << 0;
    QTest::newRow("later segment excludes its lower end") << kx10 << 10 << 1.0 << 100.5 << 899.5 << 0;
    QTest::newRow("later segment includes its upper end") << kx10 << 10 << 1.0 << 300.0 << 700.0 << 0;
    QTest::newRow("above the last segment") << kx10 << 10 << 1.0 << 300.1 << 0.0 << 1;
    QTest::newRow("below segment 1 without segment 0") << kx10 << 10 << 1.0 << -5.0 << 0.0 << 1;
    QTest::newRow("below segment 1 with segment 0") << kx10 << 10 << 2.0 << -5.0 << 7.0 << 0;
    QTest::newRow("segment 0 takes any X below") << kx10 << 10 << 2.0 << -500.0 << 7.0 << 0;
    QTest::newRow("segment 0 beside segment 1") << kx10 << 10 << 2.0 << 50.0 << 60.0 << 0;
    QTest::newRow("segment 0 does not serve above") << kx10 << 10 << 2.0 << 300.1 << 0.0 << 1;
    QTest::newRow("gap extends the lower segment") << kx10 << 10 << 3.0 << 120.0 << 130.0 << 0;
    QTest::newRow("gap up to the excluded lower end") << kx10 << 10 << 3.0 << 150.0 << 160.0 << 0;
    QTest::newRow("just inside the segment after a gap") << kx10 << 10 << 3.0 << 150.5 << 849.5 << 0;
    QTest::newRow("segment 0 alone is the whole curve") << kx10 << 10 << 4.0 << 1000.0 << 2005.0 << 0;
    QTest::newRow("walk down to segment 1 of three") << kx10 << 10 << 5.0 << 5.0 << 1.0 << 0;
    QTest::newRow("shared end belongs to the lower segment") << kx10 << 10 << 5.0 << 20.0 << 2.0 << 0;
    QTest::newRow("inside the highest segment") << kx10 << 10 << 5.0 << 25.0 << 3.0 << 0;
    QTest::newRow("series compared without case") << "kx10" << 10 << 1.0 << 50.0 << 60.0 << 0;

    const QString kx20 = QStringLiteral("KX20");
    QTest::newRow("power a0*X^a1") << kx20 << 20 << 1.0 << 9.0 << 6.0 << 0;
    QTest::newRow("power at X = 0") << kx20 << 20 << 1.0 << 0.0 << 0.0 << 0;
    QTest::newRow("power with a1 = 0 at X = 0") << kx20 << 20 << 5.0 << 0.0 << 4.0 << 0;
    QTest::newRow("log a0*ln(X)+a1 at 1") << kx20 << 20 << 2.0 << 1.0 << 3.0 << 0;
    QTest::newRow("log a0*ln(X)+a1 at e^2") << kx20 << 20 << 2.0 << std::exp(2.0) << 5.0 << 0;
    QTest::newRow("exponential a0*e^(a1*X)") << kx20 << 20 << 3.0 << 10.0 << 2.0 * std::exp(1.0) << 0;
    QTest::newRow("polynomial of degree 4") << kx20 << 20 << 4.0 << 2.0 << 129.0 << 0;
    QTest::newRow("unknown type gives 0, not clamped") << kx20 << 20 << 6.0 << 5.0 << 0.0 << 0;
    QTest::newRow("clamped to Ymax") << kx20 << 20 << 7.0 << 60.0 << 50.0 << 0;
    QTest::newRow("clamped to Ymin") << kx20 << 20 << 7.0 << 5.0 << 10.0 << 0;
    QTest::newRow("inside the bounds") << kx20 << 20 << 7.0 << 30.0 << 30.0 << 0;
    QTest::newRow("falling bounds, above") << kx20 << 20 << 8.0 << 60.0 << 50.0 << 0;
    QTest::newRow("falling bounds, below") << kx20 << 20 << 8.0 << 5.0 << 10.0 << 0;
    QTest::newRow("equal bounds do not limit above") << kx20 << 20 << 9.0 << 60.0 << 60.0 << 0;
    QTest::newRow("equal bounds do not limit below") << kx20 << 20 << 9.0 << 5.0 << 5.0 << 0;
    QTest::newRow("zero bounds do not limit") << kx20 << 20 << 10.0 << 60.0 << 60.0 << 0;
    QTest::newRow("stored fractional curve") << kx20 << 20 << 2.5 << 3.0 << 42.0 << 0;

    const QString rut = QStringLiteral("RUT");
    QTest::newRow("cap on picture 47 segment 2") << rut << 47 << 1.0 << 150.0 << 1500.0 << 0;
    QTest::newRow("cap on picture 45") << rut << 45 << 1.0 << 150.0 << 1500.0 << 0;
    QTest::newRow("cap on picture 49") << rut << 49 << 1.0 << 150.0 << 1500.0 << 0;
    QTest::newRow("cap for the power type") << rut << 47 << 3.0 << 150.0 << 1500.0 << 0;
    QTest::newRow("no cap below 1500") << rut << 47 << 2.0 << 150.0 << 1200.0 << 0;
    QTest::newRow("no cap on segment 1") << rut << 47 << 1.0 << 50.0 << 1800.0 << 0;
    QTest::newRow("no cap on segment 3") << rut << 47 << 1.0 << 250.0 << 1800.0 << 0;
    QTest::newRow("no cap on picture 44") << rut << 44 << 1.0 << 150.0 << 1800.0 << 0;
    QTest::newRow("no cap on picture 50") << rut << 50 << 1.0 << 150.0 << 1800.0 << 0;
    QTest::newRow("no cap for another series") << "KX50" << 47 << 1.0 << 150.0 << 1800.0 << 0;

    // Family KX30: (0, y0) and (xEnd, 10) as worked out beside each row.
    const QString kx30 = QStringLiteral("KX30");
    // lo 2, hi 3: y0 = 80 + 0.5 * (60 - 80) = 70, xEnd = 400 - 0.5 * 100 = 350.
    QTest::newRow("estimate between curves 2 and 3") << kx30 << 30 << 2.5 << 35.0 << 64.0 << 1;
    // lo 1, hi 2: y0 = 100 + 0.5 * (80 - 100) = 90, xEnd = 500 - 0.5 * 100 = 450.
    QTest::newRow("estimate between curves 1 and 2") << kx30 << 30 << 1.5 << 45.0 << 82.0 << 1;
    // Curve 1's first row scaled by 0.5: 50 - 0.1 X.
    QTest::newRow("estimate below the first curve") << kx30 << 30 << 0.5 << 100.0 << 40.0 << 1;
    // t = 1 / 2.5: y0 = 120 - 0.4 * (120 - 60) = 96, xEnd = 0.4 * 300 = 120.
    QTest::newRow("estimate above the last curve") << kx30 << 30 << 4.5 << 60.0 << 53.0 << 1;
    QTest::newRow("no estimate at curve 1 exactly") << "KX40" << 40 << 1.0 << 50.0 << 0.0 << 1;
}

void TstExpCurve::evaluate()
{
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, noCurve);

    TExpressKey k = key("", picture, curve, x);
    k.SeriesName = series;
    const TExpressResult r = CalcExpValue(m_dm, k);
    QVERIFY(!r.Failed);
    QCOMPARE(r.NoCurve, noCurve);
    QVERIFY2(std::abs(r.Y - y) <= tolerance, qPrintable(QString::number(r.Y, 'g', 17)));
}

void TstExpCurve::underDecimalComma_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("noCurve");

    QTest::newRow("stored fractional curve") << "KX20" << 20 << 2.5 << 3.0 << 42.0 << 0;
    QTest::newRow("fractional curve estimated") << "KX30" << 30 << 2.5 << 35.0 << 64.0 << 1;
}

void TstExpCurve::underDecimalComma()
{
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, noCurve);

    core::NumberFormat::setDecimalSeparator(QLatin1Char(','));
    TExpressKey k = key("", picture, curve, x);
    k.SeriesName = series;
    const TExpressResult r = CalcExpValue(m_dm, k);
    QVERIFY(!r.Failed);
    QCOMPARE(r.NoCurve, noCurve);
    QVERIFY(std::abs(r.Y - y) <= tolerance);
}

void TstExpCurve::familyLine_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("slope");

    QTest::newRow("between curves") << "KX30" << 30 << 2.5 << 3 << 70.0 << -60.0 / 350.0;
    QTest::newRow("exactly curve 1") << "KX30" << 30 << 1.0 << 3 << 0.0 << 0.0;
    QTest::newRow("exactly the last curve") << "KX30" << 30 << 3.0 << 3 << 0.0 << 0.0;
    // Curve 1 missing: the count starts from curve 2.
    QTest::newRow("family without curve 1") << "KX40" << 40 << 1.0 << 3 << 0.0 << 0.0;
}

void TstExpCurve::familyLine()
{
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(int, count);
    QFETCH(double, intercept);
    QFETCH(double, slope);

    TExpressKey k = key("", picture, curve, 0.0);
    k.SeriesName = series;
    core::ExpCurveReader reader(m_dm, k);
    QCOMPARE(reader.CountCurves(), count);
    const core::CurveLine line = reader.FamilyLine();
    QVERIFY(!reader.failed());
    QVERIFY(std::abs(line.intercept - intercept) <= tolerance);
    QVERIFY(std::abs(line.slope - slope) <= tolerance);
}

void TstExpCurve::bracketCurves_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");

    QTest::newRow("between") << 2.5 << 3 << 2 << 3;
    QTest::newRow("below 1") << 0.5 << 3 << 1 << 1;
    QTest::newRow("negative truncates toward zero") << -0.5 << 3 << 1 << 1;
    QTest::newRow("above the count") << 4.5 << 3 << 3 << 3;
    QTest::newRow("far above the count") << 1e300 << 3 << 3 << 3;
    QTest::newRow("count below 1 wins") << 2.5 << -1 << -1 << -1;
}

void TstExpCurve::bracketCurves()
{
    QFETCH(double, v);
    QFETCH(int, count);
    QFETCH(int, lo);
    QFETCH(int, hi);

    const core::CurveBracket b = BracketCurves(v, count);
    QCOMPARE(b.lo, lo);
    QCOMPARE(b.hi, hi);
}

void TstExpCurve::failures_data()
{
    QTest::addColumn<int>("database"); // 0 fixture, 1 no Exp table, 2 empty value, 3 none
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("failed");

    QTest::newRow("no table Exp") << 1 << "KX10" << 10 << 1.0 << 50.0 << true;
    QTest::newRow("no connection") << 3 << "KX10" << 10 << 1.0 << 50.0 << true;
    QTest::newRow("stored empty coefficient") << 2 << "KX60" << 60 << 1.0 << 50.0 << true;
    QTest::newRow("log of zero has no value") << 0 << "KX20" << 20 << 2.0 << 0.0 << true;
    QTest::newRow("X not a number") << 0 << "KX10" << 10 << 1.0 << std::nan("") << true;
    QTest::newRow("quote in the series name is data") << 0 << "KX'10" << 10 << 1.0 << 50.0
                                                       << false;
}

void TstExpCurve::failures()
{
    QFETCH(int, database);
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(double, x);
    QFETCH(bool, failed);

    TDM unconnected;
    TDM *const dms[] = {&m_dm, &m_noTable, &m_looseSchema, &unconnected};
    TExpressKey k = key("", picture, curve, x);
    k.SeriesName = series;
    if (failed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Exp: ")));
    const TExpressResult r = CalcExpValue(*dms[database], k);
    QCOMPARE(r.Failed, failed);
    QCOMPARE(r.NoCurve, 1);
    if (failed)
        QCOMPARE(r.Y, 0.0);
}

KOVA_REGISTER_TEST(TstExpCurve);
#include "tst_ExpCurve.moc"
