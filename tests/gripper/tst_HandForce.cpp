/*
 * Checks the gripping force arithmetic from the single formula up to the combined result.
 * CalcHandForce gives the force a grip requires, the three curve functions give the force at 100,
 * 70 and 40 % for a length L, and GetHandJud interpolates between those curves to get the
 * allowable force. GetAllowOverhang goes the other way, from a load percentage to a length. Most
 * curves here are flat, so an expected number shows which segment or curve was used. The input
 * structs are built afresh for each call or test.
 */
#include "HandForce.h"
#include "TestRegistry.h"

#include "NumberFormat.h"

#include <QTest>

#include <cmath>

using namespace gripper;

namespace {

// Segments that give 100, 200, 300 N flat, so the value names the segment.
THandCurve flatSegments() { return {0, 100, 0, 200, 0, 300, 0}; }
// The 40 % curve carries its cap as an extra leading value, ahead of the seven that flatSegments
// has.
THandCurve40 flatSegments40(double handMin)
{
    return {handMin, 0, 100, 0, 200, 0, 300, 0};
}

// Only the length is set, so the results below depend on L and the curve data alone.
THandInput at(double L) { return {L, 0, 0, 0}; }

// Curves 100 % 80 N, 70 % 56 N, 40 % 32 N; limits 30 / 50 / 70 mm.
THandData sample(double handMax = 100, double handMin = 30)
{
    THandData d;
    d.OVH_ALL_100 = 30;
    d.OVH_ALL_70 = 50;
    d.OVH_ALL_40 = 70;
    d.HAND_MAX = handMax;
    d.HAND_MIN = handMin;
    d.TN = 2;
    // Flat curves keep interpolation easy to work out by hand: at 40 mm, halfway between the
    // limits 30 and 50, the result is (80 + 56) / 2 = 68.
    d.curve100 = {0, 80, 0, 80, 0, 80, 0};
    d.curve70 = {0, 56, 0, 56, 0, 56, 0};
    d.curve40 = {0, 32, 0, 32, 0, 32, 0};
    return d;
}

} // namespace

class TstHandForce : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requiredForce_data();
    void requiredForce();
    void curveSegments_data();
    void curveSegments();
    void curveCaps();
    void allowableForce_data();
    void allowableForce();
    void allowableForceTrace();
    void allowableOverhang_data();
    void allowableOverhang();
    void momentsAndRates();
};

void TstHandForce::requiredForce_data()
{
    QTest::addColumn<bool>("friction");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("tn");
    QTest::addColumn<double>("mu");
    QTest::addColumn<bool>("computable");
    QTest::addColumn<double>("force");

    // Mass * 9.8 * 4 / (TN * Mu): 39.2 / (2 * 0.1) = 196.
    QTest::newRow("friction 1 kg TN 2 Mu 0.1") << true << 1.0 << 2.0 << 0.1 << true << 196.0;
    // With the cap the divisor is 2 * 0.2, which gives 98; an uncapped 0.3 would give about 65.3
    // and understate the required force.
    QTest::newRow("Mu 0.3 capped at 0.2") << true << 1.0 << 2.0 << 0.3 << true << 98.0;
    QTest::newRow("Mu exactly 0.2") << true << 1.0 << 2.0 << 0.2 << true << 98.0;
    // The given 20 N comes back unchanged, even with TN and Mu at 0, because the friction formula
    // is not used.
    QTest::newRow("direct force ignores mass and Mu") << false << 7.0 << 0.0 << 0.0 << true
                                                       << 20.0;
    // A divisor that is zero or negative gives an empty result, not infinity or a negative force.
    // The 0.0 in these rows only fills the column and is not compared.
    QTest::newRow("Mu 0 cannot be computed") << true << 1.0 << 2.0 << 0.0 << false << 0.0;
    QTest::newRow("negative Mu cannot be computed") << true << 1.0 << 2.0 << -0.1 << false << 0.0;
    QTest::newRow("TN 0 cannot be computed") << true << 1.0 << 0.0 << 0.1 << false << 0.0;
}

void TstHandForce::requiredForce()
{
    QFETCH(bool, friction);
    QFETCH(double, mass);
    QFETCH(double, tn);
    QFETCH(double, mu);
    QFETCH(bool, computable);
    QFETCH(double, force);

    const auto f = CalcHandForce(friction, 20.0, mass, tn, mu);
    QCOMPARE(f.has_value(), computable);
    if (computable)
        QCOMPARE(*f, force); // qFuzzyCompare: the formula has one rounding per operation
}

