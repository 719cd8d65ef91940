/*
 * Checks the load rate table, which sets the conditions against their allowable values row by row
 * and decides OK or NG. passingInput builds an input whose shown rows pass; a test then changes
 * one row or a few fields, calls buildLoadRateTable and reads texts, NG flags and the overall
 * verdict. Since the starting point passes, a failure can be traced to the change. The tables
 * separate three cases: a limit of -1 that was not given, a limit of 0, and a row marked as not
 * rated.
 */
#include "LoadRateTable.h"
#include "NumberFormat.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>

using actuator::LoadRateInput;
using actuator::LoadRateRow;
using actuator::LoadRateTable;

Q_DECLARE_METATYPE(actuator::LoadRateInput)

namespace {

const QString kJoiner = QStringLiteral("~");

// Conditions and allowable values under which every row of every layout passes.
LoadRateInput passingInput(int type, int use, int guide = 0, int mounting = 0)
{
    // Guide and mounting default to 0, which leaves out the side-load row; tests of that row pass
    // guide 1.
    LoadRateInput in;
    in.TypeID = type;
    in.Use_in = use;
    in.Guide_in = guide;
    in.Ms_in = mounting;
    // The values lie inside their limits with room to spare, and those with a lower end, such as
    // the speed of 100 between 10 and 500, lie above it.
    in.a1_in = 1000;
    in.a2_in = 1000;
    in.V_in = 100;
    in.m_in = 1;
    in.F_in = 50;
    in.m_jig_in = 1;
    in.yadangsudu_in = 10;
    in.bansongsudu_in = 20;
    in.bansongwuzhiliang_in = 1;
    in.AllowAccelMax = 3000;
    in.AllowAccelMin = 0;
    in.AllowDecelMax = 3000;
    in.AllowDecelMin = 0;
    in.AllowSpeedMax = 500;
    in.AllowSpeedMin = 10;
    in.AllowMassMax = 10;
    in.AllowMassMin = 0;
    in.AllowJigMassMax = 10;
    in.AllowJigMassMin = 0;
    in.AllowSideLoadMax = 100;
    in.AllowSideLoadMin = 0;
    in.AllowPushSpeedMax = 20;
    in.AllowPushSpeedMin = 5;
    in.AllowPushForceMax = 100;
    in.AllowPushForceMin = 20;
    in.AllowThrustMax = 1000;
    in.AllowThrustMin = 0;
    in.RequiredThrust = 100;
    in.AllowTransferSpeedMax = 100;
    in.AllowTransferSpeedMin = 0;
    in.AllowTransferredMassMax = 10;
    in.AllowTransferredMassMin = 0;
    in.AllowLzMax = 100;
    in.AllowLyMax = 100;
    in.AllowLxMax = 100;
    return in;
}

// A layout that shows the row: type 1 for the motion and pushing rows, type 3 pushing for the
// load factor and thrust, type 11 in transfer for the transfer rows.
LoadRateInput inputShowing(int row)
{
    // Row 5 falls to the default, whose guide 0 does not show it; sideLoadRow builds its own input
    // instead.
    switch (row) {
    case 6: case 7: case 10:
        return passingInput(1, 1);
    case 8: case 9:
        return passingInput(3, 1);
    case 11: case 12:
        return passingInput(11, 2);
    default:
        return passingInput(1, 0);
    }
}

// Puts a value and its two limits into the fields that belong to a row. The table is indexed by
// row number, so index 0 is a filler. The row must be 1 to 12 but not 5 or 8: those two are
// calculated from several inputs, and their entries hold null pointers that may not be written
// through.
void setRow(LoadRateInput &in, int row, double value, double upper, double lower)
{
    struct Fields { double *value; double *upper; double *lower; };
    const Fields fields[] = {
        {},
        {&in.a1_in, &in.AllowAccelMax, &in.AllowAccelMin},
        {&in.a2_in, &in.AllowDecelMax, &in.AllowDecelMin},
        {&in.V_in, &in.AllowSpeedMax, &in.AllowSpeedMin},
        {&in.m_in, &in.AllowMassMax, &in.AllowMassMin},
        {},
        {&in.F_in, &in.AllowPushForceMax, &in.AllowPushForceMin},
        {&in.m_jig_in, &in.AllowJigMassMax, &in.AllowJigMassMin},
        {},
        {&in.RequiredThrust, &in.AllowThrustMax, &in.AllowThrustMin},
        {&in.yadangsudu_in, &in.AllowPushSpeedMax, &in.AllowPushSpeedMin},
        {&in.bansongsudu_in, &in.AllowTransferSpeedMax, &in.AllowTransferSpeedMin},
        {&in.bansongwuzhiliang_in, &in.AllowTransferredMassMax, &in.AllowTransferredMassMin},
    };
    *fields[row].value = value;
    *fields[row].upper = upper;
    *fields[row].lower = lower;
}

// Looks at the hidden rows too, so a hidden row with its NG flag set would show up in the
// comparisons.
QList<int> ngRows(const LoadRateTable &table)
{
    QList<int> rows;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        if (table.row(n).ng)
            rows.append(n);
    }
    return rows;
}

} // namespace

class TstLoadRateTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rowRules_data();
    void rowRules();
    void unratedMassRow_data();
    void unratedMassRow();
    void unratedRows_data();
    void unratedRows();
    void sideLoadRow_data();
    void sideLoadRow();
    void loadFactor_data();
    void loadFactor();
    void loadFactorRow_data();
    void loadFactorRow();
    void overallVerdict_data();
    void overallVerdict();
};

// Runs once before the other functions; the expected texts are written with a point.
void TstLoadRateTable::initTestCase()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstLoadRateTable::rowRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("ng");
    QTest::addColumn<bool>("unitEnabled");

    // Rows 1, 2, 4 and 7: -1 is the catalogue's "no limit"; the row shows "-" and passes.
    QTest::newRow("1 above limit") << 1 << 3000.0 << 2000.0 << 0.0 << 2 << "0~2000.00" << "150.0%"
        << true << true;
    // The limit itself still passes; NG begins above 100 percent.
    QTest::newRow("1 at limit") << 1 << 2000.0 << 2000.0 << 0.0 << 2 << "0~2000.00" << "100.0%"
        << false << true;
    QTest::newRow("1 no limit given") << 1 << 3000.0 << -1.0 << 0.0 << 2 << "-" << "-" << false
        << false;
    // A limit of 0 is a real limit, unlike -1. No rate can be formed by dividing by it, so the
    // rate is "-" while the range and the unit remain.
    QTest::newRow("1 zero limit fails") << 1 << 3000.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << true << true;
    // The lower end of row 2 appears as the plain number 500, without the two decimals, and the
    // rate is taken against the upper end: 2500 / 2000 = 125 percent.
    QTest::newRow("2 above limit") << 2 << 2500.0 << 2000.0 << 500.0 << 2 << "500~2000.00"
        << "125.0%" << true << true;
    QTest::newRow("2 no limit given") << 2 << 2500.0 << -1.0 << 0.0 << 2 << "-" << "-" << false
        << false;
    QTest::newRow("2 zero limit fails") << 2 << 2500.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << true << true;
    QTest::newRow("4 above limit") << 4 << 15.0 << 10.0 << 0.0 << 2 << "0~10.00" << "150.0%"
        << true << true;
    QTest::newRow("4 no limit given") << 4 << 15.0 << -1.0 << 0.0 << 2 << "-" << "-" << false
        << false;
    // Row 4 lets 0 against a limit of 0 pass, whereas rows 3, 7, 10 and 12 fail the same pair.
    QTest::newRow("4 zero limit, no mass") << 4 << 0.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << false << true;
    QTest::newRow("4 zero limit, some mass") << 4 << 1.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << true << true;
    // With no decimals both figures read "1000", so the row passes although 1000.4 is above the
    // limit.
    QTest::newRow("4 rate from shown texts, 0 decimals") << 4 << 1000.4 << 1000.0 << 0.0 << 0
        << "0~1000" << "100.0%" << false << true;
    // One decimal keeps 1000.4 apart from 1000.0. The rate of 100.04 percent is shown as "100.0%",
    // yet the row fails, so the judgement does not rest on the rounded rate text.
    QTest::newRow("4 rate from shown texts, 1 decimal") << 4 << 1000.4 << 1000.0 << 0.0 << 1
        << "0~1000.0" << "100.0%" << true << true;
    QTest::newRow("7 above limit") << 7 << 12.0 << 10.0 << 0.0 << 2 << "0~10.00" << "120.0%"
        << true << true;
    QTest::newRow("7 no limit given") << 7 << 12.0 << -1.0 << 0.0 << 2 << "-" << "-" << false
        << false;
    QTest::newRow("7 zero limit, no jig fails") << 7 << 0.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << true << true;
    // -2 is not read as a missing limit the way -1 is: it is shown as it stands and the row fails.
    QTest::newRow("7 negative limit fails") << 7 << 1.0 << -2.0 << 0.0 << 2 << "0~-2.00" << "-"
        << true << true;

    // Rows 3, 6, 9 and 10 check the lower end too; a zero upper end fails.
    QTest::newRow("3 below lower end") << 3 << 50.0 << 500.0 << 100.0 << 2 << "100.00~500.00"
        << "10.0%" << true << true;
    QTest::newRow("3 at lower end") << 3 << 100.0 << 500.0 << 100.0 << 2 << "100.00~500.00"
        << "20.0%" << false << true;
    QTest::newRow("3 within") << 3 << 300.0 << 500.0 << 100.0 << 2 << "100.00~500.00" << "60.0%"
        << false << true;
    QTest::newRow("3 above upper end") << 3 << 600.0 << 500.0 << 100.0 << 2 << "100.00~500.00"
        << "120.0%" << true << true;
    // Issue 10: a limit no judge gives (-1) shows "-", keeps OK and leaves the verdict.
    QTest::newRow("3 no limit given") << 3 << 300.0 << -1.0 << 100.0 << 2 << "-" << "-"
        << false << false;
    QTest::newRow("3 zero limit fails") << 3 << 0.0 << 0.0 << 0.0 << 2 << "0.00~0.00" << "-"
        << true << true;
    QTest::newRow("6 within") << 6 << 50.0 << 100.0 << 20.0 << 2 << "20.00~100.00" << "50.0%"
        << false << true;
    QTest::newRow("6 below lower end") << 6 << 10.0 << 100.0 << 20.0 << 2 << "20.00~100.00"
        << "10.0%" << true << true;
    QTest::newRow("6 no limits given") << 6 << 50.0 << -1.0 << -1.0 << 2 << "-" << "-"
        << false << false;
    // A missing upper end makes the whole range "-", although a lower end of 20 is there.
    QTest::newRow("6 no upper end above a lower end") << 6 << 50.0 << -1.0 << 20.0 << 2 << "-"
        << "-" << false << false;
    // A range that is upside down cannot be met. It shows "-" like a missing limit but fails, and
    // the unit stays enabled.
    QTest::newRow("6 lower end above upper end") << 6 << 50.0 << 40.0 << 60.0 << 2 << "-" << "-"
        << true << true;
    QTest::newRow("6 zero limit fails") << 6 << 50.0 << 0.0 << 0.0 << 2 << "0.00~0.00" << "-"
        << true << true;
    QTest::newRow("9 required thrust above") << 9 << 1200.0 << 1000.0 << 0.0 << 2 << "0.00~1000.00"
        << "120.0%" << true << true;
    QTest::newRow("9 no limit given") << 9 << 100.0 << -1.0 << 0.0 << 2 << "-" << "-" << false
        << false;
    QTest::newRow("9 zero limit fails") << 9 << 100.0 << 0.0 << 0.0 << 2 << "0.00~0.00" << "-"
        << true << true;
    QTest::newRow("10 above upper end") << 10 << 25.0 << 20.0 << 5.0 << 2 << "5.00~20.00"
        << "125.0%" << true << true;
    QTest::newRow("10 zero limit, zero speed fails") << 10 << 0.0 << 0.0 << 0.0 << 2 << "0.00~0.00"
        << "-" << true << true;
    QTest::newRow("10 no limit given") << 10 << 10.0 << -1.0 << 5.0 << 2 << "-" << "-"
        << false << false;
    // A lower end the catalogue does not give bounds nothing and is never shown as "-1.00".
    QTest::newRow("3 no lower end given") << 3 << 300.0 << 500.0 << -1.0 << 2 << "0.00~500.00"
        << "60.0%" << false << true;
    QTest::newRow("10 no lower end given, above") << 10 << 25.0 << 20.0 << -1.0 << 2
        << "0.00~20.00" << "125.0%" << true << true;

    // Rows 11 and 12.
    QTest::newRow("11 above limit") << 11 << 120.0 << 100.0 << 0.0 << 2 << "0~100.00" << "120.0%"
        << true << true;
    QTest::newRow("11 no limit given") << 11 << 20.0 << -1.0 << 0.0 << 2 << "-" << "-"
        << false << false;
    QTest::newRow("11 zero limit fails") << 11 << 20.0 << 0.0 << 0.0 << 2 << "0~0.00" << "-"
        << true << true;
    QTest::newRow("12 within") << 12 << 5.0 << 10.0 << 0.0 << 2 << "0~10.00" << "50.0%" << false
        << true;
    QTest::newRow("12 zero limit, nothing carried fails") << 12 << 0.0 << 0.0 << 0.0 << 2
        << "0~0.00" << "-" << true << true;
    QTest::newRow("12 no limit given") << 12 << 5.0 << -1.0 << 0.0 << 2 << "-" << "-"
        << false << false;
}

