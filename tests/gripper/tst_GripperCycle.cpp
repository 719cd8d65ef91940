/*
 * Checks the gripper cycle calculation against results worked out by hand: phase times, pushing
 * case, chart curves and axis scales. Each test takes its rows from the function of the same name
 * ending in _data, which names the columns that the test fetches. The full calculation is tested
 * through CalcCycleTime, for accepted and refused input, while the axis functions are also called
 * directly to reach their limits. Computed times and curve points are compared through near, whose
 * tolerance is relative above 1 and absolute below.
 */
#include "GripperCycle.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>

using namespace gripper;

namespace {

// Times are sums and square roots of exact inputs: 1e-12 covers their last-bit rounding.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); }

} // namespace

class TstGripperCycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void profiles_data();
    void profiles();
    void pushingReachesStartPosition_data();
    void pushingReachesStartPosition();
    void refusedInputs_data();
    void refusedInputs();
    void distanceAndSpeedAxes_data();
    void distanceAndSpeedAxes();
    void timeAxis_data();
    void timeAxis();
};

// Values are streamed in the order of the addColumn calls and must have exactly the column's type,
// which is why the enum is cast to int and the distances are written as 10.0. A phase that does
// not occur has time 0, and T is the sum of the other four times.
void TstGripperCycle::profiles_data()
{
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("Vp");
    QTest::addColumn<double>("Sp");
    QTest::addColumn<int>("pushCase");
    QTest::addColumn<QList<double>>("times"); // t1, t2, t3, t5, T
    QTest::addColumn<QList<double>>("axes");  // speed max/inc, distance max/inc, time max/inc
    QTest::addColumn<int>("speedPoints");
    QTest::addColumn<int>("positionPoints");

    const int none = int(PushCase::None);
    // The limit between the two shapes: reaching 100 at 1000 takes 100² / 2000 = 5 mm and stopping
    // another 5 mm, which uses up the 10 mm. V is just reached, no constant phase remains, and the
    // speed curve has 4 points instead of 5.
    QTest::newRow("positioning triangle")
        << false << 100.0 << 1000.0 << 1000.0 << 10.0 << 0.0 << 0.0 << none
        << QList<double>{0.1, 0, 0.1, 0, 0.2} << QList<double>{120, 40, 20, 5, 0.2, 0.05} << 4
        << 202;
    // Same 5 mm up and 5 mm down, leaving 40 mm at 100 mm/s: t2 = 0.4.
    QTest::newRow("positioning trapezoid")
        << false << 100.0 << 1000.0 << 1000.0 << 50.0 << 0.0 << 0.0 << none
        << QList<double>{0.1, 0.4, 0.1, 0, 0.6} << QList<double>{120, 40, 60, 15, 0.6, 0.2} << 5
        << 203;
    // Run-up 5 + 4.95 = 9.95 mm before Sp 15: t2 = 5.05 / 100.
    QTest::newRow("pushing A, V reached")
        << true << 100.0 << 1000.0 << 1000.0 << 20.0 << 10.0 << 15.0 << int(PushCase::A)
        << QList<double>{0.1, 0.0505, 0.09, 0.5, 0.7405}
        << QList<double>{120, 40, 40, 10, 0.8, 0.2} << 5 << 203;
    // V never reached: t1 = sqrt((400 + 2 x 1000 x 9.8) / 2e6) = 0.1, down from 100 to Vp 20
    // in t3 = 0.08, then 2.2 mm at 20 mm/s.
    QTest::newRow("pushing B, triangle down to Vp")
        << true << 150.0 << 1000.0 << 1000.0 << 12.0 << 20.0 << 9.8 << int(PushCase::B)
        << QList<double>{0.1, 0, 0.08, 0.11, 0.29}
        << QList<double>{180, 60, 20, 5, 0.3, 0.05} << 4 << 202;
    // V below Vp with a1 != a2: up to V at a1, then up to Vp at a2.
    // t2 = (5 - 0.025 - 0.15) / 10 = 0.4825.
    QTest::newRow("pushing C, a2 counts")
        << true << 10.0 << 2000.0 << 1000.0 << 6.0 << 20.0 << 5.0 << int(PushCase::C)
        << QList<double>{0.005, 0.4825, 0.01, 0.05, 0.5475}
        << QList<double>{30, 10, 20, 5, 0.6, 0.2} << 5 << 203;
}