void TstHandForce::curveSegments_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("force");

    // A typed breakpoint lies on it; the next lower double is a different length.
    const double below279 = std::nextafter(27.9, 0.0);
    QTest::newRow("100 % below 27.9") << 100 << 27.0 << 100.0;
    // This row fails if the curve compares lengths with a tolerance, because such a comparison
    // would already choose the second segment.
    QTest::newRow("100 % one double below 27.9") << 100 << below279 << 100.0;
    QTest::newRow("100 % at 27.9") << 100 << 27.9 << 200.0;
    QTest::newRow("100 % below 55.6") << 100 << 55.5 << 200.0;
    QTest::newRow("100 % at 55.6") << 100 << 55.6 << 300.0;
    QTest::newRow("70 % below 26.5") << 70 << 26.4 << 100.0;
    QTest::newRow("70 % at 26.5") << 70 << 26.5 << 200.0;
    QTest::newRow("70 % at 27.9 still B") << 70 << 27.9 << 200.0;
    // Each curve has its own breakpoints. The 100 % curve changes at 55.6, so using its
    // breakpoints here would give 300.
    QTest::newRow("70 % below 62.9") << 70 << 62.8 << 200.0;
    QTest::newRow("70 % at 62.9") << 70 << 62.9 << 300.0;
    QTest::newRow("40 % below 26.9") << 40 << 26.8 << 100.0;
    QTest::newRow("40 % at 26.9") << 40 << 26.9 << 200.0;
    QTest::newRow("40 % at 41.6") << 40 << 41.6 << 300.0;
    QTest::newRow("40 % below 41.6") << 40 << 41.5 << 200.0;
}

void TstHandForce::curveSegments()
{
    QFETCH(int, curve);
    QFETCH(double, L);
    QFETCH(double, force);

    double f = 0.0;
    // The cap of 1000 lies far above the 300 N of the highest segment, so it cannot hide which
    // segment was chosen.
    if (curve == 100)
        f = GetHandForce100(at(L), flatSegments(), 1000.0);
    else if (curve == 70)
        f = GetHandForce70(at(L), flatSegments());
    else
        f = GetHandForce40(true, at(L), flatSegments40(1000.0));
    QCOMPARE(f, force);
}

void TstHandForce::curveCaps()
{
    // F = YMAX - SLOPE * L on a sloped segment: 150 - 2 * 10 = 130.
    const THandCurve sloped{0, 150, 2, 150, 2, 150, 2};
    // The sloped curve gives 130 N here, so a cap of 120 limits it and a cap of 140 leaves it
    // alone.
    QCOMPARE(GetHandForce100(at(10), sloped, 120.0), 120.0);
    QCOMPARE(GetHandForce100(at(10), sloped, 140.0), 130.0);
    QCOMPARE(GetHandForce70(at(10), sloped), 130.0); // never capped
    const THandCurve40 sloped40{50, 0, 150, 2, 150, 2, 150, 2};
    QCOMPARE(GetHandForce40(true, at(10), sloped40), 130.0); // friction: no cap
    QCOMPARE(GetHandForce40(false, at(10), sloped40), 50.0); // direct force: HAND_MIN
}

void TstHandForce::allowableForce_data()
{
    QTest::addColumn<bool>("friction");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("handMax");
    QTest::addColumn<double>("handMin");
    QTest::addColumn<double>("allowable");

    QTest::newRow("below OVH_ALL_100") << true << 10.0 << 100.0 << 30.0 << 80.0;
    // A limit belongs to the band below it: at exactly 30 mm the full 100 % force still holds, and
    // interpolation starts beyond it.
    QTest::newRow("at OVH_ALL_100") << true << 30.0 << 100.0 << 30.0 << 80.0;
    QTest::newRow("halfway 100-70 is the mean") << true << 40.0 << 100.0 << 30.0 << 68.0;
    QTest::newRow("at OVH_ALL_70") << true << 50.0 << 100.0 << 30.0 << 56.0;
    QTest::newRow("halfway 70-40") << true << 60.0 << 100.0 << 30.0 << 44.0;
    QTest::newRow("at OVH_ALL_40") << true << 70.0 << 100.0 << 30.0 << 32.0;
    // -1 marks a length with no allowable force; callers must not treat it as a force.
    QTest::newRow("beyond OVH_ALL_40") << true << 70.5 << 100.0 << 30.0 << -1.0;
    // Direct force caps F40 at HAND_MIN before interpolating; friction uses it uncapped.
    QTest::newRow("direct force, 40 % capped") << false << 70.0 << 100.0 << 20.0 << 20.0;
    QTest::newRow("friction, 40 % not capped") << true << 70.0 << 100.0 << 20.0 << 32.0;
    // GetHandForce70 itself has no cap, so GetHandJud has to limit the 56 N to HAND_MAX.
    QTest::newRow("70 % above HAND_MAX is capped") << true << 50.0 << 50.0 << 30.0 << 50.0;
}

