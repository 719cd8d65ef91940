/*
 * Checks the cycle time calculation against times worked out by hand. motion packs the inputs,
 * computeCycleTime returns phase times, a total and chart series, and the tests compare them
 * within small tolerances. Positioning has a trapezoid or triangle profile plus settling time;
 * pushing approaches the start point S, arrives there at speed vp and covers the rest at that
 * speed. The later tables cover refused inputs, which must leave the result empty, and the number
 * of chart points.
 */
#include "CycleTime.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>

using actuator::CycleInput;
using actuator::CycleStatus;
using actuator::CycleTimeInput;
using actuator::CycleTimeResult;

Q_DECLARE_METATYPE(actuator::CycleInput)
Q_DECLARE_METATYPE(actuator::CycleTimeInput)
Q_DECLARE_METATYPE(actuator::CycleStatus)

namespace {

// The times come from a handful of double operations on values near 1; 1e-12 s is far above
// their rounding and far below any difference a wrong formula makes.
constexpr double kTimeTolerance = 1e-12;
// Positions sum 100 small phase steps of up to a few hundred mm.
constexpr double kPositionTolerance = 1e-9;

// A NaN on either side makes the comparison false, so an undefined result fails instead of
// slipping through.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

// A macro rather than a function, because QVERIFY2 returns from the function it stands in and that
// must be the test itself. The arguments are evaluated more than once, so they must have no side
// effects. 17 digits are enough to tell any two doubles apart in the failure text.
#define VERIFY_NEAR(actual, expected, tolerance)                                               \
    QVERIFY2(near((actual), (expected), (tolerance)),                                          \
             qPrintable(QStringLiteral(#actual " = %1, expected %2")                           \
                            .arg((actual), 0, 'g', 17)                                         \
                            .arg((expected), 0, 'g', 17)))

// D comes before V here, while the columns of pushing_data list V first. The last three inputs
// default to 0, which suits positioning.
CycleTimeInput motion(int use, double a1, double a2, double D, double V, double S = 0.0,
                      double vp = 0.0, double R = 0.0)
{
    CycleTimeInput in;
    in.Use_in = use;
    in.a1 = a1;
    in.a2 = a2;
    in.D = D;
    in.V = V;
    in.S = S;
    in.vp = vp;
    in.R = R;
    return in;
}

} // namespace

class TstCycleTime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void positioning_data();
    void positioning();
    void positioningChartAndAxes();
    void pushing_data();
    void pushing();
    void refusedInputs_data();
    void refusedInputs();
    void chartPoints_data();
    void chartPoints();
};

