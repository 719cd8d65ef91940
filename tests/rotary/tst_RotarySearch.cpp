/*
 * Tests the three ways a catalogue row is rated: SearchModel walks a set until a model passes,
 * CheckNamedModel rates one row and marks nine result rows, and RecheckMotion rates changed motion
 * values on a model already read. Some tests build their rows in memory from passingRow(), with a
 * limit changed per case; others run the real queries through TDM. A missed limit is reported by
 * message key, unusable curve data by plain text. The position of the set counts as well: after a
 * search it must stand on the row where the walk ended.
 */
#include "RotarySearch.h"

#include "RotaryRows.h"
#include "TestRegistry.h"
#include "data/TDM.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rotarytest;
using rotary::Mark;

class TstRotarySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesIds();
    void walk_data();
    void walk();
    void staticLoadRunsTemperatureAndTorqueOnly();
    void emptySeriesSaysNothing();
    void calculationMarks_data();
    void calculationMarks();
    void calculationStops_data();
    void calculationStops();
    void calculationWithoutRow();
    void recheck_data();
    void recheck();
    void sampleCatalogueSearch_data();
    void sampleCatalogueSearch();
    void sampleCatalogueNamedModel_data();
    void sampleCatalogueNamedModel();
    void namedModelIsBound();
};

// The first argument picks the pair R001/R002 or R003/R004, the second the series within it. A 0
// for the first or a -1 for the second gives an empty id, not a neighbouring series.
void TstRotarySearch::seriesIds()
{
    QCOMPARE(rotary::seriesId(1, 0), QStringLiteral("R001"));
    QCOMPARE(rotary::seriesId(1, 1), QStringLiteral("R002"));
    QCOMPARE(rotary::seriesId(2, 0), QStringLiteral("R003"));
    QCOMPARE(rotary::seriesId(2, 1), QStringLiteral("R004"));
    QCOMPARE(rotary::seriesId(0, 0), QString());
    QCOMPARE(rotary::seriesId(1, -1), QString());
}

void TstRotarySearch::walk_data()
{
    QTest::addColumn<QList<QVariantMap>>("rows");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");

    // Each variant is a passing row with one property spoiled for the default condition, so a
    // refusal can come from one check only and the expected key is certain.
    QVariantMap slow = passingRow("SLOW");
    slow["W_MAX"] = 90;
    QVariantMap cold = passingRow("COLD");
    cold["T_MAX"] = 10;
    QVariantMap narrow = passingRow("NARROW");
    narrow["ANG_MAX"] = 170;
    QVariantMap soft = passingRow("SOFT");
    soft["Wad_Max"] = 2000;
    QVariantMap weak = passingRow("WEAK");
    weak["Tr1"] = "0.07";
    // The allowable is interpolated between the two points, so both are lowered; with the first
    // alone it would climb back towards the second as the speed rises.
    weak["Tr2"] = "0.05";
    QVariantMap light = passingRow("LIGHT");
    light["I1"] = "0.0009";
    light["I2"] = "0.0009";
    QVariantMap thin = passingRow("THIN");
    thin["Thb"] = 0.5;
    QVariantMap short_ = passingRow("SHORT");
    // One point makes no segment, so the inertia curve yields no value at whatever acceleration is
    // asked.
    short_["I_wa_No"] = "1";

    // COLD stands after the match and would fail, so the row also shows that the walk ends at the
    // first model that passes.
    QTest::newRow("first fails speed, second is the result")
        << QList<QVariantMap>{slow, passingRow("GOOD"), cold} << true << "GOOD" << "" << "";
    // The three rows fail for different reasons, speed, angle and temperature. Only the failure of
    // the last one is reported; the next case reverses the order of two of them to show the key
    // follows the position.
    QTest::newRow("all fail: message of the last row")
        << QList<QVariantMap>{slow, narrow, cold} << false << "COLD" << "Rotary_MSG01" << "";
    QTest::newRow("last fails the angle") << QList<QVariantMap>{cold, narrow} << false << "NARROW"
                                          << "Rotary_MSG02" << "";
    QTest::newRow("accel") << QList<QVariantMap>{soft} << false << "SOFT" << "Rotary_MSG03" << "";
    QTest::newRow("speed") << QList<QVariantMap>{slow} << false << "SLOW" << "Rotary_MSG05" << "";
    QTest::newRow("inertia") << QList<QVariantMap>{light} << false << "LIGHT" << "Rotary_MSG06"
                             << "";
    QTest::newRow("torque") << QList<QVariantMap>{weak} << false << "WEAK" << "Rotary_MSG07" << "";
    QTest::newRow("load") << QList<QVariantMap>{thin} << false << "THIN" << "Rotary_MSG08" << "";
    // A missed limit moves the walk on to the next row, but a curve without a value ends it: GOOD
    // is not reached, SHORT stays current, and the plain text is set while the key stays empty.
    QTest::newRow("outside a curve stops at once, even before a good row")
        << QList<QVariantMap>{short_, passingRow("GOOD")} << false << "SHORT" << ""
        << rotary::curveDataErrorText();
}

