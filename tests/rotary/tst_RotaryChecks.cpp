/*
 * Exercises the single limit checks and the curve lookup on hand-built data, without a database.
 * The helpers supply a model and a condition that passes it; a test alters a few fields, calls a
 * check and compares its verdict and the figures it left in TRotaryResult. The inertia and torque
 * checks answer with a code: 0 within the curve, 1 above it, 2 when the curve gives no value.
 * Where a check must leave a figure alone, the test writes a marker there first and looks for it
 * afterwards.
 */
#include "RotaryChecks.h"

#include "TestRegistry.h"

#include <QTest>

using rotary::CurveTexts;
using rotary::RotaryModel;

// Qt Test passes column values through QVariant, so the types used in addColumn and QFETCH are
// declared as meta types, at global scope as the macro requires.
Q_DECLARE_METATYPE(CurveTexts)
Q_DECLARE_METATYPE(TRotaryCondition)

namespace {

// Fills the leading points and leaves the rest as CurveTexts initialises them. The count is a
// separate argument, so a test can let it disagree with the lists. The lists must fit the arrays;
// their length is not checked here.
CurveTexts curve(const QString &count, const QStringList &xs, const QStringList &ys)
{
    CurveTexts c;
    c.count = count;
    for (int k = 0; k < xs.size(); ++k)
        c.x[k] = xs.at(k);
    for (int k = 0; k < ys.size(); ++k)
        c.y[k] = ys.at(k);
    return c;
}

// The points lie on y = x / 10, so an expected value can be read off: 850 gives 85.
CurveTexts tenPoints()
{
    QStringList xs, ys;
    for (int k = 0; k < 10; ++k) {
        xs << QString::number(100 * k);
        ys << QString::number(10 * k);
    }
    return curve(QStringLiteral("10"), xs, ys);
}

// With inertial(), the inertia curve allows 0.01 - 0.006 * 0.3 = 0.0082 at acceleration 3000, and
// the torque curve 1.2 - 0.8 * 100 / 420, about 1.01, at speed 100. Changing a figure here shifts
// expected values in the tables below.
RotaryModel model()
{
    RotaryModel m;
    m.T_MIN = 0;
    m.T_MAX = 40;
    m.ANG_MIN = 1;
    m.ANG_MAX = 320;
    m.Wad_Min = 100;
    m.Wad_Max = 10000;
    m.W_MIN = 1;
    m.W_MAX = 420;
    m.inertiaCurve = curve("2", {"0", "10000"}, {"0.01", "0.004"});
    m.torqueCurve = curve("2", {"0", "420"}, {"1.2", "0.4"});
    m.Ra = 4;
    m.Tha = 4;
    m.Thb = 4;
    m.Mom = 0.4;
    return m;
}

// Passes each check against model(). Friction and Offset keep their initial values; the friction
// mass and coefficient count only once a test sets Friction to 1.
TRotaryCondition inertial()
{
    TRotaryCondition c;
    c.LoadType = 1;
    c.Temperature = 20;
    c.SwingAngle = 180;
    c.MountAngle = 90;
    c.Inertia = 0.001;
    c.Mass = 0.1;
    c.Speed = 100;
    c.Accel = 3000;
    c.Decel = 3000;
    c.La = c.Lb = c.ClampDistance = c.FrictionDistance = 100;
    c.FrictionMass = 3;
    c.FrictionCoef = 0.1;
    c.ClampForce = 10;
    return c;
}

} // namespace

class TstRotaryChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot's _data partner before the slot itself. QFETCH finds a column by name,
    // so its variable must be spelled like the addColumn string.
    void curveValue_data();
    void curveValue();
    void rangeChecks_data();
    void rangeChecks();
    void inertiaCheck_data();
    void inertiaCheck();
    void torque_data();
    void torque();
    void staticTorqueNeedsACurveAtZero();
    void loads_data();
    void loads();
    void staticLoadWritesNothing();
    void clearKeepsLoadTypeAndFrictionDistance();
};