void TstCycleTime::positioning_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("R");
    QTest::addColumn<bool>("trapezoid");
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("T2");
    QTest::addColumn<double>("T3");
    QTest::addColumn<double>("Total");

    const double r01 = std::sqrt(0.1);
    // Reaching 100 at 1000 takes 0.1 and covers 5, and so does stopping. The remaining 90 at speed
    // 100 take 0.9, and the settling time of 0.2 brings 1.1 to 1.3.
    QTest::newRow("trapezoid with settling time")
        << 0 << 1000.0 << 1000.0 << 100.0 << 100.0 << 0.2 << true << 0.1 << 0.9 << 0.1 << 1.3;
    // Reaching 500 would need 125 to speed up and 125 to slow down, more than the 100 available.
    // The peak is then sqrt(100000), about 316.2, and dividing by 1000 gives sqrt(0.1) for both
    // phases.
    QTest::newRow("triangle: too short to reach V")
        << 0 << 1000.0 << 1000.0 << 100.0 << 500.0 << 0.0 << false << r01 << 0.0 << r01
        << 2 * r01;
    // O = 10 mm for these values: the boundary itself is a triangle with the trapezoid's times.
    QTest::newRow("boundary D = O is a triangle")
        << 0 << 1000.0 << 1000.0 << 10.0 << 100.0 << 0.0 << false << 0.1 << 0.0 << 0.1 << 0.2;
    QTest::newRow("just above the boundary is a trapezoid")
        << 0 << 1000.0 << 1000.0 << 10.001 << 100.0 << 0.0 << true << 0.1 << 1e-5 << 0.1
        << 0.20001;
    QTest::newRow("just below the boundary is a triangle")
        << 0 << 1000.0 << 1000.0 << 9.999 << 100.0 << 0.0 << false << std::sqrt(0.009999)
        << 0.0 << std::sqrt(0.009999) << 2 * std::sqrt(0.009999);
    // The peak squared is 2 * 2000 * 500 * 100 / 2500 = 80000. Divided by 2000 squared this is
    // 0.02, by 500 squared 0.32, the squares of T1 and T3.
    QTest::newRow("triangle with unequal accelerations")
        << 0 << 2000.0 << 500.0 << 100.0 << 1000.0 << 0.0 << false << std::sqrt(0.02) << 0.0
        << std::sqrt(0.32) << std::sqrt(0.02) + std::sqrt(0.32);
    QTest::newRow("transfer is computed as positioning")
        << 2 << 1000.0 << 1000.0 << 100.0 << 100.0 << 0.2 << true << 0.1 << 0.9 << 0.1 << 1.3;
    // Unlike a NaN distance, which is refused, a NaN here only drops the settling time: 1.3
    // becomes 1.1.
    QTest::newRow("unreadable settling time counts as 0")
        << 0 << 1000.0 << 1000.0 << 100.0 << 100.0 << std::numeric_limits<double>::quiet_NaN()
        << true << 0.1 << 0.9 << 0.1 << 1.1;
}

void TstCycleTime::positioning()
{
    QFETCH(int, use);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, D);
    QFETCH(double, V);
    QFETCH(double, R);
    QFETCH(bool, trapezoid);
    QFETCH(double, T1);
    QFETCH(double, T2);
    QFETCH(double, T3);
    QFETCH(double, Total);

    const CycleTimeResult r = actuator::computeCycleTime(motion(use, a1, a2, D, V, 0, 0, R));
    QCOMPARE(r.status, CycleStatus::Computed);
    QVERIFY(!r.pushing);
    QCOMPARE(r.trapezoid, trapezoid);
    VERIFY_NEAR(r.T1, T1, kTimeTolerance);
    VERIFY_NEAR(r.T2, T2, kTimeTolerance);
    VERIFY_NEAR(r.T3, T3, kTimeTolerance);
    QCOMPARE(r.T5, 0.0);
    VERIFY_NEAR(r.Total, Total, kTimeTolerance);
    // The motion covers exactly D, whichever profile it takes.
    VERIFY_NEAR(r.chart.position.last().y(), D, kPositionTolerance);
    // The position series runs on to Total, so a settling time appears as a final stretch in which
    // D is held.
    VERIFY_NEAR(r.chart.position.last().x(), Total, kTimeTolerance);
}

void TstCycleTime::positioningChartAndAxes()
{
    const CycleTimeResult r =
        actuator::computeCycleTime(motion(0, 1000.0, 1000.0, 100.0, 100.0, 0, 0, 0.2));
    // The maxima lie above the plotted values: 100 gives 120, for position in four increments of
    // 30 and for speed in three of 40; the total of 1.3 gives 1.5 in three of 0.5.
    QCOMPARE(r.chart.positionAxis.maximum, 120.0);
    QCOMPARE(r.chart.positionAxis.increment, 30.0);
    QCOMPARE(r.chart.speedAxis.maximum, 120.0);
    QCOMPARE(r.chart.speedAxis.increment, 40.0);
    QVERIFY(r.chart.timeAxis.has_value());
    VERIFY_NEAR(r.chart.timeAxis->maximum, 1.5, 1e-12);
    VERIFY_NEAR(r.chart.timeAxis->increment, 0.5, 1e-12);

    // The triangle peaks at a1*T1, below the set speed.
    const CycleTimeResult t =
        actuator::computeCycleTime(motion(0, 1000.0, 1000.0, 100.0, 500.0));
    VERIFY_NEAR(t.chart.speed.at(1).y(), 1000.0 * std::sqrt(0.1), 1e-9);
    // The speed axis follows the set speed of 500, not the peak of about 316.
    QCOMPARE(t.chart.speedAxis.maximum, 510.0);
    QCOMPARE(t.chart.speedAxis.increment, 170.0);
}