void TstGripperCycle::profiles()
{
    QFETCH(bool, pushing);
    QFETCH(double, V);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, S);
    QFETCH(double, Vp);
    QFETCH(double, Sp);
    QFETCH(int, pushCase);
    QFETCH(QList<double>, times);
    QFETCH(QList<double>, axes);
    QFETCH(int, speedPoints);
    QFETCH(int, positionPoints);

    // The braces fill CycleInput by position: V, a1, a2, S, Vp, Sp, pushing. Exchanging two of the
    // doubles would still compile.
    const CycleResult r = CalcCycleTime({V, a1, a2, S, Vp, Sp, pushing});
    QVERIFY(r.computed);
    QCOMPARE(int(r.pushCase), pushCase);
    // The order must match the times column, since the loop compares by index and a failure
    // message gives only that index.
    const QList<double> got = {r.t1, r.t2, r.t3, r.t5, r.T};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(near(got[i], times[i]), qPrintable(QStringLiteral("time %1: %2").arg(i).arg(got[i])));
    QCOMPARE(r.chart.speedAxis.maximum, axes[0]);
    QCOMPARE(r.chart.speedAxis.increment, axes[1]);
    QCOMPARE(r.chart.positionAxis.maximum, axes[2]);
    QCOMPARE(r.chart.positionAxis.increment, axes[3]);
    // A failed QVERIFY leaves the function, so the axis is known to exist before the next two
    // lines dereference it. The size comparisons below protect the indexed access to the curve in
    // the same way.
    QVERIFY(r.chart.timeAxis);
    QVERIFY(near(r.chart.timeAxis->maximum, axes[4]));
    QVERIFY(near(r.chart.timeAxis->increment, axes[5]));
    QCOMPARE(r.chart.speed.size(), speedPoints);
    QCOMPARE(r.chart.position.size(), positionPoints);
    // The position curve never jumps: the end of the last motion phase is the start of
    // pushing (or the distance), and the curve only rises.
    const QPointF endOfMotion = r.chart.position.at(positionPoints - 2);
    // The second last point ends the motion and the last one ends the cycle. In the row for case A
    // they lie at 15 and 20 mm; when positioning, both lie at S.
    QVERIFY(near(endOfMotion.y(), pushing ? Sp : S));
    QVERIFY(near(r.chart.position.last().y(), S));
    for (int i = 1; i < r.chart.position.size(); ++i)
        QVERIFY(r.chart.position.at(i).y() >= r.chart.position.at(i - 1).y() - 1e-9);
}

void TstGripperCycle::pushingReachesStartPosition_data()
{
    QTest::addColumn<double>("Sp");
    QTest::addColumn<bool>("computed");

    // Vp 10 at 1000 mm/s2 needs 0.05 mm.
    QTest::newRow("start below the run-up") << 0.04 << false;
    // The limit itself is accepted: 10² / (2 x 1000) = 0.05 mm is just enough to reach Vp.
    QTest::newRow("start exactly at the run-up") << 0.05 << true;
    QTest::newRow("triangle B down to Vp") << 5.0 << true;
}

// The other inputs are fixed at V 100, both accelerations 1000, S 10 and Vp 10, so Sp alone
// decides the outcome. A refusal here is reported through messageKey; a computed result must leave
// that key empty.
void TstGripperCycle::pushingReachesStartPosition()
{
    QFETCH(double, Sp);
    QFETCH(bool, computed);

    const CycleResult r = CalcCycleTime({100, 1000, 1000, 10, 10, Sp, true});
    QCOMPARE(r.computed, computed);
    QCOMPARE(r.messageKey, computed ? QString() : QStringLiteral("MSGPRESSSPEED"));
    // The curve is checked for the 5 mm row only. The peak there is sqrt((10² + 2 x 1000 x 5) / 2)
    // = 71.06 mm/s, below V 100, hence case B without a constant phase.
    if (computed && Sp == 5.0) {
        QCOMPARE(r.pushCase, PushCase::B);
        QCOMPARE(r.chart.speed.size(), 4);
        QCOMPARE(r.chart.position.size(), 202);
        // Index 200 is the second last of the 202 points, where the motion ends and pushing
        // starts.
        QVERIFY(near(r.chart.position.at(200).y(), Sp));
        QVERIFY(near(r.chart.speed.at(2).y(), 10.0)); // down to Vp when pushing starts
    }
}