void TstRotarySearch::walk()
{
    QFETCH(QList<QVariantMap>, rows);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, plain);
    ResultSet set = rowsOf(rows);
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::SearchModel(set, rotaryDefaults(), result);
    QCOMPARE(out.found, found);
    QCOMPARE(out.messageKey, key);
    QCOMPARE(out.plainMessage, plain);
    QCOMPARE(set.AsString("Name"), name); // the result page reads the current row
}

void TstRotarySearch::staticLoadRunsTemperatureAndTorqueOnly()
{
    // Angle, speed, acceleration, inertia curve and moment are all made impossible to meet, so the
    // row can only be found if a static load skips those checks.
    QVariantMap odd = passingRow("ODD");
    odd["ANG_MAX"] = 0;
    odd["W_MAX"] = 0;
    odd["Wad_Max"] = 0;
    odd["I_wa_No"] = "0";
    odd["Mom"] = 0;
    ResultSet set = rowsOf({odd});
    TRotaryCondition c = rotaryDefaults();
    c.LoadType = 0;
    c.Speed = 0;
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::SearchModel(set, c, result);
    QVERIFY(out.found);
    // 10 N at 100 mm, 10 * 100 / 1000, without the factor 1.5 that an inertial load carries.
    QCOMPARE(result.Torque, 1.0);
    QCOMPARE(result.TorqueAllow, 1.2); // taken at speed 0
}

// With no row there is no last failure to report, so a caller has to handle a result that is
// neither found nor explained.
void TstRotarySearch::emptySeriesSaysNothing()
{
    ResultSet set = rowsOf({});
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::SearchModel(set, rotaryDefaults(), result);
    QVERIFY(!out.found);
    QVERIFY(out.messageKey.isEmpty() && out.plainMessage.isEmpty());
}

void TstRotarySearch::calculationMarks_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("mount");
    QTest::addColumn<double>("mass");
    QTest::addColumn<QString>("ng"); // rows marked NG, 1-based digits

    QVariantMap soft = passingRow("SOFT");
    soft["Wad_Max"] = 2000;
    QVariantMap weak = passingRow("WEAK");
    weak["Tr1"] = "0.07";
    weak["Tr2"] = "0.05";
    QVariantMap light = passingRow("LIGHT");
    light["I1"] = "0.0009";
    light["I2"] = "0.0009";
    QTest::newRow("all OK") << passingRow("GOOD") << 90.0 << 0.1 << "";
    // Both rates are compared with the same Wad_Max, so 3000 against 2000 marks two rows. The same
    // model is refused with Rotary_MSG03 in a search; here the calculation goes on and shows the
    // figures.
    QTest::newRow("accel and decel NG, result still shown") << soft << 90.0 << 0.1 << "34";
    QTest::newRow("torque NG") << weak << 90.0 << 0.1 << "2";
    QTest::newRow("inertia NG") << light << 90.0 << 0.1 << "1";
    // Half a kilogram weighs 0.5 * 9.807 = 4.9 N. At mount 0 it loads the radial row and the
    // moment, at -90 thrust a alone and at 90 thrust b alone, as the next two cases show.
    QTest::newRow("mount 0, 0.5 kg: radial and moment NG") << passingRow("G") << 0.0 << 0.5 << "69";
    QTest::newRow("mount -90, 0.5 kg: thrust a NG") << passingRow("G") << -90.0 << 0.5 << "7";
    QTest::newRow("mount 90, 0.5 kg: thrust b NG") << passingRow("G") << 90.0 << 0.5 << "8";
}