void TstLoadRateTable::rowRules()
{
    QFETCH(int, row);
    QFETCH(double, value);
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(int, decimals);
    QFETCH(QString, range);
    QFETCH(QString, rate);
    QFETCH(bool, ng);
    QFETCH(bool, unitEnabled);

    LoadRateInput in = inputShowing(row);
    setRow(in, row, value, upper, lower);
    // The formatter sets the number of decimals, which also decides what figures the rate is
    // formed from, as the two entries for 1000.4 show.
    const LoadRateTable table =
        actuator::buildLoadRateTable(in, actuator::fixedInBaseUnit(decimals));
    const LoadRateRow &r = table.row(row);
    QVERIFY(r.visible);
    QVERIFY(r.evaluated);
    QCOMPARE(r.rangeText(kJoiner), range);
    QCOMPARE(r.rateText, rate);
    QCOMPARE(r.ng, ng);
    QCOMPARE(r.unitEnabled, unitEnabled);
    // Compares the full list, so a changed row that upset a neighbour would be noticed.
    QCOMPARE(ngRows(table), ng ? QList<int>{row} : QList<int>{});
    QCOMPARE(table.AnyRowNG(), ng);
}

void TstLoadRateTable::unratedMassRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("use");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("unrated");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("ng");

    // Vertical mounting without a vertical limit or chart: the search drops the model, so the
    // mass row keeps its "-" but fails, where a limit merely not given still passes.
    QTest::newRow("4 not rated for the mass") << 4 << 0 << -1.0 << true << "-" << true;
    QTest::newRow("7 not rated for the jig mass") << 7 << 1 << -1.0 << true << "-" << true;
    QTest::newRow("4 no limit given") << 4 << 0 << -1.0 << false << "-" << false;
    QTest::newRow("7 no limit given") << 7 << 1 << -1.0 << false << "-" << false;
    // The flag counts only while the limit is missing. With a limit of 10 the mass of 1 is rated
    // and passes, although the flag is still set.
    QTest::newRow("4 a limit set later rates it") << 4 << 0 << 10.0 << true << "0~10.00"
        << false;
}