void TstRotaryChecks::curveValue_data()
{
    QTest::addColumn<CurveTexts>("c");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("y");

    // The curve rises and then falls, so a wrong segment shows: x 200 gives 2 - 2 * 100 / 200 = 1,
    // while extending the first segment would give 3.
    const CurveTexts three = curve("3", {"0", "100", "300"}, {"1", "2", "0"});
    QTest::newRow("x1 takes y1") << three << 0.0 << true << 1.0;
    QTest::newRow("between points 1 and 2") << three << 50.0 << true << 1.5;
    QTest::newRow("x2 stays in the first segment") << three << 100.0 << true << 2.0;
    QTest::newRow("just above x2 uses segment 2") << three << 200.0 << true << 1.0;
    QTest::newRow("last point") << three << 300.0 << true << 0.0;
    QTest::newRow("below x1") << three << -0.5 << false << 0.0;
    QTest::newRow("above the last point") << three << 300.5 << false << 0.0;
    QTest::newRow("ten points, last segment") << tenPoints() << 850.0 << true << 85.0;
    QTest::newRow("ten points, last point") << tenPoints() << 900.0 << true << 90.0;
    QTest::newRow("ten points, beyond") << tenPoints() << 901.0 << false << 0.0;
    QTest::newRow("count 1 gives nothing") << curve("1", {"0"}, {"5"}) << 0.0 << false << 0.0;
    // A model without a curve must fail: 0 points used to give 0/0 and pass every check.
    QTest::newRow("count 0 at x 0") << curve("0", {}, {}) << 0.0 << false << 0.0;
    QTest::newRow("empty count") << curve("", {}, {}) << 0.0 << false << 0.0;
    QTest::newRow("count not a number") << curve("two", {"0", "1"}, {"1", "1"}) << 0.5 << false
                                        << 0.0;
    QTest::newRow("count above 10 tries all segments")
        << [] { CurveTexts c = tenPoints(); c.count = "12"; return c; }() << 850.0 << true << 85.0;
    QTest::newRow("decimal comma point texts") << curve("2", {"0", "1000"}, {"0,5", "1,5"})
                                               << 500.0 << true << 1.0;
    // Both ends share x 10, where interpolating would divide zero by zero; the y of the first
    // point is expected instead.
    QTest::newRow("equal x at the first segment") << curve("2", {"10", "10"}, {"3", "7"}) << 10.0
                                                  << true << 3.0;
    // The value is one representable step above 3000 and still takes the last point, whereas 300.5
    // against an end of 300 is refused: the tolerance absorbs rounding, not a real excess.
    QTest::newRow("limit a few ulps above after conversion")
        << curve("2", {"0", "3000"}, {"1", "2"}) << 3000.0000000000005 << true << 2.0;
}

void TstRotaryChecks::curveValue()
{
    QFETCH(CurveTexts, c);
    QFETCH(double, x);
    QFETCH(bool, found);
    QFETCH(double, y);
    const std::optional<double> value = CurveValue(c, x);
    // Presence is compared first, because reading an empty optional is undefined.
    QCOMPARE(value.has_value(), found);
    if (found)
        QVERIFY2(qAbs(*value - y) < 1e-9, qPrintable(QString::number(*value))); // interpolation
}

void TstRotaryChecks::rangeChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("temperature at the minimum") << "T" << 0.0 << true;
    QTest::newRow("temperature at the maximum") << "T" << 40.0 << true;
    QTest::newRow("temperature above") << "T" << 40.001 << false;
    QTest::newRow("temperature below") << "T" << -0.1 << false;
    QTest::newRow("angle at 320") << "ANG" << 320.0 << true;
    QTest::newRow("angle above 320") << "ANG" << 320.1 << false;
    // 1 rad/s2 typed is 57.29577951308232 deg/s2: a limit met after conversion still passes.
    QTest::newRow("accel on the limit after a unit change") << "A" << 10000.000000000002 << true;
    QTest::newRow("accel above") << "A" << 10001.0 << false;
    QTest::newRow("decel below the minimum") << "D" << 99.0 << false;
    QTest::newRow("speed at the maximum") << "W" << 420.0 << true;
    QTest::newRow("speed above") << "W" << 421.0 << false;
}

void TstRotaryChecks::rangeChecks()
{
    QFETCH(QString, check);
    QFETCH(double, value);
    QFETCH(bool, ok);
    TRotaryResult r;
    const RotaryModel m = model();
    bool got = false;
    if (check == "T")
        got = CheckRotaryTemperature(m, value);
    else if (check == "ANG")
        got = CheckRotaryAngle(m, value);
    else if (check == "A")
        got = CheckRotaryAccel(m, value, r);
    else if (check == "D")
        got = CheckRotaryDecel(m, value, r);
    else
        got = CheckRotarySpeed(m, value, r);
    QCOMPARE(got, ok);
    // Refused values come here too: the limits must be in the result either way, and acceleration
    // and deceleration share one pair.
    if (check == "A" || check == "D") {
        QCOMPARE(r.AccelMin, 100.0);
        QCOMPARE(r.AccelMax, 10000.0);
    }
    if (check == "W")
        QCOMPARE(r.SpeedMax, 420.0);
}

