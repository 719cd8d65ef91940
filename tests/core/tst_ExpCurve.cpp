/*
 * Checks the evaluation of stored curve segments against values worked out by hand. The rows go
 * through insert() into SQLite files in a temporary folder; each table-driven test then builds a
 * key, calls CalcExpValue, and compares the value with the two outcome flags. Two further tests
 * call the family estimate and its choice of neighbouring curves directly. The databases are
 * filled once, in initTestCase(), and shared by the later tests, so a changed fixture row can
 * alter the expected numbers of several tables. The decimal separator is global state that
 * cleanup() puts back after each test.
 */
#include "ExpCurve.h"
#include "ExpCurveReader.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

// One stored segment: series, picture, curve, segment, X range, Y bounds, type, a0..a4.
struct Seg
{
    const char *series;
    int picture;
    // A double, because curve numbers between whole ones can be stored: KX20 has a curve 2.5.
    double curve;
    int segment;
    // yMin may exceed yMax: the bounds then limit in the same way with their roles swapped. Equal
    // bounds, including 0 and 0, mean no limit.
    double xMin, xMax, yMin, yMax;
    int type;
    // The defaults let a row stop after the last coefficient its formula needs. insert() still
    // binds the zeros, so a short row stores 0 and not NULL.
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

// Both variants have the same column names, because insert() serves either. The strict one rejects
// NULL; the loose one accepts it, which the empty-coefficient case needs. COLLATE NOCASE on the
// series name is what lets "kx10" match "KX10" in a comparison.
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

// The page is the constant 1, so the fifteen named columns take fourteen bound values, in the
// order of the column list. ID is left out and SQLite numbers the rows as they arrive, so
// insertion order becomes ID order.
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
    // WriteOnly creates the file or cuts an existing one to nothing, so whatever was stored at
    // this path is lost.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return dm.ConnectTo(path);
}

TExpressKey key(const QString &series, int picture, double curve, double x)
{
    TExpressKey k;
    k.SeriesName = series;
    // Has to stay equal to the page that insert() writes as a constant.
    k.PageNumber = 1;
    k.PictureNumber = picture;
    k.CurveNumber = curve;
    k.X = x;
    return k;
}

// QFETCH in verifyCurve() finds these columns by name and type, and curveRow() fills them by
// position. A change here has to be made in all three places.
void addCurveColumns()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("noCurve");
}

// One row of a curve table: key, expected value and NoCurve.
void curveRow(const char *name, const char *series, int picture, double curve, double x, double y,
              int noCurve)
{
    QTest::newRow(name) << QString::fromLatin1(series) << picture << curve << x << y << noCurve;
}

// Expected values are worked out by hand from the fixture; the arithmetic is a few double
// operations, so 1e-9 absolute covers rounding with room to spare.
constexpr double tolerance = 1e-9;

// Shared by the tests that use the curve columns. NoCurve and Y are checked separately because
// NoCurve = 1 does not imply Y = 0: an estimated value comes back with the flag set, such as 64
// for curve 2.5 of KX30. A failing check returns from this helper and not from its caller, so
// callers do nothing after it.
void verifyCurve(TDM &dm)
{
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, noCurve);

    const TExpressResult r = CalcExpValue(dm, key(series, picture, curve, x));
    QVERIFY(!r.Failed);
    QCOMPARE(r.NoCurve, noCurve);
    // A Y that is not a number fails as well, since comparisons with NaN are false. Seventeen
    // digits show a difference that the default formatting would round away.
    QVERIFY2(std::abs(r.Y - y) <= tolerance, qPrintable(QString::number(r.Y, 'g', 17)));
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows from the slot with the same name plus
// _data. It runs initTestCase() once before the others and cleanup() after each test, also after
// each row of a table.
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
    void reconnectReadsTheNewDatabase();

private:
    // Declared before the data modules, so it is destroyed after them and the folder still exists
    // while they go.
    QTemporaryDir m_dir;
    TDM m_dm;
    TDM m_noTable;
    TDM m_looseSchema;
};