void TstLoadRateTable::unratedMassRow()
{
    QFETCH(int, row);
    QFETCH(int, use);
    QFETCH(double, upper);
    QFETCH(bool, unrated);
    QFETCH(QString, range);
    QFETCH(bool, ng);

    // Guide 0 and mounting 3 give the vertical case. Use 0 shows the mass row, use 1 the jig mass
    // row.
    LoadRateInput in = passingInput(1, use, 0, 3);
    setRow(in, row, 1.0, upper, 0.0);
    in.MassLimitUnrated = unrated;
    const LoadRateTable table = actuator::buildLoadRateTable(in, actuator::fixedInBaseUnit(2));
    const LoadRateRow &r = table.row(row);
    QVERIFY(r.visible);
    QCOMPARE(r.rangeText(kJoiner), range);
    QCOMPARE(r.ng, ng);
    QCOMPARE(ngRows(table), ng ? QList<int>{row} : QList<int>{});
    QCOMPARE(table.AnyRowNG(), ng);
}

void TstLoadRateTable::unratedRows_data()
{
    QTest::addColumn<int>("row");    // the row shown and read
    QTest::addColumn<int>("marked"); // the row whose missing limit the search drops on; 0 none
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("upper"); // row 8: the allowable Ly of the load factor
    QTest::addColumn<double>("lower");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QList<int>>("ngRows");

    // A marked row fails with "-" whatever allowable another judge left in it: the class
    // limit of the acceleration, a curve's mass, a real range.
    QTest::newRow("1 marked over a class limit") << 1 << 1 << 2500.0 << 3000.0 << 0.0 << "-"
        << "-" << QList<int>{1};
    QTest::newRow("1 marked, no limit given") << 1 << 1 << 2500.0 << -1.0 << 0.0 << "-" << "-"
        << QList<int>{1};
    // The same input as the entry above without the mark: it passes, so the mark alone turns "-"
    // into a failure.
    QTest::newRow("1 not marked, no limit given") << 1 << 0 << 2500.0 << -1.0 << 0.0 << "-"
        << "-" << QList<int>{};
    QTest::newRow("2 marked") << 2 << 2 << 1000.0 << 3000.0 << 0.0 << "-" << "-"
        << QList<int>{2};
    QTest::newRow("3 marked within a range") << 3 << 3 << 300.0 << 500.0 << 100.0 << "-" << "-"
        << QList<int>{3};
    // 15 against 10 would give 150 percent, but a marked row shows no rate.
    QTest::newRow("4 marked above its limit shows no rate") << 4 << 4 << 15.0 << 10.0 << 0.0
        << "-" << "-" << QList<int>{4};
    QTest::newRow("6 marked, no limits given") << 6 << 6 << 50.0 << -1.0 << -1.0 << "-" << "-"
        << QList<int>{6};
    QTest::newRow("7 marked") << 7 << 7 << 1.0 << 10.0 << 0.0 << "-" << "-" << QList<int>{7};
    // Row 8 has no value field of its own, so the value and the lower end are unused and 100 goes
    // to AllowLyMax.
    QTest::newRow("8 marked, factor formed") << 8 << 8 << 0.0 << 100.0 << 0.0 << "-" << "-"
        << QList<int>{8};
    // Unmarked, a missing allowable leaves row 8 OK, as loadFactorRow checks; the mark makes it
    // fail.
    QTest::newRow("8 marked, an allowable overhang missing") << 8 << 8 << 0.0 << -1.0 << 0.0
        << "-" << "-" << QList<int>{8};
    QTest::newRow("9 marked") << 9 << 9 << 100.0 << 1000.0 << 0.0 << "-" << "-" << QList<int>{9};
    QTest::newRow("10 marked") << 10 << 10 << 10.0 << 20.0 << 5.0 << "-" << "-"
        << QList<int>{10};
    QTest::newRow("11 marked, no limit given") << 11 << 11 << 20.0 << -1.0 << 0.0 << "-" << "-"
        << QList<int>{11};
    QTest::newRow("12 marked") << 12 << 12 << 5.0 << 10.0 << 0.0 << "-" << "-"
        << QList<int>{12};
    // The mark is the row's own: its neighbour stays rated, and a hidden row counts nowhere.
    QTest::newRow("3 rated beside marked 4") << 3 << 4 << 300.0 << 500.0 << 100.0
        << "100.00~500.00" << "60.0%" << QList<int>{4};
    QTest::newRow("4 rated beside marked 3") << 4 << 3 << 1.0 << 10.0 << 0.0 << "0~10.00"
        << "10.0%" << QList<int>{3};
    // Row 12 does not belong to type 1 positioning, so its mark reaches neither the list nor the
    // verdict.
    QTest::newRow("3 rated, a hidden row marked") << 3 << 12 << 300.0 << 500.0 << 100.0
        << "100.00~500.00" << "60.0%" << QList<int>{};
}