void TstRotarySearch::calculationMarks()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, mount);
    QFETCH(double, mass);
    QFETCH(QString, ng);
    ResultSet set = rowsOf({row});
    TRotaryCondition c = rotaryDefaults();
    c.MountAngle = mount;
    c.Mass = mass;
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::CheckNamedModel(set, c, result);
    QVERIFY(out.found);
    // Each of the nine marks is compared, so an NG too many fails as well as one too few. Single
    // digits suffice for the lookup in ng because the row numbers end at 9.
    for (int i = 0; i < 9; ++i) {
        const Mark expected = ng.contains(QString::number(i + 1)) ? Mark::Ng : Mark::Ok;
        QVERIFY2(out.marks[i] == expected, qPrintable(QStringLiteral("row %1").arg(i + 1)));
    }
    // The figures must be filled in even where the row is marked NG, since the result is still
    // shown.
    QCOMPARE(result.Accel, 3000.0);
    QCOMPARE(result.AccelMax, row.value("Wad_Max").toDouble());
}

// Temperature, angle and speed end the calculation without a result, unlike acceleration, inertia,
// torque and loads, which only mark their row. A curve without a value ends it too, with plain
// text instead of a key.
void TstRotarySearch::calculationStops_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");

    QVariantMap cold = passingRow("COLD");
    cold["T_MAX"] = 10;
    QVariantMap narrow = passingRow("NARROW");
    narrow["ANG_MAX"] = 170;
    QVariantMap slow = passingRow("SLOW");
    slow["W_MAX"] = 90;
    QVariantMap noCurve = passingRow("NOCURVE");
    // An empty count text reads as a curve without points, so the torque has nothing to be
    // compared with.
    noCurve["Tr_w_No"] = "";
    // A one-row query used to pass a wrong temperature silently.
    QTest::newRow("temperature, one row") << cold << "Rotary_MSG01" << "";
    QTest::newRow("angle") << narrow << "Rotary_MSG02" << "";
    QTest::newRow("speed") << slow << "Rotary_MSG05" << "";
    QTest::newRow("no torque curve") << noCurve << "" << rotary::curveDataErrorText();
}

void TstRotarySearch::calculationStops()
{
    QFETCH(QVariantMap, row);
    QFETCH(QString, key);
    QFETCH(QString, plain);
    ResultSet set = rowsOf({row});
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::CheckNamedModel(set, rotaryDefaults(), result);
    QVERIFY(!out.found);
    QCOMPARE(out.messageKey, key);
    QCOMPARE(out.plainMessage, plain);
}

void TstRotarySearch::calculationWithoutRow()
{
    ResultSet set = rowsOf({});
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::CheckNamedModel(set, rotaryDefaults(), result);
    QVERIFY(!out.found);
}

