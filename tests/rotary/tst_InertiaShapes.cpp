/*
 * Compares the mass and moment of inertia from CalcShapeMoment with formulas written out for the
 * shape indexes 0 to 8. Lengths go in as millimetres, densities as g/cm³ and masses as kg; the
 * factor 1e-6 brings both the mass from a volume in mm³ and the inertia in kg·mm² to kg and kg·m².
 * The remaining tests cover a typed mass, an index outside the table, overflow and the density
 * lookup.
 */
#include "InertiaShapes.h"

#include "TestRegistry.h"

#include <QTest>

// Lets a QVariant carry a TInput, which QTest columns and QFETCH need.
Q_DECLARE_METATYPE(TInput)

namespace {

TInput shape(int index)
{
    TInput in;
    in.Shape = index;
    in.Sign = QStringLiteral("+");
    return in;
}

} // namespace

class TstInertiaShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formulas_data();
    void formulas();
    void hollowCylinderSameInertiaForTypedMass();
    void shapeOutsideTheTableLeavesTheResult();
    void arithmeticFailure();
    void densities();
};

void TstInertiaShapes::formulas_data()
{
    QTest::addColumn<TInput>("in");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("inertia");

    const double q4 = 3.1415927 / 4;
    const double q6 = 3.1415927 / 6;
    TInput p = shape(0);
    // 2 kg · 100² = 20000 kg·mm², which is 0.02 kg·m².
    p.M1 = 2;
    p.Distance = 100;
    QTest::newRow("point mass 2 kg at 100 mm") << p << 2.0 << 0.02;

    TInput rod = shape(1);
    rod.D1 = 10;
    rod.LengthA = 200;
    rod.Density = 7.85;
    rod.Distance = 50;
    // Section 10² · π/4 times length 200 is about 15708 mm³, so the rod weighs about 0.123 kg.
    const double rodMass = 100 * q4 * 200 * 7.85e-6;
    // 200²/12 is the rod about its own centre, 50² = 2500 the shift to an axis 50 mm away. The
    // rod's diameter enters the mass only.
    QTest::newRow("rod from density") << rod << rodMass
                                      << (200.0 * 200 / 12 * rodMass + 2500 * rodMass) * 1e-6;
    TInput plate = shape(2);
    plate.LengthA = 100;
    plate.LengthB = 50;
    plate.Thickness = 2;
    plate.M1 = 0.5;
    // The typed mass replaces volume times density, so no density is set. Only LengthA enters the
    // plate's inertia.
    plate.MassGiven = true;
    QTest::newRow("thin plate, mass typed") << plate << 0.5 << 10000.0 / 12 * 0.5 * 1e-6;
    TInput cuboid = plate;
    cuboid.Shape = 3;
    cuboid.Distance = 10;
    // Unlike the plate, the cuboid counts both sides: (100² + 50²)/12 · 0.5 = 520.8, plus 10² ·
    // 0.5 = 50 for the distance.
    QTest::newRow("cuboid") << cuboid << 0.5 << ((10000.0 + 2500) / 12 * 0.5 + 100 * 0.5) * 1e-6;
    TInput disc = shape(4);
    disc.D1 = 100;
    disc.Thickness = 10;
    disc.Density = 7.85;
    const double discMass = 10000 * 0.785398175 * 10 * 7.85 * 1e-6;
    // D²/8 holds for the disc about its own axis; the thin disc about a diameter below has half of
    // that, D²/16.
    QTest::newRow("steel disc on the axis") << disc << discMass << 10000.0 / 8 * discMass * 1e-6;
    TInput sphere = shape(5);
    sphere.D1 = 40;
    sphere.Density = 2.8;
    sphere.Distance = 30;
    const double sphereMass = 64000 * q6 * 2.8e-6;
    QTest::newRow("sphere") << sphere << sphereMass
                            << (1600.0 / 10 * sphereMass + 900 * sphereMass) * 1e-6;
    TInput thin = disc;
    thin.Shape = 6;
    QTest::newRow("thin disc about a diameter") << thin << discMass
                                                << 10000.0 / 16 * discMass * 1e-6;
    TInput hollow = shape(7);
    hollow.D1 = 50;
    hollow.D2 = 30;
    hollow.LengthA = 100;
    hollow.Density = 7.1;
    const double hollowMass = (2500.0 - 900) * q4 * 100 * 7.1e-6;
    // The axis runs across the length: (7500 + 2700 + 40000)/48 = 1045.8 mm² for each kg.
    QTest::newRow("hollow cylinder")
        << hollow << hollowMass << (3 * 2500.0 + 3 * 900 + 4 * 10000) / 48 * hollowMass * 1e-6;
    // A wall of no thickness is a valid input: the call succeeds with zeros.
    TInput same = hollow;
    same.D2 = 50;
    QTest::newRow("hollow cylinder with equal diameters weighs 0") << same << 0.0 << 0.0;
    TInput gear = shape(8);
    gear.D1 = 40;
    gear.M1 = 0.2;
    gear.GearRatio = 2;
    gear.M2 = 0.4;
    gear.D2 = 80;
    gear.Distance = 500; // not used
    // 1600 · 0.2/8 = 40 for the first gear and 6400 · 0.4/8 = 320 for the second, which counts
    // with the ratio squared: 40 + 4 · 320 = 1320 kg·mm².
    QTest::newRow("gear by mass and diameter")
        << gear << 0.2 << (1600.0 * 0.2 / 8 + 4 * 0.4 * 6400 / 8) * 1e-6;
    // A given gear inertia is already in kg·m², so it takes the squared ratio but not the 1e-6:
    // 0.00004 + 4 · 0.0005 = 0.00204. M2 and D2 are still set and must not count.
    gear.GearInertiaGiven = true;
    gear.GearInertia = 0.0005;
    QTest::newRow("gear by its inertia: no factor on Ib")
        << gear << 0.2 << 1600.0 / 8 * 0.2 * 1e-6 + 4 * 0.0005;
}