void TstLoadRateTable::unratedRows()
{
    QFETCH(int, row);
    QFETCH(int, marked);
    QFETCH(double, value);
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(QString, range);
    QFETCH(QString, rate);
    QFETCH(QList<int>, ngRows);

    LoadRateInput in = inputShowing(row);
    // setRow has no fields for row 8, so the test sets the allowable of one overhang instead.
    if (row == 8)
        in.AllowLyMax = upper;
    else
        setRow(in, row, value, upper, lower);
    // Bit n of UnratedRows stands for row n, so marking row 4 gives 16. In the data table 0 means
    // that nothing is marked, and the field keeps its initial value.
    if (marked > 0)
        in.UnratedRows = 1u << marked;
    const LoadRateTable table = actuator::buildLoadRateTable(in, actuator::fixedInBaseUnit(2));
    const LoadRateRow &r = table.row(row);
    QVERIFY(r.visible);
    QCOMPARE(r.rangeText(kJoiner), range);
    QCOMPARE(r.rateText, rate);
    // In this table the unit is enabled exactly when a rate is shown. That does not hold in
    // general: a zero limit has no rate but keeps its unit, see rowRules_data.
    QCOMPARE(r.unitEnabled, rate != QLatin1String("-"));
    // The fetched list has the same name as the helper and hides it; the leading :: reaches the
    // function.
    QCOMPARE(::ngRows(table), ngRows);
    QCOMPARE(table.AnyRowNG(), !ngRows.isEmpty());
}