// Each row spoils one field and leaves the others valid, so the reported field can only come from
// that one.
void TstGripperCycle::refusedInputs_data()
{
    QTest::addColumn<CycleInput>("input");
    QTest::addColumn<int>("field");

    QTest::newRow("speed 0") << CycleInput{0, 1000, 1000, 10, 10, 5, false} << int(CycleField::V);
    QTest::newRow("deceleration 0") << CycleInput{100, 1000, 0, 10, 10, 5, false}
                                    << int(CycleField::a2);
    // Sp equal to S leaves no distance to push over, so the limit is already refused.
    QTest::newRow("start at the distance") << CycleInput{100, 1000, 1000, 10, 10, 10, true}
                                           << int(CycleField::Sp);
    // NaN makes every ordered comparison false, so a plain test for Vp <= 0 would let it through.
    QTest::newRow("pushing speed NaN") << CycleInput{100, 1000, 1000, 10, std::nan(""), 5, true}
                                       << int(CycleField::Vp);
}

void TstGripperCycle::refusedInputs()
{
    QFETCH(CycleInput, input);
    QFETCH(int, field);
    const CycleResult r = CalcCycleTime(input);
    QVERIFY(!r.computed);
    QCOMPARE(int(r.refused), field);
}

void TstGripperCycle::distanceAndSpeedAxes_data()
{
    QTest::addColumn<bool>("distance");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");

    // The scale of 0 to 5 in steps of 1 includes 5 itself. The rows above it expect four steps and
    // a maximum greater than the value: 5.01 goes to 20, and 20 goes to 40 rather than staying at
    // 20.
    QTest::newRow("distance 5") << true << 5.0 << 5.0 << 1.0;
    QTest::newRow("distance 4") << true << 4.0 << 5.0 << 1.0;
    QTest::newRow("distance 5.01") << true << 5.01 << 20.0 << 5.0;
    QTest::newRow("distance 20") << true << 20.0 << 40.0 << 10.0;
    QTest::newRow("distance 30.5 rounds to even") << true << 30.5 << 40.0 << 10.0;
    // Speed axes have three steps here, again with room above the value: 30 gives 60, not 30.
    QTest::newRow("speed 10") << false << 10.0 << 30.0 << 10.0;
    QTest::newRow("speed 30") << false << 30.0 << 60.0 << 20.0;
    QTest::newRow("speed 100") << false << 100.0 << 120.0 << 40.0;
}

void TstGripperCycle::distanceAndSpeedAxes()
{
    QFETCH(bool, distance);
    QFETCH(double, value);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    const core::ChartAxis a = distance ? distanceAxis(value) : speedAxis(value);
    QCOMPARE(a.maximum, maximum);
    QCOMPARE(a.increment, increment);
}

void TstGripperCycle::timeAxis_data()
{
    QTest::addColumn<double>("T");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");

    QTest::newRow("2.345") << 2.345 << true << 2.5 << 0.5;
    QTest::newRow("0.8") << 0.8 << true << 0.8 << 0.2;
    QTest::newRow("47") << 47.0 << true << 50.0 << 10.0;
    QTest::newRow("1.2 uses the 0.2 step") << 1.2 << true << 1.2 << 0.2;
    QTest::newRow("2.5004") << 2.5004 << true << 3.0 << 0.5;
    QTest::newRow("0.3") << 0.3 << true << 0.3 << 0.05;
    // The sum 0.1 + 0 + 0.2 is one bit above 0.3: its mantissa is above 3.
    QTest::newRow("0.1 + 0 + 0.2") << 0.1 + 0.0 + 0.2 << true << 0.3 << 0.1;
    // Zero and infinity have no usable decimal exponent, so no axis is expected. The two zeros at
    // the end of these rows only fill the columns and are not compared.
    QTest::newRow("zero") << 0.0 << false << 0.0 << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0.0 << 0.0;
}

void TstGripperCycle::timeAxis()
{
    QFETCH(double, T);
    QFETCH(bool, scaled);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    const auto a = ScaleTimeAxis(T);
    // Compared first, so that a missing axis ends the test before a is dereferenced.
    QCOMPARE(a.has_value(), scaled);
    if (scaled) {
        // 17 significant digits identify a double uniquely, so the message shows even a last-bit
        // difference.
        QVERIFY2(near(a->maximum, maximum), qPrintable(QString::number(a->maximum, 'g', 17)));
        QVERIFY2(near(a->increment, increment), qPrintable(QString::number(a->increment, 'g', 17)));
    }
}

// The Q_OBJECT class is defined in a source file, not a header, so moc's output for it has to be
// included at the end, after the class.
KOVA_REGISTER_TEST(TstGripperCycle);
#include "tst_GripperCycle.moc"