void TstCycleTime::pushing_data()
{
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("vp");
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("T2");
    QTest::addColumn<double>("T3");
    QTest::addColumn<double>("T5");
    QTest::addColumn<double>("speedAxisMax");

    // Speeding up covers 5, slowing from 100 to 10 covers (10000 - 100) / 2000 = 4.95. Of S = 80
    // that leaves 70.05 at speed 100, so T2 is 0.7005; the last 20 at speed 10 take 2.
    QTest::newRow("reaches V, then slows to vp")
        << 1000.0 << 1000.0 << 100.0 << 100.0 << 80.0 << 10.0 << 0.1 << 0.7005 << 0.09 << 2.0
        << 120.0;
    // The peak v must satisfy v*v/2000 + (v*v - 100)/2000 = 5, so v*v = 5050 and T1 = v/1000,
    // which is this root. Slowing to 10 takes 0.01 less than speeding up from 0.
    const double peakTime = std::sqrt(10100.0 / 2e6);
    QTest::newRow("no room to reach V")
        << 1000.0 << 1000.0 << 100.0 << 100.0 << 5.0 << 10.0 << peakTime << 0.0
        << peakTime - 0.01 << 9.5 << 120.0;
    // Reaching 10 at 1000 needs 100/2000 = 0.05, exactly S. T2 and T3 are therefore 0 and the
    // other 99.95 take 9.995.
    QTest::newRow("start point exactly at the limit passes")
        << 1000.0 << 1000.0 << 100.0 << 100.0 << 0.05 << 10.0 << 0.01 << 0.0 << 0.0 << 9.995
        << 120.0;
    // T3 is here the time to rise from 10 to 50 at 500. It covers 2.4, so T2 = (20 - 0.05 - 2.4) /
    // 10 = 1.755. The axis maximum of 60 comes from vp = 50, since V is lower.
    QTest::newRow("pushing faster than V: speeds up at a2, axis from vp")
        << 1000.0 << 500.0 << 10.0 << 60.0 << 20.0 << 50.0 << 0.01 << 1.755 << 0.08 << 0.8
        << 60.0;
    QTest::newRow("pushing at V") << 1000.0 << 1000.0 << 50.0 << 20.0 << 10.0 << 50.0 << 0.05
                                  << 0.175 << 0.0 << 0.2 << 60.0;
    QTest::newRow("start point just inside the end")
        << 1000.0 << 1000.0 << 100.0 << 100.0 << 99.9 << 10.0 << 0.1 << 0.8995 << 0.09
        << 0.01 << 120.0;
}