void TstLoadRateTable::sideLoadRow_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("jigMass");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("ng");
    QTest::addColumn<bool>("unitEnabled");

    // 2 kg times 9.8 is 19.6 N, and 19.6 / 49 is 40 percent. The jig mass of 1 plays no part in
    // positioning.
    QTest::newRow("positioning: 2 kg gives 19.6 N") << 0 << 2.0 << 1.0 << 49.0 << "19.60"
        << "0~49.00" << "40.0%" << false << true;
    // Use 1 takes the jig mass instead of the mass: 1 times 9.8 is 9.8, a fifth of 49.
    QTest::newRow("pushing loads the jig") << 1 << 2.0 << 1.0 << 49.0 << "9.80" << "0~49.00"
        << "20.0%" << false << true;
    QTest::newRow("above limit") << 0 << 10.0 << 1.0 << 49.0 << "98.00" << "0~49.00" << "200.0%"
        << true << true;
    // Here -1 means something else than in rows such as 1 or 4: it fails, the range ends in a bare
    // 0 and the unit is switched off.
    QTest::newRow("negative limit: no side load allowed") << 0 << 2.0 << 1.0 << -1.0 << "19.60"
        << "0~0" << "-" << true << false;
    QTest::newRow("zero limit fails") << 0 << 2.0 << 1.0 << 0.0 << "19.60" << "0~0.00" << "-"
        << true << true;
}

void TstLoadRateTable::sideLoadRow()
{
    QFETCH(int, use);
    QFETCH(double, mass);
    QFETCH(double, jigMass);
    QFETCH(double, upper);
    QFETCH(QString, value);
    QFETCH(QString, range);
    QFETCH(QString, rate);
    QFETCH(bool, ng);
    QFETCH(bool, unitEnabled);

    LoadRateInput in = passingInput(1, use, 1, 0); // without guide, horizontal
    in.m_in = mass;
    in.m_jig_in = jigMass;
    in.AllowSideLoadMax = upper;
    const LoadRateTable table = actuator::buildLoadRateTable(in, actuator::fixedInBaseUnit(2));
    const LoadRateRow &r = table.row(5);
    QVERIFY(r.visible);
    QCOMPARE(r.valueText, value);
    QCOMPARE(r.rangeText(kJoiner), range);
    QCOMPARE(r.rateText, rate);
    QCOMPARE(r.ng, ng);
    QCOMPARE(r.unitEnabled, unitEnabled);
    QCOMPARE(table.AnyRowNG(), ng);
}

