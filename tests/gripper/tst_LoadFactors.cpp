/*
 * Checks the load factor table and the panel limits worked out for one open catalogue model. One
 * data-driven test adds a single row to the catalogue and compares four table rows with expected
 * strings. Another walks the product catalogue over a grid of conditions and demands that the
 * table's marks match the verdicts of the search's own judges, which are run singly on the same
 * model. The search object carries where clauses and an open model as state, so the judges run
 * first and OpenModel comes just before the table is computed.
 */
#include "GripperFixture.h"
#include "LoadFactors.h"
#include "MissingLimits.h"
#include "TestRegistry.h"

#include "NumberFormat.h"

#include <QTest>

#include <functional>

using namespace gripper;

namespace {

// Any mark other than Ok and Ng comes out as "keep", so a further mark would need its own text
// here to be told apart in the expected strings.
QString markText(Mark m)
{
    return m == Mark::Ok ? QStringLiteral("OK") : m == Mark::Ng ? QStringLiteral("NG")
                                                                : QStringLiteral("keep");
}

// "allowable|rate|mark" of one row; a missing allowable shows its text ("-").
QString summary(const LoadRow &r)
{
    // The test is for presence, not for a value other than zero: an allowable of 0 would still be
    // printed as a number.
    const QString allowable = r.allowable ? core::NumberFormat::floatToStr(*r.allowable)
                                          : r.allowableText;
    return allowable + QLatin1Char('|') + r.rate + QLatin1Char('|') + markText(r.mark);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once per data row.
class TstLoadFactors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The expected strings use a decimal point, as in "19.6%", so
    // the separator must not follow the machine's locale.
    void initTestCase() { core::NumberFormat::setDecimalSeparator(QLatin1Char('.')); }
    void table_data();
    void table();
    void panelLimitsOfRow();
    void calculationAgreesWithSearch_data();
    void calculationAgreesWithSearch();
};

// The conditions map goes to conditionsWith(), the row map into the added catalogue row.
// QStringList order matters: force, overhang, pitch, speed, the order in which table() collects
// its summaries.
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
    // The point at 71 lies past the 70 that the overhang row allows. The force row then has
    // neither an allowable nor a rate, and both rows fail.
    QTest::newRow("calculate, gripping point beyond OVH_ALL_40")
        << QVariantMap{{"Mass", 0.2}, {"GripPointL", 71.0}} << none << true << false
        << QStringList{"-|-|NG", "70|-|NG", "-|-|keep", "-|-|OK"};
    // 96 N of 80 N: 120 %, no allowable overhang in either mode. The load rate lies past
    // the overhang chart: the row fails, as the search's L+H judge fails the model.
    QTest::newRow("select, ratio 120 %")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 96.0}} << none << false << false
        << QStringList{"80|120.0%|NG", "-|-|NG", "-|-|keep", "-|-|OK"};
    // Same load as the case before, now in calculation mode; the expected strings are identical,
    // so the mode must make no difference here.
    QTest::newRow("calculate, ratio 120 %")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 96.0}} << none << true << false
        << QStringList{"80|120.0%|NG", "-|-|NG", "-|-|keep", "-|-|OK"};
    // 15 N is below the 40 % force (20 N): a rate under 100 % and still NG.
    QTest::newRow("rate below 100 %, NG by the 40 % force")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 15.0}} << none << true << false
        << QStringList{"80|18.8%|NG", "70|-|OK", "-|-|keep", "-|-|OK"};
    // With no friction there is no finite gripping force to compare, so the force row keeps its
    // allowable of 80, shows "-" as its rate and fails. The overhang row fails with it.
    QTest::newRow("friction coefficient 0") << QVariantMap{{"Mu", 0.0}} << none << true << false
                                            << QStringList{"80|-|NG", "-|-|NG", "-|-|keep",
                                                           "-|-|OK"};
    // 50 N at 100 mm is 5000 N·mm, or 5 N·m; of the allowable 10 that is 50 %.
    QTest::newRow("pitch 5 N·m of 10")
        << QVariantMap{{"Mass", 0.2}, {"PitchF", 50.0}, {"PitchL", 100.0}} << none << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "10|50.0%|OK", "-|-|OK"};
    // An allowable of 0 is a given value and is shown as "0". No rate can be formed by dividing by
    // it, so the rate stays "-" and the load makes the row NG.
    QTest::newRow("pitch load on a row without a pitch allowable")
        << QVariantMap{{"Mass", 0.2}, {"PitchF", 50.0}, {"PitchL", 100.0}}
        << QVariantMap{{"MP_ALL", 0.0}} << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "0|-|NG", "-|-|OK"};
    // The same allowable of 0 without a load is no failure: the row shows "-" and its mark is
    // "keep", although pitch is switched on.
    QTest::newRow("no pitch load, no pitch allowable")
        << QVariantMap{{"Mass", 0.2}} << QVariantMap{{"MP_ALL", 0.0}} << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "-|-|keep", "-|-|OK"};
    // An allowable the catalogue does not give (-1): the search drops the model whatever the
    // load, switched on or not, so the row fails and shows no number for it.
    QTest::newRow("pitch load on a row whose allowable is -1")
        << QVariantMap{{"Mass", 0.2}, {"PitchF", 50.0}, {"PitchL", 100.0}}
        << QVariantMap{{"MP_ALL", -1.0}} << true << true
        << QStringList{"80|19.6%|OK", "70|-|OK", "-|-|NG", "-|-|OK"};
    QTest::newRow("pitch switched off, allowable -1")
        << QVariantMap{{"Mass", 0.2}} << QVariantMap{{"MP_ALL", -1.0}} << true << false
        << QStringList{"80|19.6%|OK", "70|-|OK", "-|-|NG", "-|-|OK"};
    // 30 N of 80 N is 37.5 %. Positioning is off, so the speed row is judged, and a top speed of
    // -1 fails it without showing a number.
    QTest::newRow("pushing speed without a top speed")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 30.0}, {"Positioning", false},
                       {"PushSpeed", 25.0}}
        << QVariantMap{{"OA_SP_MAX_ALL", -1.0}} << true << false
        << QStringList{"80|37.5%|OK", "70|-|OK", "-|-|keep", "-|-|NG"};
    // The row map is empty, so the top speed of 50 is the fixture's own: 25 of 50 is 50 %.
    QTest::newRow("pushing speed 25 of 50")
        << QVariantMap{{"FrictionGrip", false}, {"GripForce", 30.0}, {"Positioning", false},
                       {"PushSpeed", 25.0}}
        << none << true << false
        << QStringList{"80|37.5%|OK", "70|-|OK", "-|-|keep", "50|50.0%|OK"};
    // 60 of 50 is 120 %. Unlike an overhang past its chart, a speed that is too high still shows
    // its allowable and its rate.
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
    // The fixed values go in after the copy, and insert() replaces an existing key, so a data row
    // cannot change TN, HAND_MIN or Model_No through its map.
    QVariantMap values = row;
    values.insert("TN", 5.0);
    values.insert("HAND_MIN", 20.0);
    values.insert("Model_No", "SHOWN");
    f.addRow(values);
    GripperSearch s = f.search();
    // computeLoadFactors() is given no model name, just the search, so the model has to be open in
    // it beforehand.
    QVERIFY(s.OpenModel(QStringLiteral("SHOWN")));
    LoadSwitches loads;
    // The other switches keep their defaults; pitch is the one external load this table covers.
    loads.pitch = pitchOn;
    const LoadFactorTable t = computeLoadFactors(s, GripperFixture::conditionsWith(conditions),
                                                 calculate, loads);
    const QStringList got = {summary(t.rows[RowForce]), summary(t.rows[RowOverhang]),
                             summary(t.rows[RowPitch]), summary(t.rows[RowSpeed])};
    QCOMPARE(got, expected);
    // The two buttons follow different inputs: the pitch button is enabled by its load switch, the
    // speed button whenever positioning is off.
    QCOMPARE(t.rows[RowPitch].valueButtonEnabled, pitchOn);
    QCOMPARE(t.rows[RowSpeed].valueButtonEnabled, !GripperFixture::conditionsWith(conditions)
                                                       .Positioning);
    // The walk of the judges leaves the shown model current.
    QCOMPARE(s.QueryData.AsString("Model_No"), QStringLiteral("SHOWN"));
}