void TstRotarySearch::recheck_data()
{
    // In selection mode a missed limit gives a key; in calculation mode it gives marks and the key
    // stays empty.
    QTest::addColumn<bool>("calculation");
    QTest::addColumn<double>("accel");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ng");

    QTest::newRow("selection, within") << false << 3000.0 << 100.0 << 0.001 << true << "" << "";
    // A changed acceleration outside the model's range used to show a ratio above 100 % as OK.
    QTest::newRow("selection, accel above the range")
        << false << 12000.0 << 100.0 << 0.001 << false << "Rotary_MSG03" << "";
    QTest::newRow("selection, speed above the range")
        << false << 3000.0 << 500.0 << 0.001 << false << "Rotary_MSG05" << "";
    // The same excess is reported as Rotary_MSG06 by a search; the re-check has a key of its own
    // for it.
    QTest::newRow("selection, inertia exceeded")
        << false << 3000.0 << 100.0 << 0.009 << false << "Rotary_MSG11" << "";
    QTest::newRow("calculation, accel NG") << true << 12000.0 << 100.0 << 0.001 << false << ""
                                           << "34";
    QTest::newRow("calculation, inertia NG") << true << 3000.0 << 100.0 << 0.009 << true << ""
                                             << "1";
}

void TstRotarySearch::recheck()
{
    QFETCH(bool, calculation);
    QFETCH(double, accel);
    QFETCH(double, speed);
    QFETCH(double, inertia);
    QFETCH(bool, found);
    QFETCH(QString, key);
    QFETCH(QString, ng);
    ResultSet set = rowsOf({passingRow("GOOD")});
    TRotaryCondition c = rotaryDefaults();
    c.Accel = c.Decel = accel;
    c.Speed = speed;
    c.Inertia = inertia;
    TRotaryResult result;
    const rotary::CheckOutcome out =
        rotary::RecheckMotion(rotary::RotaryModel::fromRow(set), c, calculation, result);
    QCOMPARE(out.messageKey, key);
    // The results are to be cleared exactly when a key is reported; NG marks alone leave them in
    // place.
    QCOMPARE(out.clearResults, !key.isEmpty());
    if (calculation) {
        // Marks 1 and 2 are looked at only where NG is expected, while mark 3 is compared both
        // ways.
        for (int i = 0; i < 2; ++i) {
            if (ng.contains(QString::number(i + 1)))
                QVERIFY(out.marks[i] == Mark::Ng);
        }
        QCOMPARE(out.marks[2] == Mark::Ng, ng.contains('3'));
    }
    // A false in the found column asserts nothing about the flag; the key and the marks decide
    // those rows.
    if (found)
        QVERIFY(out.found);
}

void TstRotarySearch::sampleCatalogueSearch_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("loadType");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // Each series runs from its smallest size to its largest.
    QTest::newRow("R001 defaults: the smallest") << "R001" << 1 << 100.0 << "RTA10" << "";
    // A clamp of 10 N at 100 mm needs 1 N.m: RTA30 is the first to hold it.
    QTest::newRow("R001 static: 1 N.m") << "R001" << 0 << 0.0 << "RTA30" << "";
    // The walk goes through the whole series and ends on RTA50, the largest, whose own speed limit
    // supplies the key.
    QTest::newRow("R001 500 deg/s: every size too slow")
        << "R001" << 1 << 500.0 << "RTA50" << "Rotary_MSG05";
    QTest::newRow("R002 defaults") << "R002" << 1 << 100.0 << "RTB10" << "";
    // Issue 22: the torque curve began at 50 deg/s and a static load ended in a data error.
    QTest::newRow("R002 static") << "R002" << 0 << 0.0 << "RTB30" << "";
    QTest::newRow("R003 defaults") << "R003" << 1 << 100.0 << "RTC10" << "";
    QTest::newRow("R004 defaults") << "R004" << 1 << 100.0 << "RTD10" << "";
}