void TstLoadRateTable::loadFactor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("stMaxCount");
    QTest::addColumn<double>("Lx");
    QTest::addColumn<double>("Ly");
    QTest::addColumn<double>("Lz");
    QTest::addColumn<double>("allowLx");
    QTest::addColumn<double>("allowLy");
    QTest::addColumn<double>("allowLz");
    QTest::addColumn<double>("factor");

    // The factor adds up overhang over allowable for the axes in use: 50 / 100 + 100 / 200 = 1.
    // Counting Lx would add another 50.
    QTest::newRow("type 2 vertical ignores Lx") << 2 << 0 << 3 << 0 << 0 << 500.0 << 50.0 << 100.0
        << 10.0 << 100.0 << 200.0 << 1.0;
    QTest::newRow("type 2 horizontal adds Lx") << 2 << 0 << 0 << 0 << 0 << 10.0 << 50.0 << 100.0
        << 100.0 << 100.0 << 200.0 << 1.1;
    // A missing allowable matters only for an axis that is counted. Lx is not, so the result is
    // 0.5 + 0.2 rather than -1.
    QTest::newRow("type 2 vertical, unused Lx allowable missing") << 2 << 0 << 4 << 0 << 0 << 10.0
        << 50.0 << 20.0 << -1.0 << 100.0 << 100.0 << 0.7;
    // Mounted horizontally, type 3 counts a negative Lx as 0 and leaves 50 / 100. On the wall, in
    // the next entry, the same -30 counts as 30 and adds 0.3.
    QTest::newRow("type 3 horizontal, negative Lx counts 0") << 3 << 0 << 0 << 0 << 0 << -30.0
        << 0.0 << 50.0 << 100.0 << 100.0 << 100.0 << 0.5;
    QTest::newRow("type 3 wall, negative Lx counts") << 3 << 1 << 2 << 0 << 0 << -30.0 << 0.0
        << 50.0 << 100.0 << 100.0 << 100.0 << 0.8;
    // 0 means that this combination has no load factor, which differs from -1, where one is wanted
    // but cannot be formed.
    QTest::newRow("type 3 transfer has none") << 3 << 2 << 0 << 0 << 0 << 30.0 << 30.0 << 50.0
        << 100.0 << 100.0 << 100.0 << 0.0;
    // A StMaxCount of 0 drops the Ly term of 0.5 and leaves 0.1 + 0.2. With a count of 2 it
    // returns and the sum is 0.8.
    QTest::newRow("type 15 horizontal without count skips Ly") << 15 << 0 << 0 << 0 << 0 << 10.0
        << 50.0 << 20.0 << 100.0 << 100.0 << 100.0 << 0.3;
    QTest::newRow("type 15 horizontal with count") << 15 << 0 << 0 << 0 << 2 << 10.0 << 50.0
        << 20.0 << 100.0 << 100.0 << 100.0 << 0.8;
    QTest::newRow("type 16 vertical") << 16 << 0 << 3 << 0 << 0 << 10.0 << 50.0 << 20.0 << 100.0
        << 100.0 << 100.0 << 0.7;
    // The magnitudes count: -10, -50 and -20 give 0.1 + 0.5 + 0.2.
    QTest::newRow("type 27 vertical uses all three") << 27 << 0 << 3 << 0 << 0 << -10.0 << -50.0
        << -20.0 << 100.0 << 100.0 << 100.0 << 0.8;
    QTest::newRow("type 26 with guide has none") << 26 << 0 << 0 << 0 << 0 << 10.0 << 50.0 << 20.0
        << 100.0 << 100.0 << 100.0 << 0.0;
    QTest::newRow("type 26 without guide") << 26 << 0 << 0 << 1 << 0 << 10.0 << 50.0 << 20.0
        << 100.0 << 100.0 << 100.0 << 0.8;
    QTest::newRow("type 1 has none") << 1 << 0 << 0 << 0 << 0 << 10.0 << 50.0 << 20.0 << 100.0
        << 100.0 << 100.0 << 0.0;
    QTest::newRow("missing allowable") << 2 << 0 << 0 << 0 << 0 << 10.0 << 0.0 << 20.0 << 100.0
        << -1.0 << 100.0 << -1.0;
    // An allowable of 0 blocks the factor even when the overhang on that axis is 0 as well.
    QTest::newRow("zero allowable without overhang") << 2 << 0 << 0 << 0 << 0 << 10.0 << 10.0
        << 0.0 << 100.0 << 100.0 << 0.0 << -1.0;
}

void TstLoadRateTable::loadFactor()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(int, guide);
    QFETCH(int, stMaxCount);
    QFETCH(double, Lx);
    QFETCH(double, Ly);
    QFETCH(double, Lz);
    QFETCH(double, allowLx);
    QFETCH(double, allowLy);
    QFETCH(double, allowLz);
    QFETCH(double, factor);

    // The columns list mounting before guide, but passingInput takes guide first.
    LoadRateInput in = passingInput(type, use, guide, mounting);
    in.StMaxCount = stMaxCount;
    in.Lx_in = Lx;
    in.Ly_in = Ly;
    in.Lz_in = Lz;
    in.AllowLxMax = allowLx;
    in.AllowLyMax = allowLy;
    in.AllowLzMax = allowLz;
    // Three quotients of exact decimals: a few ulps at most.
    QVERIFY2(std::fabs(actuator::LoadFactor(in) - factor) <= 1e-12,
             qPrintable(QString::number(actuator::LoadFactor(in), 'g', 17)));
}

