/*
 * Pins down the curve keys that the calculation for types 26 to 29 builds from type, guide, size,
 * stroke, speed and acceleration. Three table-driven tests feed the mass, acceleration and moment
 * key builders and hand each result to one shared comparison, where picture 0 stands for "no key".
 * These need no database. The last test opens the fixture's catalogue, builds keys over a grid of
 * conditions and looks each one up, so a key that is well formed but names an absent curve is
 * caught too.
 */
#include "ActuatorFixture.h"
#include "Curves26to29.h"
#include "TestRegistry.h"

#include "ExpCurve.h"

#include <QTest>

using actuator::CappedCurveKey;

namespace {

// picture, cap; picture 0: no key.
struct Expected
{
    int picture;
    double cap;
};

// Checks one optional key against a table row. Page and curve number are the same for every key
// here, so they are fixed at 1 instead of being columns. A failing QCOMPARE returns from this
// helper only, not from the test that called it.
void compareKey(const std::optional<CappedCurveKey> &key, const QString &series, int picture,
                double cap, double x)
{
    // Presence is compared before anything is dereferenced: an unexpected or absent key fails and
    // returns here. The return below therefore serves only the agreed "no key" case, in which the
    // row's series and cap are never read.
    QCOMPARE(key.has_value(), picture != 0);
    if (!key)
        return;
    QCOMPARE(key->key.SeriesName, series);
    QCOMPARE(key->key.PageNumber, 1);
    QCOMPARE(key->key.PictureNumber, picture);
    QCOMPARE(key->key.CurveNumber, 1.0);
    QCOMPARE(key->key.X, x);
    QCOMPARE(key->cap, cap);
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row. The
// last slot has no such partner and runs once.
class TstCurves26to29 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void massKey_data();
    void massKey();
    void accelKey_data();
    void accelKey();
    void momentKeys_data();
    void momentKeys();
    void sampleCatalogueHoldsEveryKey();
};

// Guide 0 means with guide and 1 without. The guide selects the picture for type 26, where size 25
// gives picture 2 with it and 1 without.
void TstCurves26to29::massKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("cap");

    QTest::newRow("26 without guide 25") << 26 << 1 << "25" << "RUDI-D" << 1 << 6.0;
    QTest::newRow("26 without guide 32") << 26 << 1 << "32" << "RUDI-D" << 3 << 11.0;
    QTest::newRow("26 with guide 25") << 26 << 0 << "25" << "RUDI-D" << 2 << 10.0;
    QTest::newRow("26 with guide 32") << 26 << 0 << "32" << "RUDI-D" << 4 << 20.0;
    QTest::newRow("28 25, guide ignored") << 28 << 1 << "25" << "RUDV-D" << 1 << 10.0;
    QTest::newRow("29 32") << 29 << 0 << "32" << "RUDV-D" << 2 << 20.0;
    QTest::newRow("27 has no mass chart") << 27 << 1 << "25" << "" << 0 << 0.0;
    QTest::newRow("size 40 has none") << 26 << 1 << "40" << "" << 0 << 0.0;
}

void TstCurves26to29::massKey()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(QString, size);
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(double, cap);
    // The 250.0 goes in as the load and must come back unchanged as the key's X, even beside a cap
    // as low as 6: the cap travels with the key and does not clip X.
    compareKey(actuator::MassCurveKey26to29(type, guide, size, 250.0), series, picture, cap,
               250.0);
}

// Stroke picks the picture, and the upper end of each stroke range belongs to that range: for type
// 26, size 25 without guide, 1000 still gives picture 4 while 1000.5 already gives 3.
void TstCurves26to29::accelKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");

    QTest::newRow("26 no guide 25 at 1000") << 26 << 1 << "25" << 1000.0 << "RUDI-O" << 4;
    QTest::newRow("26 no guide 25 at 1000.5") << 26 << 1 << "25" << 1000.5 << "RUDI-O" << 3;
    QTest::newRow("26 no guide 25 at 1200") << 26 << 1 << "25" << 1200.0 << "RUDI-O" << 3;
    QTest::newRow("26 no guide 25 at 1500") << 26 << 1 << "25" << 1500.0 << "RUDI-O" << 2;
    QTest::newRow("26 no guide 25 at 2000") << 26 << 1 << "25" << 2000.0 << "RUDI-O" << 1;
    QTest::newRow("26 no guide 32 at 800") << 26 << 1 << "32" << 800.0 << "RUDI-O" << 8;
    QTest::newRow("26 guide 25 at 1000") << 26 << 0 << "25" << 1000.0 << "RUDI-O" << 12;
    QTest::newRow("26 guide 25 at 1100") << 26 << 0 << "25" << 1100.0 << "RUDI-O" << 11;
    QTest::newRow("26 guide 32 at 2000") << 26 << 0 << "32" << 2000.0 << "RUDI-O" << 13;
    QTest::newRow("27 25 at 1300, guide ignored") << 27 << 0 << "25" << 1300.0 << "RUDB-O" << 2;
    QTest::newRow("27 32 at 1600") << 27 << 1 << "32" << 1600.0 << "RUDB-O" << 5;
    QTest::newRow("28 25 at 1000") << 28 << 0 << "25" << 1000.0 << "RUDV-O" << 1;
    // Past the longest charted stroke no key may be built. The limit depends on the type: 1000 in
    // the rows of type 28, 1500 for type 29 and 2000 for type 26.
    QTest::newRow("28 25 beyond 1000") << 28 << 0 << "25" << 1001.0 << "" << 0;
    QTest::newRow("29 32 at 1500") << 29 << 0 << "32" << 1500.0 << "RUDV-O" << 2;
    QTest::newRow("29 32 beyond 1500") << 29 << 0 << "32" << 1600.0 << "" << 0;
    QTest::newRow("26 beyond 2000") << 26 << 1 << "25" << 2001.0 << "" << 0;
}