void TstInertiaShapes::formulas()
{
    QFETCH(TInput, in);
    QFETCH(double, mass);
    QFETCH(double, inertia);
    TShapeResult r;
    QVERIFY(CalcShapeMoment(in, r));
    // Same operations in a different order: a few ulps apart at most.
    QVERIFY2(qAbs(r.Mass - mass) <= 1e-12 * qMax(1.0, qAbs(mass)), qPrintable(QString::number(r.Mass, 'g', 17)));
    // The floor of 1e-6 leaves a tolerance of 1e-18 where the expected inertia is 0.
    QVERIFY2(qAbs(r.Inertia - inertia) <= 1e-12 * qMax(1e-6, qAbs(inertia)),
             qPrintable(QString::number(r.Inertia, 'g', 17)));
}

void TstInertiaShapes::hollowCylinderSameInertiaForTypedMass()
{
    TInput in = shape(7);
    in.D1 = 60;
    in.D2 = 20;
    in.LengthA = 80;
    in.Distance = 15;
    in.Density = 7.85;
    TShapeResult computed;
    QVERIFY(CalcShapeMoment(in, computed));
    in.MassGiven = true;
    in.M1 = computed.Mass;
    // With no density left, the second inertia can come only from the typed mass.
    in.Density = 0;
    TShapeResult typed;
    QVERIFY(CalcShapeMoment(in, typed));
    QCOMPARE(typed.Inertia, computed.Inertia);
}

// An unknown index is not an arithmetic failure: the call returns true and leaves the caller's 3
// and 4 as they were.
void TstInertiaShapes::shapeOutsideTheTableLeavesTheResult()
{
    TShapeResult r{3, 4};
    QVERIFY(CalcShapeMoment(shape(9), r));
    QVERIFY(CalcShapeMoment(shape(-1), r));
    QCOMPARE(r.Mass, 3.0);
    QCOMPARE(r.Inertia, 4.0);
}

void TstInertiaShapes::arithmeticFailure()
{
    TInput in = shape(4);
    // 1e200 squared is beyond the range of a double, and the call must report that by returning
    // false.
    in.D1 = 1e200;
    in.Thickness = 1e200;
    in.Density = 7.85;
    TShapeResult r;
    QVERIFY(!CalcShapeMoment(in, r));
}

void TstInertiaShapes::densities()
{
    // Indexes 0 and 6 lie outside the materials and give 0.
    QCOMPARE(GetMaterialDensity(0), 0.0);
    QCOMPARE(GetMaterialDensity(1), 7.1);
    QCOMPARE(GetMaterialDensity(3), 7.85);
    QCOMPARE(GetMaterialDensity(5), 2.8);
    QCOMPARE(GetMaterialDensity(6), 0.0);
}

KOVA_REGISTER_TEST(TstInertiaShapes);
#include "tst_InertiaShapes.moc"