void TstCycleTime::pushing()
{
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, V);
    QFETCH(double, D);
    QFETCH(double, S);
    QFETCH(double, vp);
    QFETCH(double, T1);
    QFETCH(double, T2);
    QFETCH(double, T3);
    QFETCH(double, T5);
    QFETCH(double, speedAxisMax);

    // A settling time of 0.7 is passed on purpose: the total below must not contain it.
    const CycleTimeResult r = actuator::computeCycleTime(motion(1, a1, a2, D, V, S, vp, 0.7));
    QCOMPARE(r.status, CycleStatus::Computed);
    QVERIFY(r.pushing);
    VERIFY_NEAR(r.T1, T1, kTimeTolerance);
    VERIFY_NEAR(r.T2, T2, kTimeTolerance);
    VERIFY_NEAR(r.T3, T3, kTimeTolerance);
    VERIFY_NEAR(r.T5, T5, kTimeTolerance);
    VERIFY_NEAR(r.Total, T1 + T2 + T3 + T5, kTimeTolerance); // no settling time in pushing
    QCOMPARE(r.chart.speedAxis.maximum, speedAxisMax);

    // The speed ends at vp; the position reaches S with the approach phase and D at the end.
    VERIFY_NEAR(r.chart.speed.last().y(), vp, 1e-9);
    const QList<QPointF> &x = r.chart.position;
    const QPointF approachEnd = x.at(x.size() - 2);
    VERIFY_NEAR(approachEnd.x(), T1 + T2 + T3, kTimeTolerance);
    VERIFY_NEAR(approachEnd.y(), S, kPositionTolerance);
    VERIFY_NEAR(x.last().y(), D, kPositionTolerance);

    // The curve's speed at the start point is vp: no kink where the pushing line begins.
    const QPointF beforeEnd = x.at(x.size() - 3);
    // Mean speed over the last of the 100 steps of the phase. It differs from vp by half of a2 *
    // T3 / 100, so the tolerance below is twice the expected gap; in the first row that is 0.45
    // against 0.9. With T3 = 0 the steps take no time and the quotient means nothing, so it is not
    // checked.
    const double approachSlope =
        (approachEnd.y() - beforeEnd.y()) / (approachEnd.x() - beforeEnd.x());
    if (T3 > 0.0)
        VERIFY_NEAR(approachSlope, vp, std::fabs(a2) * T3 / 100.0);
}

void TstCycleTime::refusedInputs_data()
{
    QTest::addColumn<CycleTimeInput>("input");
    QTest::addColumn<CycleStatus>("status");
    QTest::addColumn<CycleInput>("refused");
    QTest::addColumn<QString>("key");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString range = QStringLiteral("MSG0017");
    const QString tooClose = QStringLiteral("MSGPRESSSPEED");

    QTest::newRow("zero speed") << motion(0, 1000, 1000, 100, 0) << CycleStatus::InputRefused
                                << CycleInput::Speed << range;
    QTest::newRow("infinite speed") << motion(0, 1000, 1000, 100, inf)
                                    << CycleStatus::InputRefused << CycleInput::Speed << range;
    // Positive but so small that a time overflows to infinity, which no page may show.
    QTest::newRow("tiny speed") << motion(0, 1000, 1000, 100, 1e-307)
                                << CycleStatus::InputRefused << CycleInput::Speed << range;
    // The approach of about 50 divided by 1e-307 exceeds the largest double, about 1.8e308. The
    // input named as refused is V, not vp.
    QTest::newRow("tiny speed when pushing")
        << motion(1, 1000, 1000, 100, 1e-307, 50, 10) << CycleStatus::InputRefused
        << CycleInput::Speed << range;
    QTest::newRow("tiny pushing speed")
        << motion(1, 1000, 1000, 100, 100, 50, 1e-307) << CycleStatus::InputRefused
        << CycleInput::PushingSpeed << range;
    QTest::newRow("zero acceleration")
        << motion(0, 0, 1000, 100, 100) << CycleStatus::InputRefused << CycleInput::Acceleration
        << range;
    QTest::newRow("negative deceleration")
        << motion(2, 1000, -5, 100, 100) << CycleStatus::InputRefused
        << CycleInput::Deceleration << range;
    QTest::newRow("NaN distance") << motion(0, 1000, 1000, nan, 100)
                                  << CycleStatus::InputRefused << CycleInput::MovementDistance
                                  << range;
    QTest::newRow("zero pushing speed")
        << motion(1, 1000, 1000, 100, 100, 50, 0) << CycleStatus::InputRefused
        << CycleInput::PushingSpeed << range;
    QTest::newRow("start point beyond a shortened distance")
        << motion(1, 1000, 1000, 100, 100, 160, 10) << CycleStatus::InputRefused
        << CycleInput::StartPoint << range;
    QTest::newRow("start point at the end")
        << motion(1, 1000, 1000, 100, 100, 100, 10) << CycleStatus::InputRefused
        << CycleInput::StartPoint << range;
    QTest::newRow("negative start point")
        << motion(1, 1000, 1000, 100, 100, -1, 10) << CycleStatus::InputRefused
        << CycleInput::StartPoint << range;
    // Reaching 10 at 1000 needs 0.05, so 0.04 is too short. This has its own status and message,
    // and no single input is named as refused.
    QTest::newRow("start point too close for vp")
        << motion(1, 1000, 1000, 100, 100, 0.04, 10) << CycleStatus::StartPointTooClose
        << CycleInput::None << tooClose;
    // Needed are 0.05 to reach 10 and 2.4 more to reach 50 at 500, together 2.45, but S is 2.
    QTest::newRow("too close when speeding up to vp")
        << motion(1, 1000, 500, 60, 10, 2.0, 50) << CycleStatus::StartPointTooClose
        << CycleInput::None << tooClose;
    QTest::newRow("positioning ignores the pushing inputs")
        << motion(0, 1000, 1000, 100, 100, 500, 0) << CycleStatus::Computed << CycleInput::None
        << QString();
    // Nothing is refused here: the status alone tells that no calculation took place, and the
    // message key stays empty.
    QTest::newRow("unknown use computes nothing")
        << motion(3, 1000, 1000, 100, 100) << CycleStatus::NotComputed << CycleInput::None
        << QString();
}