// Builds one complete database and two deliberately poor ones. If a check fails here, Qt Test runs
// none of the test slots, so they can rely on the data being there.
void TstExpCurve::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(connectEmpty(m_dm, m_dir.filePath(QStringLiteral("curves.db"))));
    QVERIFY(m_dm.Execute(QString::fromLatin1(expSchema(true))));
    // One transaction around the loop spares SQLite a separate commit for each row.
    QVERIFY(m_dm.database().transaction());
    for (const Seg &row : fixtureRows)
        QVERIFY(insert(m_dm, row));
    QVERIFY(m_dm.database().commit());

    QVERIFY(connectEmpty(m_noTable, m_dir.filePath(QStringLiteral("notable.db"))));
    // A valid connection whose database lacks the table Exp, so that the query fails and not the
    // connection.
    QVERIFY(m_noTable.Execute(QStringLiteral("CREATE TABLE Other (ID INTEGER PRIMARY KEY)")));

    // A stored empty coefficient, which the product database's schema forbids.
    QVERIFY(connectEmpty(m_looseSchema, m_dir.filePath(QStringLiteral("loose.db"))));
    QVERIFY(m_looseSchema.Execute(QString::fromLatin1(expSchema(false))));
    QVERIFY(insert(m_looseSchema, {"KX60", 60, 1, 1, 0, 100, 0, 0, 1, 1}));
    // No WHERE is needed, as the table holds a single row. The NULL has to be set afterwards
    // because insert() binds a number for a1.
    QVERIFY(m_looseSchema.Execute(QStringLiteral("UPDATE Exp SET a1 = NULL")));
}

// Runs even when a check ended the test early, so the comma set in underDecimalComma() cannot
// reach another test.
void TstExpCurve::cleanup()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