void TstHandForce::allowableForce()
{
    QFETCH(bool, friction);
    QFETCH(double, L);
    QFETCH(double, handMax);
    QFETCH(double, handMin);
    QFETCH(double, allowable);

    // The trace argument is optional and left out here.
    QCOMPARE(GetHandJud(friction, at(L), sample(handMax, handMin)), allowable);
}

void TstHandForce::allowableForceTrace()
{
    THandData d = sample();
    HandTrace trace;
    GetHandJud(true, at(10), d, &trace);
    // Passing a trace object is not enough: lines are collected only once HandTraceOn is set.
    QVERIFY(trace.HandTraceLines.isEmpty());

    // Limits that do not increase give -1 beyond the first one.
    d.OVH_ALL_70 = 30;
    // All three limits are now 30, so both bands have zero width and 40 mm lies past the last
    // limit. The curve lines are still traced although the result is -1.
    d.OVH_ALL_40 = 30;
    trace.HandTraceOn = true;
    QCOMPARE(GetHandJud(true, at(40), d, &trace), -1.0);
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    QCOMPARE(trace.HandTraceLines, QStringList({"HAND_JUD_100 = 80", "HAND_JUD_70 = 56",
                                               "HAND_JUD_40 = 32"}));
}

void TstHandForce::allowableOverhang_data()
{
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("overhang");

    // OVH_ALL 20 / 40 / 60, bands 20 + 20 x and 40 + 20 x.
    QTest::newRow("P 100") << 100.0 << 20.0;
    // As the ratio P / 100 the excess is only 1e-13, so rounding noise just above full load still
    // counts as 100 %, while 100.5 below does not.
    QTest::newRow("P 100 within 1e-12") << 100.0 + 1e-11 << 20.0;
    // x = (1 - 0.85) / 0.3 = 0.5, so the overhang is 20 + 20 * 0.5 = 30.
    QTest::newRow("P 85 halfway") << 85.0 << 30.0;
    QTest::newRow("P 70") << 70.0 << 40.0;
    QTest::newRow("P 55 halfway") << 55.0 << 50.0;
    QTest::newRow("P 40") << 40.0 << 60.0;
    // Below 40 % the overhang grows no further and stays at the last limit, down to a load of 0.
    QTest::newRow("P 25") << 25.0 << 60.0;
    QTest::newRow("P 0") << 0.0 << 60.0;
    // Percentages outside 0 to 100 give -1 in place of a length.
    QTest::newRow("P 100.5") << 100.5 << -1.0;
    QTest::newRow("P -1") << -1.0 << -1.0;
}

void TstHandForce::allowableOverhang()
{
    QFETCH(double, P);
    QFETCH(double, overhang);
    // Bands are computed as (1 - P/100)/0.3: compare at 15 digits (one rounding per step).
    const double got = GetAllowOverhang(P, 20, 20, 20, 40, 40, 20, 60);
    QCOMPARE(core::NumberFormat::floatToStr(got), core::NumberFormat::floatToStr(overhang));
}

void TstHandForce::momentsAndRates()
{
    // Force in N times lever in mm, divided by 1000 for N·m: 50 * 20 / 1000 = 1.
    QCOMPARE(CalcExterMoment(50, 20), 1.0);
    QCOMPARE(*CalcLoadRate(40, 80), 50.0);
    // An allowable of 0 gives no rate at all, which avoids a division by zero.
    QVERIFY(!CalcLoadRate(40, 0).has_value());
    QCOMPARE(sumLH(10, 5), 15.0);
}

KOVA_REGISTER_TEST(TstHandForce);
#include "tst_HandForce.moc"