void TstRotaryChecks::inertiaCheck_data()
{
    QTest::addColumn<double>("accel");
    QTest::addColumn<double>("decel");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("allow");

    // Curve 0.01 at 0 down to 0.004 at 10000: 0.0082 at 3000, 0.007 at 5000.
    QTest::newRow("within") << 3000.0 << 3000.0 << 0.001 << 0 << 0.0082;
    QTest::newRow("larger decel decides") << 3000.0 << 5000.0 << 0.001 << 0 << 0.007;
    QTest::newRow("equal is within") << 5000.0 << 100.0 << 0.007 << 0 << 0.007;
    QTest::newRow("exceeded") << 5000.0 << 100.0 << 0.0071 << 1 << 0.007;
    QTest::newRow("outside leaves the allowable") << 12000.0 << 100.0 << 0.001 << 2 << -1.0;
}

void TstRotaryChecks::inertiaCheck()
{
    QFETCH(double, accel);
    QFETCH(double, decel);
    QFETCH(double, inertia);
    QFETCH(int, code);
    QFETCH(double, allow);
    TRotaryResult r;
    // Outside the curve the allowable must stay as it was; -1 makes an unwanted write visible,
    // even one of 0.
    r.InertiaAllow = -1.0;
    QCOMPARE(CheckRotaryInertia(model(), accel, decel, inertia, r), code);
    QVERIFY(qAbs(r.InertiaAllow - allow) < 1e-12);
}

void TstRotaryChecks::torque_data()
{
    QTest::addColumn<TRotaryCondition>("c");
    QTest::addColumn<double>("torque");

    // A row copies c as it stands, so a field set here stays set for the later rows and their
    // order matters.
    TRotaryCondition c = inertial();
    // Ta = 3000 * 0.001 * 3.14159 / 180 = 0.0523598333; x 1.5.
    QTest::newRow("inertia only") << c << 1.5 * 3000 * 0.001 * 3.14159 / 180;
    c.Offset = 1;
    QTest::newRow("off axis at 90: no gravity torque") << c << 1.5 * 3000 * 0.001 * 3.14159 / 180;
    c.MountAngle = 0;
    // Each part carries the factor 1.5: gravity 0.1471 and inertia 0.0785. Friction adds 0.4413 in
    // the next row, about 0.667 in total against 1.01 allowed.
    QTest::newRow("off axis at 0: gravity torque")
        << c << 1.5 * (0.1 * 100 * 9.807 / 1000) + 1.5 * 3000 * 0.001 * 3.14159 / 180;
    c.Friction = 1;
    QTest::newRow("with friction")
        << c
        << 1.5 * (9.807 * 3 * 100 * 0.1 / 1000) + 1.5 * (0.1 * 100 * 9.807 / 1000)
               + 1.5 * 3000 * 0.001 * 3.14159 / 180;
    // A clamp load needs 10 * 100 / 1000 = 1 from force and distance alone; mass and inertia do
    // not enter. At speed 0 the curve allows 1.2.
    TRotaryCondition s = inertial();
    s.LoadType = 0;
    s.Speed = 0;
    QTest::newRow("static: F x Lc / 1000, no factor") << s << 1.0;
}

void TstRotaryChecks::torque()
{
    QFETCH(TRotaryCondition, c);
    QFETCH(double, torque);
    TRotaryResult r;
    QCOMPARE(CheckRotaryTorque(model(), c, r), 0);
    QVERIFY2(qAbs(r.Torque - torque) < 1e-12, qPrintable(QString::number(r.Torque, 'g', 17)));
    QVERIFY(r.TorqueAllow > 0.4);

    // A flat curve at the expected torque makes the limit independent of speed. Seventeen digits
    // carry a double through text unchanged, so the first comparison is of equal values; 0.1 %
    // less must then give 1.
    RotaryModel low = model();
    low.torqueCurve = curve("2", {"0", "420"}, {QString::number(torque, 'g', 17),
                                                QString::number(torque, 'g', 17)});
    QCOMPARE(CheckRotaryTorque(low, c, r), 0); // equal is within
    low.torqueCurve.y[0] = low.torqueCurve.y[1] = QString::number(torque * 0.999, 'g', 17);
    QCOMPARE(CheckRotaryTorque(low, c, r), 1);
}

// Speed 0 lies before the first point at 50, so the check answers 2 and leaves the torque
// unwritten. A curve without points gives the same code.
void TstRotaryChecks::staticTorqueNeedsACurveAtZero()
{
    TRotaryCondition c = inertial();
    c.LoadType = 0;
    c.Speed = 0;
    RotaryModel m = model();
    m.torqueCurve = curve("2", {"50", "420"}, {"1", "0.5"});
    TRotaryResult r;
    r.Torque = -7;
    QCOMPARE(CheckRotaryTorque(m, c, r), 2);
    QCOMPARE(r.Torque, -7.0);
    m.torqueCurve = curve("0", {}, {});
    QCOMPARE(CheckRotaryTorque(m, c, r), 2);
}

