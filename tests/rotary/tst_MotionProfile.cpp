/*
 * Checks the timing and the chart of a swing, with or without a pushing part at its end.
 * computeMotion sorts the input into a MotionCase and gives the segment times T1 to T4 and their
 * total T5, or a MotionFault. motionChart then samples speed and angle over those times on axes
 * that valueAxisFor and timeAxisFor round to readable steps. The last test ties both halves
 * together: speedAt and angleAt, evaluated at the computed times, must arrive at the angles the
 * times were computed from.
 */
#include "MotionProfile.h"

#include "TestRegistry.h"

#include <QTest>

#include <limits>

using rotary::MotionCase;
using rotary::MotionFault;
using rotary::MotionInput;

Q_DECLARE_METATYPE(MotionInput)
Q_DECLARE_METATYPE(MotionCase)
Q_DECLARE_METATYPE(MotionFault)

namespace {

MotionInput positioning(double angle, double speed = 200)
{
    MotionInput in;
    in.accel = in.decel = 3000;
    in.angle = angle;
    in.speed = speed;
    return in;
}

// The swing runs to pushAngle as usual and from there to angle at pushSpeed, so T4 = (angle -
// pushAngle) / pushSpeed. All four arguments are doubles, and swapped ones would compile: both
// angles come first, then both speeds.
MotionInput pushing(double angle, double pushAngle, double speed, double pushSpeed)
{
    MotionInput in = positioning(angle, speed);
    in.pushing = true;
    in.pushAngle = pushAngle;
    in.pushSpeed = pushSpeed;
    return in;
}

} // namespace

class TstMotionProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void times_data();
    void times();
    void faults_data();
    void faults();
    void valueAxis_data();
    void valueAxis();
    void timeAxis_data();
    void timeAxis();
    void chartOfTheTrapezoid();
    void speedCurveEndsOnTheLastStep();
    void curvesReachTheSwingAngle_data();
    void curvesReachTheSwingAngle();
};

void TstMotionProfile::times_data()
{
    QTest::addColumn<MotionInput>("in");
    QTest::addColumn<MotionCase>("kind");
    QTest::addColumn<QList<double>>("t"); // T1..T5

    // The ramps cover 100 · 0.1333 = 13.33 deg at their mean speed, and the other 36.67 deg take
    // 0.1833 s at 200 deg/s, so T5 = 0.3167 s.
    QTest::newRow("positioning trapezoid, 50 deg")
        << positioning(50) << MotionCase::PositionTrapezoid
        << QList<double>{200.0 / 3000, (50 - 100 * (2 * 200.0 / 3000)) / 200, 200.0 / 3000, 0,
                         2 * 200.0 / 3000 + (50 - 100 * (2 * 200.0 / 3000)) / 200};
    // sqrt(2 * 10 / (3000 + 3000)) = 0.0577
    QTest::newRow("positioning triangle, 10 deg")
        << positioning(10) << MotionCase::PositionTriangle
        << QList<double>{std::sqrt(20.0 / 6000), 0, std::sqrt(20.0 / 6000), 0,
                         2 * std::sqrt(20.0 / 6000)};
    // The same times as for +10 deg: the direction of the swing does not count.
    QTest::newRow("negative angle is its absolute value")
        << positioning(-10) << MotionCase::PositionTriangle
        << QList<double>{std::sqrt(20.0 / 6000), 0, std::sqrt(20.0 / 6000), 0,
                         2 * std::sqrt(20.0 / 6000)};
    // ω 200 ≥ ωp 20: 200²/6000 + (200² - 20²)/6000 = 13.27 <= 40: trapezoid.
    QTest::newRow("pushing trapezoid")
        << pushing(50, 40, 200, 20) << MotionCase::PushTrapezoid
        << QList<double>{200.0 / 3000, (40 - 40000.0 / 6000 - 39600.0 / 6000) / 200,
                         180.0 / 3000, 10.0 / 20,
                         200.0 / 3000 + (40 - 40000.0 / 6000 - 39600.0 / 6000) / 200
                             + 180.0 / 3000 + 0.5};
    // 200²/6000 + 39600/6000 = 13.27 > 10: triangle; T1 = sqrt((2·3000·10 + 400) / (2·3000²)).
    QTest::newRow("pushing triangle")
        << pushing(20, 10, 200, 20) << MotionCase::PushTriangle
        << QList<double>{std::sqrt(60400.0 / 18e6), 0,
                         (3000 * std::sqrt(60400.0 / 18e6) - 20) / 3000, 0.5,
                         std::sqrt(60400.0 / 18e6) + (3000 * std::sqrt(60400.0 / 18e6) - 20) / 3000
                             + 0.5};
    // Here T3 speeds up from 10 to 30 deg/s instead of braking. The two ramps cover 30²/6000 =
    // 0.15 deg, which leaves 39.85 deg at 10 deg/s, or 3.985 s.
    QTest::newRow("pushing slower than the pushing speed")
        << pushing(50, 40, 10, 30) << MotionCase::PushSlower
        << QList<double>{10.0 / 3000, (40 - 900.0 / 6000) / 10, 20.0 / 3000, 10.0 / 30,
                         10.0 / 3000 + (40 - 900.0 / 6000) / 10 + 20.0 / 3000 + 10.0 / 30};
}