namespace {

// The search's own judges on one catalogue row, each run alone on a condition naming just
// that row: true where the judge keeps the row.
struct SearchVerdicts
{
    // The fields start as "keeps the row", so a judge that is not run counts as passed. A new
    // verdict has to be added to all() as well, or the comparison with anyNg() would leave it out.
    bool handMax = true, fl = true, lh = true, fa = true, sp = true, fb = true, fd = true;
    bool fv = true, mp = true, my = true, mr = true;
    bool all() const { return handMax && fl && lh && fa && sp && fb && fd && fv && mp && my && mr; }
};

// Brings three kinds of answer to one meaning, "the row is kept": a clause left unchanged, a true
// result, and for the loads a false one. The search is left with the clauses of the last judge, so
// a caller has to open its model afterwards.
SearchVerdicts searchVerdicts(GripperSearch &s, const QString &id, const TGurippaCondition &c)
{
    const QString only = QStringLiteral(" And ID = ") + id;
    SearchVerdicts v;
    s.GurippaWhere = only;
    s.JudgeHandMax(c);
    // This judge is read through the clause: if the text differs from the one set before the call,
    // the row counts as rejected.
    v.handMax = s.GurippaWhere == only;
    // The clause is set back before each run. Otherwise a condition added by one judge could
    // decide the verdict of the next.
    const auto judge = [&](const std::function<bool()> &run) {
        s.GurippaWhere = only;
        return run();
    };
    v.fl = judge([&] { return s.JudgeFL(c, true); });
    v.lh = judge([&] { return s.JudgeLH(c); });
    v.fa = judge([&] { return s.JudgeFA(c, true); });
    // The search stops before its pushing judges in positioning.
    v.sp = c.Positioning || judge([&] { return s.JudgeSp(c, true); });
    v.fb = c.Positioning || judge([&] { return s.JudgeFB(c, true); });
    // The loads judge "no row left": true is a failure.
    const auto load = [&](bool (GripperSearch::*check)(const TGurippaCondition &)) {
        // The load judges start from both clauses and from an empty ExterForceWhere, so nothing
        // added for one load carries over to the following one.
        s.GurippaWhere = s.GurippaBaseWhere = only;
        s.ExterForceWhere.clear();
        return !(s.*check)(c);
    };
    v.fv = load(&GripperSearch::JudgeFV);
    v.mp = load(&GripperSearch::JudgeMP);
    v.my = load(&GripperSearch::JudgeMY);
    v.mr = load(&GripperSearch::JudgeMR);
    // No table row is compared with this verdict by itself; it enters through all(), in the
    // comparison with anyNg(). With friction grip the judge is not run and the verdict stays true.
    v.fd = c.FrictionGrip || load(&GripperSearch::JudgeFD);
    return v;
}

// Builds 2 x 4 x 4 x 3 x 7 = 672 conditions for one model. Fields not set here, such as series,
// stroke and model name, come from the base.
QList<TGurippaCondition> gripperGrid(const TGurippaCondition &base, bool withLoads)
{
    QList<TGurippaCondition> cases;
    for (bool friction : {true, false}) {
        for (double amount : {0.05, 0.2, 0.6, 1.5}) {
            for (double l : {5.0, 20.0, 45.0, 76.0}) {
                for (double h : {0.0, 15.0, 40.0}) {
                    for (double speed : {0.0, 3.0, 8.0, 15.0, 25.0, 45.0, 60.0}) {
                        TGurippaCondition c = base;
                        c.FrictionGrip = friction;
                        c.Mass = amount;
                        c.Mu = 0.1;
                        // One amount drives both mass and force, so the same loop serves friction
                        // and non-friction cases: 0.6 means 0.6 kg and 60 N.
                        c.GripForce = amount * 100.0; // 5 to 150 N
                        c.GripPointL = l;
                        c.OverhangH = h;
                        // Speed 0 in the list stands for positioning, which then gets a pushing
                        // speed of 10. Comparing doubles exactly is fine, as the value is the
                        // literal from the list.
                        c.Positioning = speed == 0.0;
                        c.PushSpeed = c.Positioning ? 10.0 : speed;
                        if (withLoads) {
                            // For amount 0.6 the vertical load is 60 N and the three moment forces
                            // are 30 N. The yaw arm is the overhang, so the grid also holds a yaw
                            // force with arm 0.
                            const double load = amount * 100.0;
                            c.Fv = load;
                            c.PitchF = c.YawF = c.RollF = load / 2;
                            c.PitchL = c.RollL = l;
                            c.YawH = h;
                        }
                        cases << c;
                    }
                }
            }
        }
    }
    return cases;
}

} // namespace