void TstRotaryChecks::loads_data()
{
    QTest::addColumn<double>("mount");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<double>>("loads"); // radial, thrust a, thrust b, moment

    // The weight goes to radial at 0, to thrust b at 90 and to thrust a at -90. The moment, 0.1 *
    // 100 * 9.807 / 1000 = 0.098, appears at 0 whatever the offset, but at 90 and -90 only off the
    // axis.
    const double g = 9.807;
    QTest::newRow("0, on axis: radial and Lb moment")
        << 0.0 << 0 << 0.1 << true << QList<double>{g * 0.1, 0, 0, 0.1 * 100 * g / 1000};
    QTest::newRow("0, off axis: the same") << 0.0 << 1 << 0.1 << true
                                           << QList<double>{g * 0.1, 0, 0, 0.1 * 100 * g / 1000};
    QTest::newRow("90, on axis") << 90.0 << 0 << 0.1 << true << QList<double>{0, 0, g * 0.1, 0};
    QTest::newRow("90, off axis") << 90.0 << 1 << 0.1 << true
                                  << QList<double>{0, 0, g * 0.1, 0.1 * 100 * g / 1000};
    QTest::newRow("-90, off axis") << -90.0 << 1 << 0.1 << true
                                   << QList<double>{0, g * 0.1, 0, 0.1 * 100 * g / 1000};
    QTest::newRow("-90, on axis") << -90.0 << 0 << 0.1 << true << QList<double>{0, g * 0.1, 0, 0};
    // The radial load of 4.9 is over its limit of 4 as well, so this refusal does not rest on the
    // moment alone.
    QTest::newRow("moment 0.49 over 0.4") << 0.0 << 0 << 0.5 << false
                                          << QList<double>{g * 0.5, 0, 0, 0.5 * 100 * g / 1000};
    QTest::newRow("thrust a 4.9 over 4") << -90.0 << 0 << 0.5 << false
                                         << QList<double>{0, g * 0.5, 0, 0};
    QTest::newRow("thrust b 4.9 over 4") << 90.0 << 0 << 0.5 << false
                                         << QList<double>{0, 0, g * 0.5, 0};
    QTest::newRow("unknown mounting angle is an input error") << 45.0 << 0 << 0.1 << false
                                                              << QList<double>{-1, -1, -1, -1};
}

void TstRotaryChecks::loads()
{
    QFETCH(double, mount);
    QFETCH(int, offset);
    QFETCH(double, mass);
    QFETCH(bool, ok);
    QFETCH(QList<double>, loads);
    TRotaryCondition c = inertial();
    c.MountAngle = mount;
    c.Offset = offset;
    c.Mass = mass;
    TRotaryResult r;
    // No expected load of a known mounting angle is negative, so a -1 left behind shows that the
    // check wrote nothing.
    r.RadialLoad = r.ThrustLoadA = r.ThrustLoadB = r.MomentLoad = -1;
    QCOMPARE(CheckRotaryLoad(model(), c, r), ok);
    const QList<double> got{r.RadialLoad, r.ThrustLoadA, r.ThrustLoadB, r.MomentLoad};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(got.at(i) - loads.at(i)) < 1e-12, qPrintable(QString::number(i)));
    if (loads.first() >= 0)
        QCOMPARE(r.MomentAllow, 0.4);
}

void TstRotaryChecks::staticLoadWritesNothing()
{
    TRotaryCondition c = inertial();
    c.LoadType = 0;
    // This mass would weigh 9807 against limits of 4; it passes because a static load is not rated
    // here at all.
    c.Mass = 1000;
    TRotaryResult r;
    r.RadialLoad = 7;
    QVERIFY(CheckRotaryLoad(model(), c, r));
    QCOMPARE(r.RadialLoad, 7.0);
    QCOMPARE(r.MomentAllow, 0.0);
}

void TstRotaryChecks::clearKeepsLoadTypeAndFrictionDistance()
{
    // The condition starts with non-zero values in the four fields compared, so a kept field and a
    // cleared one cannot look alike.
    TRotaryCondition c = inertial();
    ClearRotaryCondition(c);
    QCOMPARE(c.LoadType, 1);
    QCOMPARE(c.FrictionDistance, 100.0);
    QCOMPARE(c.Mass, 0.0);
    QCOMPARE(c.ClampForce, 0.0);
}

// The generated moc code needs the complete class, which is defined in this .cpp, so it is
// included after it.
KOVA_REGISTER_TEST(TstRotaryChecks);
#include "tst_RotaryChecks.moc"