// The rows come in groups: choice of the segment (KX10), formulas and bounds (KX20), the 1500 cap
// (RUT), and estimates for curves that are not stored (KX30, KX40).
void TstExpCurve::evaluate_data()
{
    addCurveColumns();
    curveRow("first segment includes its lower end", "KX10", 10, 1, 0, 10, 0);
    curveRow("first segment includes its upper end", "KX10", 10, 1, 100, 110, 0);
    // 100.5 lies in segment 2, so 1000 - 100.5 = 899.5. X = 100 in the row before still belongs to
    // segment 1: 10 + 100 = 110, where segment 2 would give 900.
    curveRow("later segment excludes its lower end", "KX10", 10, 1, 100.5, 899.5, 0);
    curveRow("later segment includes its upper end", "KX10", 10, 1, 300, 700, 0);
    curveRow("above the last segment", "KX10", 10, 1, 300.1, 0, 1);
    curveRow("below segment 1 without segment 0", "KX10", 10, 1, -5, 0, 1);
    // Curve 2 has a segment 0, a constant 7, which answers for X below segment 1. Curve 1 has
    // none, so the same X gives 0 with NoCurve set.
    curveRow("below segment 1 with segment 0", "KX10", 10, 2, -5, 7, 0);
    curveRow("segment 0 takes any X below", "KX10", 10, 2, -500, 7, 0);
    curveRow("segment 0 beside segment 1", "KX10", 10, 2, 50, 60, 0);
    curveRow("segment 0 does not serve above", "KX10", 10, 2, 300.1, 0, 1);
    // Curve 3 has nothing stored between 100 and 150. Segment 1 goes on with its own formula
    // there: 10 + 120 = 130. It also serves X = 150 itself, because segment 2 excludes its lower
    // end.
    curveRow("gap extends the lower segment", "KX10", 10, 3, 120, 130, 0);
    curveRow("gap up to the excluded lower end", "KX10", 10, 3, 150, 160, 0);
    curveRow("just inside the segment after a gap", "KX10", 10, 3, 150.5, 849.5, 0);
    // With segment 0 as the only row, its Xmax of 100 does not end the curve: 5 + 2 * 1000 = 2005.
    curveRow("segment 0 alone is the whole curve", "KX10", 10, 4, 1000, 2005, 0);
    curveRow("walk down to segment 1 of three", "KX10", 10, 5, 5, 1, 0);
    curveRow("shared end belongs to the lower segment", "KX10", 10, 5, 20, 2, 0);
    curveRow("inside the highest segment", "KX10", 10, 5, 25, 3, 0);
    curveRow("series compared without case", "kx10", 10, 1, 50, 60, 0);

    curveRow("power a0*X^a1", "KX20", 20, 1, 9, 6, 0);
    curveRow("power at X = 0", "KX20", 20, 1, 0, 0, 0);
    // Relies on 0 to the power 0 being 1, which gives 4 * 1 = 4.
    curveRow("power with a1 = 0 at X = 0", "KX20", 20, 5, 0, 4, 0);
    curveRow("log a0*ln(X)+a1 at 1", "KX20", 20, 2, 1, 3, 0);
    curveRow("log a0*ln(X)+a1 at e^2", "KX20", 20, 2, std::exp(2.0), 5, 0);
    curveRow("exponential a0*e^(a1*X)", "KX20", 20, 3, 10, 2.0 * std::exp(1.0), 0);
    // 1 + 2*2 + 3*4 + 4*8 + 5*16 = 129, so each of the five coefficients has a share in the
    // result.
    curveRow("polynomial of degree 4", "KX20", 20, 4, 2, 129, 0);
    // The bounds of this row are 10 and 50. A clamped result would be 10, so the expected 0 shows
    // that they are not applied to an unknown type.
    curveRow("unknown type gives 0, not clamped", "KX20", 20, 6, 5, 0, 0);
    curveRow("clamped to Ymax", "KX20", 20, 7, 60, 50, 0);
    curveRow("clamped to Ymin", "KX20", 20, 7, 5, 10, 0);
    curveRow("inside the bounds", "KX20", 20, 7, 30, 30, 0);
    // Ymin is 50 and Ymax is 10 here. The larger number is still the upper limit: 60 becomes 50,
    // and in the next row 5 becomes 10.
    curveRow("falling bounds, above", "KX20", 20, 8, 60, 50, 0);
    curveRow("falling bounds, below", "KX20", 20, 8, 5, 10, 0);
    // Taken literally, bounds of 20 and 20 would turn every value into 20. The rows on both sides
    // of 20 show that they are ignored.
    curveRow("equal bounds do not limit above", "KX20", 20, 9, 60, 60, 0);
    curveRow("equal bounds do not limit below", "KX20", 20, 9, 5, 5, 0);
    curveRow("zero bounds do not limit", "KX20", 20, 10, 60, 60, 0);
    curveRow("stored fractional curve", "KX20", 20, 2.5, 3, 42, 0);

    // The stored value is 1800 and the row's own Ymax is 2000, so the drop to 1500 comes from the
    // cap and not from the bounds. The rows below vary series, picture, segment and value one
    // after another to mark where the cap ends.
    curveRow("cap on picture 47 segment 2", "RUT", 47, 1, 150, 1500, 0);
    curveRow("cap on picture 45", "RUT", 45, 1, 150, 1500, 0);
    curveRow("cap on picture 49", "RUT", 49, 1, 150, 1500, 0);
    // The uncapped value would be 20 * 150 = 3000.
    curveRow("cap for the power type", "RUT", 47, 3, 150, 1500, 0);
    curveRow("no cap below 1500", "RUT", 47, 2, 150, 1200, 0);
    curveRow("no cap on segment 1", "RUT", 47, 1, 50, 1800, 0);
    curveRow("no cap on segment 3", "RUT", 47, 1, 250, 1800, 0);
    curveRow("no cap on picture 44", "RUT", 44, 1, 150, 1800, 0);
    curveRow("no cap on picture 50", "RUT", 50, 1, 150, 1800, 0);
    curveRow("no cap for another series", "KX50", 47, 1, 150, 1800, 0);

    // Family KX30: (0, y0) and (xEnd, 10) as worked out beside each row.
    // lo 2, hi 3: y0 = 80 + 0.5 * (60 - 80) = 70, xEnd = 400 - 0.5 * 100 = 350.
    curveRow("estimate between curves 2 and 3", "KX30", 30, 2.5, 35, 64, 1);
    // lo 1, hi 2: y0 = 100 + 0.5 * (80 - 100) = 90, xEnd = 500 - 0.5 * 100 = 450.
    curveRow("estimate between curves 1 and 2", "KX30", 30, 1.5, 45, 82, 1);
    // Curve 1's first row scaled by 0.5: 50 - 0.1 X.
    curveRow("estimate below the first curve", "KX30", 30, 0.5, 100, 40, 1);
    // t = 1 / 2.5: y0 = 120 - 0.4 * (120 - 60) = 96, xEnd = 0.4 * 300 = 120.
    curveRow("estimate above the last curve", "KX30", 30, 4.5, 60, 53, 1);
    // KX40 stores curves 2 and 3. A request for curve 1 itself yields 0 with NoCurve set, although
    // the family has other curves.
    curveRow("no estimate at curve 1 exactly", "KX40", 40, 1, 50, 0, 1);
}

void TstExpCurve::evaluate()
{
    verifyCurve(m_dm);
}

// Both rows use curve 2.5, whose fraction would be lost or misread if the separator took part in
// the lookup. One finds a stored curve, the other has to be estimated.
void TstExpCurve::underDecimalComma_data()
{
    addCurveColumns();
    curveRow("stored fractional curve", "KX20", 20, 2.5, 3, 42, 0);
    curveRow("fractional curve estimated", "KX30", 30, 2.5, 35, 64, 1);
}

