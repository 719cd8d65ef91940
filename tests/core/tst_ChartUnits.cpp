/*
 * Checks how core::chartInUnits rescales a speed chart and how core::titleInUnit swaps the unit
 * written in a title. Qt Test runs each _data method first and then its partner once per row, so
 * the column names and types there must match the QFETCH calls. Scaled axes are expected to land
 * on round tick steps with the curve still below the top.
 */
#include "ChartUnits.h"
#include "TestRegistry.h"

#include <QTest>

// A speed chart drawn in the units of the values beside it.
class TstChartUnits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scaledChart_data();
    void scaledChart();
    void titleInUnit_data();
    void titleInUnit();
};

void TstChartUnits::scaledChart_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");

    // 300 mm/s in 3 ticks of 100: 11.81 in/s, 3 ticks of 5 (15); 200 mm in 4 of 50 is
    // 7.87 inch, 4 ticks of 2.
    QTest::newRow("unchanged") << 1.0 << 300.0 << 100.0;
    QTest::newRow("mm/s to inch/s") << 1 / 25.4 << 15.0 << 5.0;
    QTest::newRow("to a unit a thousand times smaller") << 1000.0 << 300000.0 << 100000.0;
    // 300 * 0.25 is 75 in three ticks of 25, already a round step, so neither value is raised the
    // way 11.81 becomes 15.
    QTest::newRow("a quarter of the steps") << 0.25 << 75.0 << 25.0;
}

void TstChartUnits::scaledChart()
{
    QFETCH(double, factor);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    core::SpeedChartData chart;
    chart.speed = {{0.0, 0.0}, {0.5, 280.0}, {1.0, 0.0}};
    chart.position = {{0.0, 0.0}, {1.0, 190.0}};
    chart.speedAxis = {300.0, 100.0};
    chart.positionAxis = {200.0, 50.0};
    chart.timeAxis = core::ChartAxis{2.0, 0.5};
    // Only the speed factor varies by row. Position goes through 1 / 25.4 each time, so its
    // expected axis is a constant 8 in steps of 2, and the point at 190 becomes about 7.48.
    const core::SpeedChartData shown = core::chartInUnits(chart, factor, 1 / 25.4);
    QCOMPARE(shown.speedAxis.maximum, maximum);
    QCOMPARE(shown.speedAxis.increment, increment);
    // Every point under its axis' top, the time axis as it was.
    QCOMPARE(shown.speed.size(), 3);
    // A failed size check returns from the test, so at(1) is reached only with three points
    // present.
    QCOMPARE(shown.speed.at(1).x(), 0.5);
    QCOMPARE(shown.speed.at(1).y(), 280.0 * factor);
    QVERIFY(shown.speed.at(1).y() <= shown.speedAxis.maximum);
    QCOMPARE(shown.positionAxis.maximum, 8.0);
    QCOMPARE(shown.positionAxis.increment, 2.0);
    QVERIFY(shown.position.at(1).y() <= shown.positionAxis.maximum);
    QCOMPARE(shown.timeAxis->maximum, 2.0);
}

void TstChartUnits::titleInUnit_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("speed") << "Speed (mm/s)" << "mm/s" << "inch/s" << "Speed (inch/s)";
    QTest::newRow("position, not the speed's mm") << "Position (mm)" << "mm" << "inch"
                                                  << "Position (inch)";
    QTest::newRow("Japanese") << "速度 (mm/s)" << "mm/s" << "inch/s" << "速度 (inch/s)";
    QTest::newRow("angle") << "Angle deg" << "deg" << "rad" << "Angle rad";
    QTest::newRow("base unit") << "Speed (mm/s)" << "mm/s" << "mm/s" << "Speed (mm/s)";
    // With no base unit in the title, or an empty target unit, the title is expected back
    // unchanged.
    QTest::newRow("title without the unit") << "Speed" << "mm/s" << "inch/s" << "Speed";
    QTest::newRow("no unit text") << "Speed (mm/s)" << "mm/s" << "" << "Speed (mm/s)";
}

void TstChartUnits::titleInUnit()
{
    QFETCH(QString, title);
    QFETCH(QString, base);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(core::titleInUnit(title, base, unit), expected);
}

KOVA_REGISTER_TEST(TstChartUnits);
#include "tst_ChartUnits.moc"
