/*
 * Checks how the motion chart picks its axis maxima and steps, using Qt Test. Each test slot runs
 * once per row of the slot that shares its name plus _data, so such a pair must be renamed
 * together and the QFETCH names must match the column names. Scaling the time axis can be refused,
 * which is why accepted and refused totals have separate tests. The position and speed axes come
 * straight back as values, so one table feeds the same number to both.
 */
#include "MotionChart.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>

using actuator::ChartAxis;

class TstMotionChart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scaleTimeAxis_data();
    void scaleTimeAxis();
    void scaleTimeAxisRefusesUnscalableTotal_data();
    void scaleTimeAxisRefusesUnscalableTotal();
    void fixedAxes_data();
    void fixedAxes();
};

void TstMotionChart::scaleTimeAxis_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");

    // Totals are chosen away from the trunc(mantissa * 1000) edges, where one ulp decides.
    QTest::newRow("2.3 s: step 0.5 rounds up") << 2.3 << 2.5 << 0.5;
    QTest::newRow("0.42 s: below one second") << 0.42 << 0.5 << 0.1;
    QTest::newRow("37 s: a decade above") << 37.0 << 40.0 << 10.0;
    QTest::newRow("1.3 s") << 1.3 << 1.5 << 0.5;
    QTest::newRow("exactly 1 s") << 1.0 << 1.0 << 0.5;
    QTest::newRow("exactly 10 s") << 10.0 << 10.0 << 5.0;
    QTest::newRow("4 s: on a step") << 4.0 << 4.0 << 1.0;
    QTest::newRow("7.1 s: step 2") << 7.1 << 8.0 << 2.0;
    // The expected maximum equals the total, five steps of 0.02, so a total on a decade boundary
    // must not be pushed up by a further step.
    QTest::newRow("0.1 s: mantissa 10") << 0.1 << 0.1 << 0.02;
    QTest::newRow("250 s") << 250.0 << 250.0 << 50.0;
    QTest::newRow("0.0035 s: three decades below") << 0.0035 << 0.004 << 0.001;
}

void TstMotionChart::scaleTimeAxis()
{
    QFETCH(double, total);
    QFETCH(double, maximum);
    QFETCH(double, increment);

    double copy = total;
    ChartAxis axis;
    QVERIFY(actuator::ScaleTimeAxis(copy, axis));
    // Powers of ten and steps of 0.5 carry one rounding each; 1e-12 relative is ample.
    QVERIFY2(std::fabs(axis.maximum - maximum) <= 1e-12 * maximum,
             qPrintable(QString::number(axis.maximum, 'g', 17)));
    QVERIFY2(std::fabs(axis.increment - increment) <= 1e-12 * increment,
             qPrintable(QString::number(axis.increment, 'g', 17)));
    // For a total of 2.3 the bound is 2.2977, which the expected 2.5 clears.
    QVERIFY(axis.maximum >= total * (1.0 - 1e-3)); // never clips more than the last 0.1 %
}

void TstMotionChart::scaleTimeAxisRefusesUnscalableTotal_data()
{
    QTest::addColumn<double>("total");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative pushing time") << -6.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

void TstMotionChart::scaleTimeAxisRefusesUnscalableTotal()
{
    QFETCH(double, total);

    double copy = total;
    // The axis starts with recognisable values so that the checks below can show that a refused
    // call leaves both fields as they were.
    ChartAxis axis{300.0, 100.0};
    QVERIFY(!actuator::ScaleTimeAxis(copy, axis));
    QCOMPARE(axis.maximum, 300.0);
    QCOMPARE(axis.increment, 100.0);
    // NaN is unequal even to itself, so that row needs the isnan branch to show that the total was
    // left alone.
    QVERIFY(copy == total || (std::isnan(copy) && std::isnan(total)));
}

void TstMotionChart::fixedAxes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("positionMax");
    QTest::addColumn<double>("positionIncrement");
    QTest::addColumn<double>("speedMax");
    QTest::addColumn<double>("speedIncrement");

    QTest::newRow("100") << 100.0 << 120.0 << 30.0 << 120.0 << 40.0;
    // The maximum is the next multiple strictly above the value, of 20 for position and of 30 for
    // speed, so 40 gives 60 for both. The step is a quarter of the position maximum and a third of
    // the speed maximum, here 15 and 20.
    QTest::newRow("40: next multiple of 20 above") << 40.0 << 60.0 << 15.0 << 60.0 << 20.0;
    QTest::newRow("39") << 39.0 << 40.0 << 10.0 << 60.0 << 20.0;
    QTest::newRow("29") << 29.0 << 40.0 << 10.0 << 30.0 << 10.0;
    // Rounding comes before the step up: 29.6 counts as 30 and moves the speed maximum to 60,
    // whereas 29 stays at 30.
    QTest::newRow("29.6 rounds to 30") << 29.6 << 40.0 << 10.0 << 60.0 << 20.0;
    QTest::newRow("0") << 0.0 << 20.0 << 5.0 << 30.0 << 10.0;
    // The figures match an input of 1e15, since 1e15 + 20 is the next multiple of both 20 and 30.
    QTest::newRow("beyond any catalogue value stays defined")
        << 1e300 << 1000000000000020.0 << 250000000000005.0 << 1000000000000020.0
        << 333333333333340.0;
}

void TstMotionChart::fixedAxes()
{
    QFETCH(double, value);
    QFETCH(double, positionMax);
    QFETCH(double, positionIncrement);
    QFETCH(double, speedMax);
    QFETCH(double, speedIncrement);

    const ChartAxis position = actuator::positionAxisFor(value);
    const ChartAxis speed = actuator::speedAxisFor(value);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so the steps obtained by
    // division need no tolerance of their own.
    QCOMPARE(position.maximum, positionMax);
    QCOMPARE(position.increment, positionIncrement);
    QCOMPARE(speed.maximum, speedMax);
    QCOMPARE(speed.increment, speedIncrement);
}

KOVA_REGISTER_TEST(TstMotionChart);
#include "tst_MotionChart.moc"