void TstCurves26to29::accelKey()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(QString, size);
    QFETCH(double, stroke);
    QFETCH(QString, series);
    QFETCH(int, picture);
    // One cap, 20000, holds for every acceleration key, so it is no column. 3.5 is the X that must
    // be passed through.
    compareKey(actuator::AccelCurveKey26to29(type, guide, size, stroke, 3.5), series, picture,
               20000.0, 3.5);
}

// Mounting 0 is the H of the row names, 2 the W, and 3 is vertical. Speed takes part in the choice
// for type 26; the rows of the other types all use speed 100.
void TstCurves26to29::momentKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<QList<int>>("pictures"); // Lz, Ly, Lx; empty: no keys
    QTest::addColumn<QList<double>>("caps");

    using P = QList<int>;
    using C = QList<double>;
    QTest::newRow("26 H V500 a5000") << 26 << 0 << "25" << 500.0 << 5000.0 << 1000.0
                                     << P{21, 25, 19} << C{500, 246, 248};
    QTest::newRow("26 W V500 a5000") << 26 << 2 << "32" << 500.0 << 1000.0 << 5000.0
                                     << P{34, 30, 28} << C{246, 500, 248};
    QTest::newRow("26 H V300 a2500") << 26 << 0 << "25" << 300.0 << 2500.0 << 2500.0
                                     << P{2, 6, 1} << C{500, 300, 300};
    QTest::newRow("26 H V1000 a20000") << 26 << 0 << "25" << 1000.0 << 20000.0 << 0.0
                                       << P{59, 63, 55} << C{76, 40, 60};
    // Just past 800 mm/s and 10000, the pictures and caps must equal those of the row above at
    // 1000 and 20000: both points lie in the same speed and acceleration ranges.
    QTest::newRow("26 H V801 a10001") << 26 << 0 << "25" << 801.0 << 10001.0 << 0.0
                                      << P{59, 63, 55} << C{76, 40, 60};
    QTest::newRow("26 W V600 a7000") << 26 << 2 << "25" << 600.0 << 7000.0 << 0.0
                                     << P{53, 49, 46} << C{90.3, 312.9, 107.1};
    QTest::newRow("26 beyond 1000 mm/s") << 26 << 0 << "25" << 1000.5 << 1000.0 << 0.0 << P{}
                                         << C{};
    // This row and the next swap a1 and a2 and expect identical keys, so the band must not depend
    // on which of the two accelerations is the higher.
    QTest::newRow("a1 3000 a2 2000 is band 1") << 27 << 0 << "25" << 100.0 << 3000.0 << 2000.0
                                               << P{3, 7, 1} << C{1000, 500, 887};
    QTest::newRow("a1 2000 a2 3000 is band 1") << 27 << 0 << "25" << 100.0 << 2000.0 << 3000.0
                                               << P{3, 7, 1} << C{1000, 500, 887};
    // Compared with band 1 of the same type and size, Lz moves from picture 3 to 5 and Ly from 7
    // to 9, while Lx stays on picture 1. Of the caps only Ly's changes, from 500 to 401.
    QTest::newRow("27 H 25 band 3") << 27 << 0 << "25" << 100.0 << 15000.0 << 0.0
                                    << P{5, 9, 1} << C{1000, 401, 887};
    QTest::newRow("27 W 25 band 3") << 27 << 2 << "25" << 100.0 << 15000.0 << 0.0
                                    << P{18, 14, 10} << C{453, 902, 614};
    QTest::newRow("27 W 32") << 27 << 2 << "32" << 100.0 << 1000.0 << 0.0 << P{33, 29, 28}
                             << C{1000, 1000, 1000};
    QTest::newRow("28 W 32 band 2") << 28 << 2 << "32" << 100.0 << 6000.0 << 0.0
                                    << P{35, 31, 28} << C{1000, 1000, 1000};
    QTest::newRow("28 W 25 band 2") << 28 << 2 << "25" << 100.0 << 6000.0 << 0.0
                                    << P{17, 13, 10} << C{813, 1000, 500};
    QTest::newRow("29 W 32 band 3") << 29 << 2 << "32" << 100.0 << 16000.0 << 0.0
                                    << P{36, 32, 28} << C{2000, 2000, 2000};
    QTest::newRow("29 H 25") << 29 << 0 << "25" << 100.0 << 1000.0 << 0.0 << P{2, 6, 1}
                             << C{2000, 1000, 2000};
    // Zero acceleration gives no keys, nor does 20001 in the next row, whereas exactly 20000 still
    // did for type 26 above.
    QTest::newRow("no acceleration") << 28 << 0 << "25" << 100.0 << 0.0 << 0.0 << P{} << C{};
    QTest::newRow("acceleration beyond 20000") << 28 << 0 << "25" << 100.0 << 20001.0 << 0.0
                                               << P{} << C{};
    QTest::newRow("vertical mounting") << 28 << 3 << "25" << 100.0 << 1000.0 << 0.0 << P{}
                                       << C{};
}