void TstRotarySearch::sampleCatalogueSearch()
{
    QFETCH(QString, series);
    QFETCH(int, loadType);
    QFETCH(double, speed);
    QFETCH(QString, name);
    QFETCH(QString, key);
    TDM dm;
    QVERIFY(dm.ConnectTo(sampleDatabase()));
    ResultSet rows;
    QVERIFY(rotary::openQuery(dm, rotary::selectionSql(), {series}, rows));
    TRotaryCondition c = rotaryDefaults();
    c.LoadType = loadType;
    c.Speed = speed;
    // These two series are tried with two full turns; the others keep the default swing angle.
    if (series == "R003" || series == "R004")
        c.SwingAngle = 720;
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::SearchModel(rows, c, result);
    QCOMPARE(out.found, key.isEmpty());
    QCOMPARE(out.messageKey, key);
    QCOMPARE(out.plainMessage, QString());
    // Read straight after the search, before the loop below moves the set.
    QCOMPARE(rows.AsString("Name"), name);

    // The form walks the checked columns alone: the same rows in the same order, each the
    // same model to the checks, the same outcome, and the row it stops on read whole.
    ResultSet checked;
    QVERIFY(rotary::openQuery(dm, rotary::searchSql(), {series}, checked));
    QCOMPARE(checked.RecordCount(), rows.RecordCount());
    // One RotaryColumns made from the set serves all its rows. A model read through it must equal
    // the one read without it from the full row.
    const rotary::RotaryColumns columns(checked);
    // The search left rows somewhere in the middle or at the end, so both sets are rewound and
    // then advanced together. The equal record counts checked above keep checked from running out
    // first.
    for (rows.First(), checked.First(); !rows.Eof(); rows.Next(), checked.Next()) {
        QCOMPARE(checked.FieldByName("ID"), rows.FieldByName("ID"));
        const rotary::RotaryModel a = rotary::RotaryModel::fromRow(rows);
        const rotary::RotaryModel b = rotary::RotaryModel::fromRow(checked, columns);
        // Both arrays list the limits in the same order, since they are compared by index. A limit
        // added to the checks belongs in both, with the loop bound raised to match.
        const double numbersA[] = {a.T_MIN, a.T_MAX, a.ANG_MIN, a.ANG_MAX, a.Wad_Min, a.Wad_Max,
                                   a.W_MIN, a.W_MAX, a.Ra, a.Tha, a.Thb, a.Mom};
        const double numbersB[] = {b.T_MIN, b.T_MAX, b.ANG_MIN, b.ANG_MAX, b.Wad_Min, b.Wad_Max,
                                   b.W_MIN, b.W_MAX, b.Ra, b.Tha, b.Thb, b.Mom};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(numbersB[i], numbersA[i]);
        // The curves are compared as texts, point by point, so even a different spelling of the
        // same number would fail.
        for (auto [x, y] : {std::pair{&a.inertiaCurve, &b.inertiaCurve},
                            std::pair{&a.torqueCurve, &b.torqueCurve}}) {
            QCOMPARE(y->count, x->count);
            QCOMPARE(y->x, x->x);
            QCOMPARE(y->y, x->y);
        }
    }
    TRotaryResult again;
    // The loop has left checked past its last row; the same outcome is reached only because the
    // search starts again from the first.
    const rotary::CheckOutcome walked = rotary::SearchModel(checked, c, again);
    QCOMPARE(walked.found, out.found);
    QCOMPARE(walked.messageKey, out.messageKey);
    if (!walked.found)
        return;
    // The row the walk stopped on is fetched by its ID. It must offer the same columns as the full
    // selection query, so whoever reads the whole row finds the same fields.
    ResultSet whole;
    QVERIFY(rotary::openQuery(dm, rotary::modelRowSql(), {checked.FieldByName("ID")}, whole));
    QCOMPARE(whole.AsString("Name"), name);
    QCOMPARE(whole.columns(), rows.columns());
}