void TstMotionProfile::times()
{
    QFETCH(MotionInput, in);
    QFETCH(MotionCase, kind);
    QFETCH(QList<double>, t);
    const rotary::MotionProfile p = rotary::computeMotion(in);
    QVERIFY(p.fault == MotionFault::None);
    QCOMPARE(p.times.kind, kind);
    const QList<double> got{p.times.T1, p.times.T2, p.times.T3, p.times.T4, p.times.T5};
    // A failure prints 1 to 5, the number of the T that is off.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(got.at(i) - t.at(i)) < 1e-12, qPrintable(QString::number(i + 1)));
}

void TstMotionProfile::faults_data()
{
    QTest::addColumn<MotionInput>("in");
    QTest::addColumn<MotionFault>("fault");

    // Only 0.5 deg is left for the pushing part; the next row shows that exactly 1 deg is enough.
    QTest::newRow("pushing start half a degree short") << pushing(50, 49.5, 200, 20)
                                                       << MotionFault::PushStartTooLate;
    QTest::newRow("pushing start exactly 1 deg short is allowed") << pushing(50, 49, 200, 20)
                                                                  << MotionFault::None;
    // Reaching 20 deg/s at 3000 deg/s² takes 20²/6000 = 0.067 deg, more than the 0.05 deg before
    // the pushing part starts.
    QTest::newRow("pushing speed not reachable") << pushing(50, 0.05, 200, 20)
                                                 << MotionFault::PushNotReachable;
    // These hung the program: a total time of 0 or infinity never scales.
    QTest::newRow("swing angle 0") << positioning(0) << MotionFault::NoTotalTime;
    // The 10 deg of pushing would never end at speed 0. This is reported as a pushing fault, not
    // as a missing total time.
    QTest::newRow("pushing speed 0") << pushing(50, 40, 200, 0) << MotionFault::PushNotReachable;
    QTest::newRow("speed 0") << positioning(50, 0) << MotionFault::NoTotalTime;
}

void TstMotionProfile::faults()
{
    QFETCH(MotionInput, in);
    QFETCH(MotionFault, fault);
    QCOMPARE(rotary::computeMotion(in).fault, fault);
}

// The axis ends at the next multiple of 20 strictly above the rounded value and has four
// divisions. A value on a multiple moves up, 200 to 220, so the curve stays below the top edge.
void TstMotionProfile::valueAxis_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");
    QTest::newRow("199") << 199.0 << 200.0 << 50.0;
    QTest::newRow("200") << 200.0 << 220.0 << 55.0;
    QTest::newRow("40") << 40.0 << 60.0 << 15.0;
    QTest::newRow("0") << 0.0 << 20.0 << 5.0;
    // Rounding comes before the step up: 219.5 becomes 220 and moves on to 240, where the
    // unrounded value would have stopped at 220.
    QTest::newRow("219.5 rounds to even 220") << 219.5 << 240.0 << 60.0;
    QTest::newRow("218.5 rounds to even 218") << 218.5 << 220.0 << 55.0;
}

void TstMotionProfile::valueAxis()
{
    QFETCH(double, m);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    const core::ChartAxis a = rotary::valueAxisFor(m);
    QCOMPARE(a.maximum, maximum);
    QCOMPARE(a.increment, increment);
}

// The total is scaled by a power of ten, the scaled size picks a step of 0.2, 0.5 or 1, and the
// maximum is the total rounded up to that step. So 0.35 scales to 3.5 and ends at 4 in steps of 1,
// giving 0.4 by 0.1, while 12 scales to 1.2 and keeps its own value in steps of 2.
void TstMotionProfile::timeAxis_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");
    QTest::newRow("0.35") << 0.35 << 0.4 << 0.1;
    QTest::newRow("2.4") << 2.4 << 2.5 << 0.5;
    QTest::newRow("12") << 12.0 << 12.0 << 2.0;
    QTest::newRow("1") << 1.0 << 1.0 << 0.2;
    QTest::newRow("0.3167") << 0.31666666666666665 << 0.4 << 0.1;
    // 0.1 + 0.1 + 0.1 scales to 3.0000000000000004: still the 0.5 step.
    QTest::newRow("three tenths summed") << 0.1 + 0.1 + 0.1 << 0.3 << 0.05;
    // An exact power of ten scales to 1, not to 10, and so gets five divisions.
    QTest::newRow("0.1") << 0.1 << 0.1 << 0.02;
    QTest::newRow("150") << 150.0 << 150.0 << 50.0;
}