void TstExpCurve::underDecimalComma()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char(','));
    verifyCurve(m_dm);
}

void TstExpCurve::familyLine_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("slope");

    // Through (0, 70) and (350, 10), as in the evaluation table.
    QTest::newRow("between curves") << "KX30" << 30 << 2.5 << 3 << 70.0 << -60.0 / 350.0;
    // At either end of the family the line is 0 for both intercept and slope, which stands for no
    // estimate, even though the curve itself is stored.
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

    const TExpressKey k = key(series, picture, curve, 0.0);
    core::ExpCurveReader reader(m_dm, k);
    // The count is not the number of stored curves: KX40 has two and yields 3, the same as its
    // highest curve number.
    QCOMPARE(reader.CountCurves(), count);
    const core::CurveLine line = reader.FamilyLine();
    // Asked after both calls, so that an error in either one is reported before the numbers are
    // compared.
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
    // Truncation makes -0.5 into 0, which is still below the first curve, so both ends become 1.
    QTest::newRow("negative truncates toward zero") << -0.5 << 3 << 1 << 1;
    QTest::newRow("above the count") << 4.5 << 3 << 3 << 3;
    // 1e300 does not fit into an int, and C++ leaves such a conversion undefined, so the limit has
    // to be applied while the value is still a double.
    QTest::newRow("far above the count") << 1e300 << 3 << 3 << 3;
    // The upper limit has the last word: with a count of -1 both ends are -1 and are not raised to
    // 1.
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
    // Used as an index into the array in failures(), so the numbers and the order there must
    // agree.
    QTest::addColumn<int>("database"); // 0 fixture, 1 no Exp table, 2 empty value, 3 none
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("failed");

    QTest::newRow("no table Exp") << 1 << "KX10" << 10 << 1.0 << 50.0 << true;
    QTest::newRow("no connection") << 3 << "KX10" << 10 << 1.0 << 50.0 << true;
    QTest::newRow("stored empty coefficient") << 2 << "KX60" << 60 << 1.0 << 50.0 << true;
    // The logarithm of 0 is minus infinity. It has to be reported as a failure and not handed on
    // as a value.
    QTest::newRow("log of zero has no value") << 0 << "KX20" << 20 << 2.0 << 0.0 << true;
    QTest::newRow("X not a number") << 0 << "KX10" << 10 << 1.0 << std::nan("") << true;
    // The name matches no row, which is an ordinary empty result: NoCurve is set but Failed is
    // not. Were the quote to end up in the SQL text, the statement would break and the row would
    // fail.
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
    const TExpressKey k = key(series, picture, curve, x);
    // An ignored message is also an expected one: the test fails if it does not appear. The
    // missing table has to be reported by the data module as well as by the curve code.
    if (database == 1)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TDM: ")));
    if (failed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Exp: ")));
    const TExpressResult r = CalcExpValue(*dms[database], k);
    QCOMPARE(r.Failed, failed);
    QCOMPARE(r.NoCurve, 1);
    // The row that does not fail is left out here; its checks are the two flags.
    if (failed)
        QCOMPARE(r.Y, 0.0);
}

// The data module keeps statements prepared; a new connection (the online update replaces
// the database file) must never answer from the old one.
void TstExpCurve::reconnectReadsTheNewDatabase()
{
    const QString first = m_dir.filePath(QStringLiteral("first.db"));
    const QString second = m_dir.filePath(QStringLiteral("second.db"));
    for (const auto &[path, a0] : {std::pair{first, 10.0}, std::pair{second, 20.0}}) {
        // Local to the loop body, so each file's writer is gone before dm connects to that file.
        TDM setup;
        QVERIFY(connectEmpty(setup, path));
        QVERIFY(setup.Execute(QString::fromLatin1(expSchema(true))));
        // The two files differ in a0 alone. The curve is constant, so the result names its
        // database: 10 for the first, 20 for the second.
        QVERIFY(insert(setup, {"KX70", 70, 1, 1, 0, 100, 0, 0, 1, a0}));
    }
    TDM dm;
    const TExpressKey k = key(QStringLiteral("KX70"), 70, 1.0, 50.0);
    QVERIFY(dm.ConnectTo(first));
    QCOMPARE(CalcExpValue(dm, k).Y, 10.0);
    // The same object is connected again after it has already answered once; a fresh TDM would
    // have no earlier statements to reuse.
    QVERIFY(dm.ConnectTo(second));
    QCOMPARE(CalcExpValue(dm, k).Y, 20.0);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file.
KOVA_REGISTER_TEST(TstExpCurve);
#include "tst_ExpCurve.moc"