void TstCycleTime::refusedInputs()
{
    QFETCH(CycleTimeInput, input);
    QFETCH(CycleStatus, status);
    QFETCH(CycleInput, refused);
    QFETCH(QString, key);

    const CycleTimeResult r = actuator::computeCycleTime(input);
    QCOMPARE(r.status, status);
    QCOMPARE(r.refusedInput, refused);
    QCOMPARE(r.messageKey, key);
    if (status != CycleStatus::Computed) {
        QCOMPARE(r.Total, 0.0);
        QVERIFY(r.chart.speed.isEmpty());
        QVERIFY(r.chart.position.isEmpty());
        QVERIFY(!r.chart.timeAxis.has_value());
    }
}

void TstCycleTime::chartPoints_data()
{
    QTest::addColumn<CycleTimeInput>("input");
    QTest::addColumn<int>("speedPoints");
    QTest::addColumn<int>("positionPoints");

    // A phase at constant speed costs one point in either series: 5 and 203 with it, 4 and 202
    // without. The position series takes 100 steps for each of the two speed changes.
    QTest::newRow("positioning trapezoid") << motion(0, 1000, 1000, 100, 100) << 5 << 203;
    QTest::newRow("positioning triangle") << motion(0, 1000, 1000, 100, 500) << 4 << 202;
    QTest::newRow("pushing reaching V") << motion(1, 1000, 1000, 100, 100, 80, 10) << 5 << 203;
    QTest::newRow("pushing without room") << motion(1, 1000, 1000, 100, 100, 5, 10) << 4 << 202;
    QTest::newRow("pushing above V") << motion(1, 1000, 500, 60, 10, 20, 50) << 5 << 203;
}

void TstCycleTime::chartPoints()
{
    QFETCH(CycleTimeInput, input);
    QFETCH(int, speedPoints);
    QFETCH(int, positionPoints);

    const CycleTimeResult r = actuator::computeCycleTime(input);
    QCOMPARE(r.chart.speed.size(), speedPoints);
    QCOMPARE(r.chart.position.size(), positionPoints);
    QCOMPARE(r.chart.speed.first(), QPointF(0, 0));
    QCOMPARE(r.chart.position.first(), QPointF(0, 0));
    VERIFY_NEAR(r.chart.speed.last().x(), r.Total, kTimeTolerance);
    // Time never runs backwards along either series.
    for (qsizetype i = 1; i < r.chart.position.size(); ++i)
        QVERIFY(r.chart.position.at(i).x() >= r.chart.position.at(i - 1).x());
    // Equal neighbouring times are allowed, since a phase or settling time of 0 can put two points
    // at the same moment.
    for (qsizetype i = 1; i < r.chart.speed.size(); ++i)
        QVERIFY(r.chart.speed.at(i).x() >= r.chart.speed.at(i - 1).x());
}

KOVA_REGISTER_TEST(TstCycleTime);
#include "tst_CycleTime.moc"