void TstMotionProfile::timeAxis()
{
    QFETCH(double, total);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    const std::optional<core::ChartAxis> a = rotary::timeAxisFor(total);
    QVERIFY(a.has_value());
    QVERIFY2(qAbs(a->maximum - maximum) < 1e-12, qPrintable(QString::number(a->maximum, 'g', 17)));
    QVERIFY2(qAbs(a->increment - increment) < 1e-12,
             qPrintable(QString::number(a->increment, 'g', 17)));
    // None of these three can be scaled, so there is no axis. They do not depend on the data row
    // and are simply repeated for each.
    QVERIFY(!rotary::timeAxisFor(0.0));
    QVERIFY(!rotary::timeAxisFor(std::numeric_limits<double>::infinity()));
    // Comparisons with NaN are false, so a test for zero or less would not catch it.
    QVERIFY(!rotary::timeAxisFor(std::numeric_limits<double>::quiet_NaN()));
}

void TstMotionProfile::chartOfTheTrapezoid()
{
    const MotionInput in = positioning(50);
    const rotary::MotionProfile p = rotary::computeMotion(in);
    const core::SpeedChartData chart = rotary::motionChart(in, p.times);
    QVERIFY(chart.timeAxis.has_value());
    // T5 = 0.3167 s gives an axis of 0.4 s, and the curves are sampled at a hundredth of the axis.
    QVERIFY(qAbs(chart.timeAxis->maximum - 0.4) < 1e-12);
    QCOMPARE(chart.speedAxis.maximum, 220.0);
    QCOMPARE(chart.positionAxis.maximum, 60.0);
    // Δ = 0.004 s; T5 = 0.3167 s: points 0..79 for the speed.
    QCOMPARE(chart.speed.size(), 80);
    QCOMPARE(chart.position.size(), 80);
    // Point 10 is t = 0.04 s, still on the ramp that ends at 0.0667 s; point 30 is t = 0.12 s, at
    // full speed.
    QCOMPARE(chart.speed.at(10).y(), 3000 * 0.04);
    QCOMPARE(chart.speed.at(30).y(), 200.0);
    // The last sample, 79 · 0.004 = 0.316 s, comes just before T5, so the drawn angle stops a
    // little short of 50.
    QVERIFY(chart.position.last().y() < 50.0);
}

void TstMotionProfile::speedCurveEndsOnTheLastStep()
{
    // a = d = 5000, ω = 200, θ = 16: T1 = T3 = 0.04, T2 = 0.04, T5 = 0.12, axis 0.12 (Δ 0.0012).
    MotionInput in = positioning(16);
    // Each ramp now covers 200²/10000 = 4 deg, which leaves 8 deg at full speed. The three
    // segments come out equal, and the total is itself an axis maximum.
    in.accel = in.decel = 5000;
    const rotary::MotionProfile p = rotary::computeMotion(in);
    QVERIFY(qAbs(p.times.T5 - 0.12) < 1e-12);
    const core::SpeedChartData chart = rotary::motionChart(in, p.times);
    QVERIFY(qAbs(chart.speed.last().x() - 0.12) < 1e-12); // t = T5 falls on a step
    QVERIFY(chart.position.last().x() < 0.12 - 1e-9);      // the angle curve stops before it
    // The braking ramp ends here: 200 - 5000 · 0.04 = 0, up to rounding.
    QVERIFY(qAbs(chart.speed.last().y()) < 1e-9);
}

// One input for each case that times_data expects, since each case has its own segment formulas.
void TstMotionProfile::curvesReachTheSwingAngle_data()
{
    QTest::addColumn<MotionInput>("in");
    QTest::newRow("positioning trapezoid") << positioning(50);
    QTest::newRow("positioning triangle") << positioning(10);
    QTest::newRow("pushing trapezoid") << pushing(50, 40, 200, 20);
    QTest::newRow("pushing triangle") << pushing(20, 10, 200, 20);
    QTest::newRow("pushing slower") << pushing(50, 40, 10, 30);
}

void TstMotionProfile::curvesReachTheSwingAngle()
{
    QFETCH(MotionInput, in);
    const rotary::MotionProfile p = rotary::computeMotion(in);
    QVERIFY(p.fault == MotionFault::None);
    // T1 to T3 are durations, so their sum is the moment the pushing part begins. T5 is already a
    // total and must not be added.
    const double t3 = p.times.T1 + p.times.T2 + p.times.T3;
    // The last argument comes back when no segment covers the time. As -1 it cannot pass for a
    // real angle, so the check also proves that T5 still belongs to the motion.
    const double atEnd = rotary::angleAt(in, p.times, p.times.T5, -1);
    QVERIFY2(qAbs(atEnd - in.angle) < 1e-9, qPrintable(QString::number(atEnd, 'g', 17)));
    if (in.pushing) {
        // The angle has to meet pushAngle exactly where the segments join, for example 40 of 50
        // deg, with the other 10 deg left to T4.
        QVERIFY(qAbs(rotary::angleAt(in, p.times, t3, -1) - in.pushAngle) < 1e-9);
        // The pushing part has no braking ramp: at T5 the speed is still pushSpeed, not 0.
        QCOMPARE(rotary::speedAt(in, p.times, p.times.T5, -1), in.pushSpeed);
    }
    QCOMPARE(rotary::speedAt(in, p.times, p.times.T5 + 1, 42.0), 42.0); // no segment: previous
}

KOVA_REGISTER_TEST(TstMotionProfile);
#include "tst_MotionProfile.moc"