void TstLoadRateTable::loadFactorRow_data()
{
    QTest::addColumn<double>("Ly");
    QTest::addColumn<double>("allowLy");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("ng");
    QTest::addColumn<bool>("unitEnabled");

    // Type 2 vertical with Lz 100 against 200: the Ly term decides.
    QTest::newRow("factor of exactly 1 passes") << 50.0 << 100.0 << "1.00" << "100.0%" << false
        << true;
    // 60 / 100 + 100 / 200 = 1.1, above the limit of 1.
    QTest::newRow("factor above 1") << 60.0 << 100.0 << "1.10" << "110.0%" << true << true;
    // Issue 10: an allowable no judge gives leaves the factor "-" and OK; a real 0 fails.
    QTest::newRow("missing allowable") << 50.0 << -1.0 << "-" << "-" << false << false;
    // LoadFactor returns -1 for a missing and for a zero allowable alike; the row still tells them
    // apart, passing the first and failing the second.
    QTest::newRow("zero allowable with an overhang fails") << 50.0 << 0.0 << "-" << "-" << true
        << false;
    QTest::newRow("zero allowable fails") << 0.0 << 0.0 << "-" << "-" << true << false;
}

void TstLoadRateTable::loadFactorRow()
{
    QFETCH(double, Ly);
    QFETCH(double, allowLy);
    QFETCH(QString, value);
    QFETCH(QString, rate);
    QFETCH(bool, ng);
    QFETCH(bool, unitEnabled);

    LoadRateInput in = passingInput(2, 0, 0, 3);
    in.Lz_in = 100;
    in.AllowLzMax = 200;
    in.Ly_in = Ly;
    in.AllowLyMax = allowLy;
    const LoadRateTable table = actuator::buildLoadRateTable(in, actuator::fixedInBaseUnit(2));
    const LoadRateRow &r = table.row(8);
    QVERIFY(r.visible);
    QCOMPARE(r.valueText, value);
    // The range stays "0~1.00" even when no factor can be formed; a mark in UnratedRows, tested
    // above, does replace it by "-".
    QCOMPARE(r.rangeText(kJoiner), QStringLiteral("0~1.00"));
    QCOMPARE(r.rateText, rate);
    QCOMPARE(r.ng, ng);
    QCOMPARE(r.unitEnabled, unitEnabled);
    QCOMPARE(table.AnyRowNG(), ng);
}

void TstLoadRateTable::overallVerdict_data()
{
    QTest::addColumn<LoadRateInput>("input");
    QTest::addColumn<QList<int>>("failing");

    // Guide 1 and mounting 0 bring in the side-load row as well; the jig of 1 kg gives 9.8 against
    // 100.
    QTest::newRow("every row passes") << passingInput(1, 1, 1, 0) << QList<int>{};

    LoadRateInput pushSpeed = passingInput(1, 1);
    // Above the upper end of 20 set in passingInput.
    pushSpeed.yadangsudu_in = 30;
    QTest::newRow("only the pushing speed fails") << pushSpeed << QList<int>{10};

    LoadRateInput transferSpeed = passingInput(11, 2);
    transferSpeed.bansongsudu_in = 200;
    QTest::newRow("only the transfer speed fails") << transferSpeed << QList<int>{11};

    LoadRateInput transferredMass = passingInput(18, 2);
    transferredMass.bansongwuzhiliang_in = 20;
    QTest::newRow("only the transferred mass fails") << transferredMass << QList<int>{12};

    // Allowable fields keep the values of an earlier model; a row that is not shown is not judged.
    LoadRateInput hiddenForce = passingInput(1, 0);
    // 500 is far above the limit of 100, but positioning shows no row 6.
    hiddenForce.F_in = 500;
    QTest::newRow("a hidden row does not count") << hiddenForce << QList<int>{};

    LoadRateInput hiddenInverted = passingInput(3, 1);
    // A range from 60 to 40 would fail if row 6 were shown; type 3 pushing does not show it.
    hiddenInverted.AllowPushForceMin = 60;
    hiddenInverted.AllowPushForceMax = 40;
    QTest::newRow("inverted force range on a hidden row") << hiddenInverted << QList<int>{};

    LoadRateInput several = passingInput(1, 1);
    // 4000 exceeds 3000 and the pushing speed of 1 lies below its lower end of 5, so the two rows
    // fail at opposite ends.
    several.a1_in = 4000;
    several.yadangsudu_in = 1;
    QTest::newRow("two rows fail") << several << QList<int>{1, 10};
}

void TstLoadRateTable::overallVerdict()
{
    QFETCH(LoadRateInput, input);
    QFETCH(QList<int>, failing);

    const LoadRateTable table = actuator::buildLoadRateTable(input, actuator::fixedInBaseUnit(2));
    QCOMPARE(ngRows(table), failing);
    QCOMPARE(table.AnyRowNG(), !failing.isEmpty());
}

KOVA_REGISTER_TEST(TstLoadRateTable);
#include "tst_LoadRateTable.moc"