void TstCurves26to29::momentKeys()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(double, speed);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(QList<int>, pictures);
    QFETCH(QList<double>, caps);

    TInputValue in;
    in.TypeID = quint8(type);
    in.Ms_in = quint8(mounting);
    in.V_in = speed;
    in.a1_in = a1;
    in.a2_in = a2;
    in.m_in = 2.0;
    const auto keys = actuator::MomentCurveKeys26to29(in, size);
    // Type 29 has a moment series of its own, although its mass and acceleration keys share the
    // RUDV series with type 28. The last branch takes whatever is not 26 to 28, so a row for a
    // further type would need its own case.
    const QString series = type == 26   ? QStringLiteral("RUDI-R")
                           : type == 27 ? QStringLiteral("RUDB-R")
                           : type == 28 ? QStringLiteral("RUDV-R")
                                        : QStringLiteral("RUDVF-R");
    // For a row with empty lists, value(i) yields 0, which makes compareKey expect no key for all
    // three overhangs. A mismatch in Lz does not keep Ly and Lx from being checked.
    for (int i = 0; i < 3; ++i)
        compareKey(keys[i], series, pictures.value(i), caps.value(i), 2.0);
}

// Every key the judges can build for the sizes, strokes, speeds, accelerations and mountings
// of the sample rows names a curve of the sample catalogue.
void TstCurves26to29::sampleCatalogueHoldsEveryKey()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    QStringList missing;
    int keys = 0;
    // Conditions without a chart are skipped, not counted as missing. Absent curves are collected
    // as series/picture, so one run reports them all instead of stopping at the first.
    const auto check = [&](const std::optional<CappedCurveKey> &key) {
        if (!key)
            return;
        ++keys;
        if (CalcExpValue(fx.dm(), key->key).NoCurve != 0)
            missing << QStringLiteral("%1/%2").arg(key->key.SeriesName).arg(key->key.PictureNumber);
    };
    for (int type = 26; type <= 29; ++type) {
        for (const QString &size : {QStringLiteral("25"), QStringLiteral("32")}) {
            for (int guide : {0, 1}) {
                check(actuator::MassCurveKey26to29(type, guide, size, 100.0));
                // Some of these strokes exceed what types 28 and 29 have charts for; those calls
                // return no key and drop out in check.
                for (double stroke : {800.0, 1200.0, 1500.0, 2000.0})
                    check(actuator::AccelCurveKey26to29(type, guide, size, stroke, 1.0));
            }
            // Vertical mounting is left out because it has no moment keys.
            for (int mounting : {0, 2}) {
                for (double speed : {100.0, 400.0, 600.0, 900.0}) {
                    for (double accel : {1000.0, 4000.0, 8000.0, 16000.0}) {
                        TInputValue in;
                        in.TypeID = quint8(type);
                        in.Ms_in = quint8(mounting);
                        in.V_in = speed;
                        in.a1_in = accel;
                        in.m_in = 1.0;
                        for (const auto &key : actuator::MomentCurveKeys26to29(in, size))
                            check(key);
                    }
                }
            }
        }
    }
    // Guards against an empty success: if the builders returned few or no keys, the missing list
    // would stay empty and the test would pass. The grid makes at most 80 mass and acceleration
    // checks plus 256 conditions times 3 overhangs, 848 in all.
    QVERIFY(keys > 500);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

KOVA_REGISTER_TEST(TstCurves26to29);
#include "tst_Curves26to29.moc"
