#include "GripperFixture.h"
#include "LoadFactors.h"
#include "TestRegistry.h"

#include "NumberFormat.h"

#include <QTest>

using namespace gripper;

namespace {

QString markText(Mark m)
{
    return m == Mark::Ok ? QStringLiteral("OK") : m == Mark::Ng ? QStringLiteral("NG")
                                                                : QStringLiteral("keep");
}

// "allowable|rate|mark" of one row; a missing allowable shows its text ("-").
QString summary(const LoadRow &r)
{
    const QString allowable = r.allowable ? core::NumberFormat::floatToStr(*r.allowable)
                                          : r.allowableText;
    return allowable + QLatin1Char('|') + r.rate + QLatin1Char('|') + markText(r.mark);
}

} // namespace

class TstLoadFactors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { core::NumberFormat::setDecimalSeparator(QLatin1Char('.')); }
    void table_data();
    void table();
    void panelLimitsOfRow();
};

void TstLoadFactors::table_data()
{
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<bool>("pitchOn");
    QTest::addColumn<QStringList>("expected"); // rows 1, 2, 4 (pitch), 7 (speed)

    const QVariantMap none;
    // Friction 0.2 kg on TN 5: 15.68 N of 80 N, 19.6 %.
    QTest::newRow("all within") << QVariantMap{{"Mass", 0.2}} << none << false << false
                                << QStringList{"80|19.6%|OK", "70|-|OK", "-|-|keep", "-|-|OK"};
    QTest::newRow("calculate, gripping point beyond OVH_ALL_40")
        << QVariantMap{{"Mass", 0.2}, {"GripPointL", 71.0}} << none << true << false
        << QStringList{"-|-|NG", "70|-|NG", "-|-|keep", "-|-|OK"};
    // 96 N of 80 N: 120 %, no allowable overhang in either mode. The overhang row has no
    // limit: it keeps its mark and leaves the verdict to row 1, which fails the load rate.
    QTest::newRow("select, ratio 120 %")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 96.0}} << none << false << false
        << QStringList{"80|120.0%|NG", "-|-|keep", "-|-|keep", "-|-|OK"};
    QTest::newRow("calculate, ratio 120 %")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 96.0}} << none << true << false
        << QStringList{"80|120.0%|NG", "-|-|keep", "-|-|keep", "-|-|OK"};
    // 15 N is below the 40 % force (20 N): a rate under 100 % and still NG.
    QTest::newRow("rate below 100 %, NG by the 40 % force")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 15.0}} << none << true << false
        << QStringList{"80|18.8%|NG", "70|-|OK", "-|-|keep", "-|-|OK"};
    QTest::newRow("friction coefficient 0") << QVariantMap{{"Mu", 0.0}} << none << true << false
                                            << QStringList{"80|-|NG", "-|-|keep", "-|-|keep",
                                                           "-|-|OK"};
    QTest::newRow("pitch 5 N·m of 10")
        << QVariantMap{{"Mass", 0.2}, {"PitchF", 50.0}, {"PitchL", 100.0}} << none << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "10|50.0%|OK", "-|-|OK"};
    QTest::newRow("pitch load on a row without a pitch allowable")
        << QVariantMap{{"Mass", 0.2}, {"PitchF", 50.0}, {"PitchL", 100.0}}
        << QVariantMap{{"MP_ALL", 0.0}} << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "0|-|NG", "-|-|OK"};
    QTest::newRow("no pitch load, no pitch allowable")
        << QVariantMap{{"Mass", 0.2}} << QVariantMap{{"MP_ALL", 0.0}} << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "-|-|keep", "-|-|OK"};
    QTest::newRow("pushing speed 25 of 50")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 30.0}, {"Positioning", false},
                       {"PushSpeed", 25.0}}
        << none << true << false
        << QStringList{"80|37.5%|OK", "70|-|OK", "-|-|keep", "50|50.0%|OK"};
    QTest::newRow("pushing speed above the range")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 30.0}, {"Positioning", false},
                       {"PushSpeed", 60.0}}
        << none << true << false
        << QStringList{"80|37.5%|OK", "70|-|OK", "-|-|keep", "50|120.0%|NG"};
}

void TstLoadFactors::table()
{
    QFETCH(QVariantMap, conditions);
    QFETCH(QVariantMap, row);
    QFETCH(bool, calculate);
    QFETCH(bool, pitchOn);
    QFETCH(QStringList, expected);

    GripperFixture f;
    QVERIFY(f.ok());
    QVariantMap values = row;
    values.insert("TN", 5.0);
    values.insert("HAND_MIN", 20.0);
    values.insert("Model_No", "SHOWN");
    f.addRow(values);
    GripperSearch s = f.search();
    QVERIFY(s.OpenModel(QStringLiteral("SHOWN")));
    LoadSwitches loads;
    loads.pitch = pitchOn;
    const LoadFactorTable t = computeLoadFactors(s, GripperFixture::conditionsWith(conditions),
                                                 calculate, loads);
    const QStringList got = {summary(t.rows[RowForce]), summary(t.rows[RowOverhang]),
                             summary(t.rows[RowPitch]), summary(t.rows[RowSpeed])};
    QCOMPARE(got, expected);
    QCOMPARE(t.rows[RowPitch].valueButtonEnabled, pitchOn);
    QCOMPARE(t.rows[RowSpeed].valueButtonEnabled, !GripperFixture::conditionsWith(conditions)
                                                       .Positioning);
    // The walk of the judges leaves the shown model current.
    QCOMPARE(s.QueryData.AsString("Model_No"), QStringLiteral("SHOWN"));
}

void TstLoadFactors::panelLimitsOfRow()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "SHOWN"}, {"OC_SP_MAX", 80.0}, {"STR_ALL", 12.0}});
    GripperSearch s = f.search();
    QVERIFY(s.OpenModel(QStringLiteral("SHOWN")));
    const PanelLimits pushing = panelLimits(s.QueryData, true, 10.0, 4.0);
    QCOMPARE(pushing.speedMax, 80.0);
    QCOMPARE(pushing.distanceMin, 4.5);
    QCOMPARE(pushing.distanceMax, 12.0);
    QCOMPARE(pushing.pushSpeedMax, 50.0);
    QCOMPARE(pushing.pushStartMax, 9.5);
    QCOMPARE(panelLimits(s.QueryData, false, 10.0, 4.0).distanceMin, 0.5);
}

KOVA_REGISTER_TEST(TstLoadFactors);
#include "tst_LoadFactors.moc"