void TstRotarySearch::sampleCatalogueNamedModel_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("key");

    QTest::newRow("RTA20 passes") << "R001" << "RTA20" << 20.0 << 0.001 << true << "";
    // Test rows added to a copy of the catalogue: the same name in R003 rated to 10 degC, and
    // a table that swings 170 deg at most.
    QTest::newRow("the series decides which row is checked")
        << "R003" << "RTA20" << 20.0 << 0.001 << false << "Rotary_MSG01";
    QTest::newRow("a swing angle beyond the model stops")
        << "R001" << "RTX170" << 20.0 << 0.001 << false << "Rotary_MSG02";
    // 0.005 kg.m2 against 0.0024 at 3000 deg/s2.
    QTest::newRow("RTA10: inertia NG, still a result")
        << "R001" << "RTA10" << 20.0 << 0.005 << true << "";
    QTest::newRow("too warm stops") << "R001" << "RTA10" << 45.0 << 0.001 << false
                                    << "Rotary_MSG01";
    // The key is empty as for a model that passes; only the found flag tells the two apart.
    QTest::newRow("no such model") << "R001" << "RTX99" << 20.0 << 0.001 << false << "";
}

void TstRotarySearch::sampleCatalogueNamedModel()
{
    QFETCH(QString, series);
    QFETCH(QString, name);
    QFETCH(double, temperature);
    QFETCH(double, inertia);
    QFETCH(bool, found);
    QFETCH(QString, key);
    // The test inserts rows, so it works on a copy that goes away with the directory and leaves
    // the sample database as other tests expect it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VLKData.db"));
    QVERIFY(QFile::copy(sampleDatabase(), file));
    TDM dm;
    QVERIFY(dm.ConnectTo(file));
    // The four placeholders are, in order, series, name, highest temperature and largest angle.
    // Both curves are flat over a wide range and the load limits are high, so an added row is
    // refused through its temperature or angle.
    const QString copy = QStringLiteral(
        "INSERT INTO Rotary (SeriesID, Name, OrderNum, Tr_Max, T_A, T_MIN, T_MAX, ANG_MIN, ANG_MAX,"
        " Wad_Min, Wad_Max, W_MIN, W_MAX, I_wa_No, wa1, wa2, I1, I2, Tr_w_No, w1, w2, Tr1, Tr2,"
        " Ra, Tha, Thb, Mom) VALUES (?, ?, 9, 1, 1, 0, ?, 1, ?, 100, 10000, 1, 420, '2', '0',"
        " '100000', '0.01', '0.01', '2', '0', '2000', '1', '1', 100, 100, 100, 5)");
    // The angle limit lies far above the 720 used for R003, which leaves 20 degC against 10 as the
    // only reason to stop.
    QVERIFY(dm.Execute(copy, {"R003", "RTA20", 10, 20000000}));
    QVERIFY(dm.Execute(copy, {"R001", "RTX170", 40, 170}));
    ResultSet rows;
    QVERIFY(rotary::openQuery(dm, rotary::namedModelSql(), {name, series}, rows));
    TRotaryCondition c = rotaryDefaults();
    c.Temperature = temperature;
    c.Inertia = inertia;
    if (series == "R003")
        c.SwingAngle = 720;
    TRotaryResult result;
    const rotary::CheckOutcome out = rotary::CheckNamedModel(rows, c, result);
    QCOMPARE(out.found, found);
    QCOMPARE(out.messageKey, key);
    QCOMPARE(out.plainMessage, QString());
    // 0.002 is not a limit of a model; it only separates the two inertias in the table, 0.001
    // which must be OK and 0.005 which must be NG.
    if (found)
        QVERIFY(out.marks[0] == (inertia > 0.002 ? Mark::Ng : Mark::Ok));
}

// The quote in the name would end a string literal if the name were pasted into the SQL, and the
// query would not open. Bound as a value it is ordinary text that matches no model, so the query
// succeeds with no rows.
void TstRotarySearch::namedModelIsBound()
{
    TDM dm;
    QVERIFY(dm.ConnectTo(sampleDatabase()));
    ResultSet rows;
    QVERIFY(rotary::openQuery(dm, rotary::namedModelSql(), {"RT'A20", "R001"}, rows));
    QCOMPARE(rows.RecordCount(), 0);
}

KOVA_REGISTER_TEST(TstRotarySearch);
#include "tst_RotarySearch.moc"