void TstLoadFactors::calculationAgreesWithSearch_data()
{
    QTest::addColumn<QStringList>("missing"); // limit columns the copy lacks
    QTest::addColumn<int>("kind");            // kovatest::MissingLimit, when any
    // The kind 0 is a filler here: it is not read when the list of columns is empty.
    QTest::newRow("shipped catalogue") << QStringList() << 0;
    const QStringList loads{"FV_ALL", "MP_ALL", "MY_ALL", "MR_ALL"};
    const QStringList pushing{"OA_SP_MIN_ALL", "OA_SP_MAX_ALL"};
    for (kovatest::MissingLimit kind :
         {kovatest::MissingLimit::MinusOne, kovatest::MissingLimit::Empty}) {
        const char *name = kovatest::missingLimitName(kind);
        QTest::addRow("external loads %s", name) << loads << int(kind);
        QTest::addRow("vertical load %s", name) << QStringList{"FV_ALL"} << int(kind);
        QTest::addRow("pushing speed %s", name) << pushing << int(kind);
    }
}

// Calculation mode on every catalogue model over a grid of conditions: each row's mark and
// the verdict are the ones the search's judges give that model. A "-" that means "past the
// chart" fails, as the search fails it; so does a "-" for an allowable the catalogue lacks,
// which no row shows as a number.
void TstLoadFactors::calculationAgreesWithSearch()
{
    QFETCH(QStringList, missing);
    QFETCH(int, kind);
    GripperFixture f(GripperFixture::Source::ProductCatalogue);
    QVERIFY(f.ok());
    if (!missing.isEmpty()) {
        // The limits are cleared before the first search is made, so the judges and the
        // calculation see the same altered catalogue.
        QVERIFY(kovatest::clearLimits(f.dm(), QStringLiteral("Gurippa"), missing,
                                      kovatest::MissingLimit(kind)));
    }
    ResultSet models;
    QVERIFY(f.dm().GetData(QStringLiteral("SELECT ID, Model_No, SERIES_ID, STR_ALL FROM Gurippa "
                                          "ORDER BY ID"),
                           models));
    QVERIFY(models.RecordCount() > 10);
    int ng = 0, ok = 0;
    for (models.First(); !models.Eof(); models.Next()) {
        const QString id = models.AsString("ID");
        const QString model = models.AsString("Model_No");
        // One flag decides both the loads in the grid and the four switches of the table, so the
        // judges and the table always look at the same loads.
        const bool withLoads = models.AsString("SERIES_ID") != QLatin1String("RUVN");
        TGurippaCondition base;
        base.Series = models.AsString("SERIES_ID");
        base.Stroke = models.AsFloat("STR_ALL");
        base.MODEL = model;
        LoadSwitches loads;
        loads.vertical = loads.pitch = loads.yaw = loads.roll = withLoads;
        for (const TGurippaCondition &c : gripperGrid(base, withLoads)) {
            GripperSearch s = f.search();
            // The judges rewrite the search's clauses, so they run before OpenModel(); the table
            // is then computed on a model opened after their last change.
            const SearchVerdicts v = searchVerdicts(s, id, c);
            QVERIFY(s.OpenModel(model));
            const LoadFactorTable t = computeLoadFactors(s, c, true, loads);
            const auto isNg = [&t](int row) { return t.rows[row].mark == Mark::Ng; };
            const QString where = QStringLiteral("%1: friction %2, %3 kg / %4 N, L %5, H %6, "
                                                 "positioning %7, speed %8")
                                      .arg(model)
                                      .arg(c.FrictionGrip)
                                      .arg(c.Mass)
                                      .arg(c.GripForce)
                                      .arg(c.GripPointL)
                                      .arg(c.OverhangH)
                                      .arg(c.Positioning)
                                      .arg(c.PushSpeed);
            // The force row stands for four judges at once and must be NG as soon as one of them
            // rejects the model. The rows below answer to one judge each.
            QVERIFY2(isNg(RowForce) == !(v.handMax && v.fl && v.fa && v.fb),
                     qPrintable(QStringLiteral("force row, ") + where));
            QVERIFY2(isNg(RowOverhang) == !v.lh, qPrintable(QStringLiteral("L+H row, ") + where));
            QVERIFY2(isNg(RowSpeed) == !v.sp, qPrintable(QStringLiteral("speed row, ") + where));
            QVERIFY2(isNg(RowFv) == !v.fv, qPrintable(QStringLiteral("Fv row, ") + where));
            QVERIFY2(isNg(RowPitch) == !v.mp, qPrintable(QStringLiteral("pitch row, ") + where));
            QVERIFY2(isNg(RowYaw) == !v.my, qPrintable(QStringLiteral("yaw row, ") + where));
            QVERIFY2(isNg(RowRoll) == !v.mr, qPrintable(QStringLiteral("roll row, ") + where));
            QVERIFY2(t.anyNg() == !v.all(), qPrintable(QStringLiteral("verdict, ") + where));
            for (const LoadRow &r : t.rows) {
                // A lone "-" means "no number" and is allowed. A longer text starting with a
                // minus, such as "-1", would be a limit of -1 shown as if it were real.
                const bool negative = (r.allowable && *r.allowable < 0.0)
                                      || (r.allowableText.startsWith(QLatin1Char('-'))
                                          && r.allowableText.size() > 1)
                                      || (r.rate.startsWith(QLatin1Char('-')) && r.rate.size() > 1);
                QVERIFY2(!negative, qPrintable(summary(r) + QStringLiteral(", ") + where));
            }
            // The conditional yields the counter itself, not a copy, so the increment lands in ng
            // or ok.
            ++(t.anyNg() ? ng : ok);
        }
    }
    // The grid reaches both verdicts often, so the agreement is not one of all-OK tables (a
    // copy without some limits fails every model).
    QVERIFY2(ng > 100 && (ok > 100 || !missing.isEmpty()), qPrintable(QStringLiteral("%1 NG, %2 OK").arg(ng).arg(ok)));
}

// The speed limit 80 and the longest distance 12 are the values put into the row. With the
// arguments 10 and 4, the shortest distance is 4 + 0.5 = 4.5 and the latest push start 10 - 0.5 =
// 9.5; without pushing the shortest distance drops to 0.5.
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

// A Q_OBJECT class defined in a source file needs its moc output included after the class, hence
// the include that follows.
KOVA_REGISTER_TEST(TstLoadFactors);
#include "tst_LoadFactors.moc"
