/*
 * Tests the judges that pick actuators of types 3, 8 and 9 by pushing force, mass and overhang
 * moment, and the chain that runs them. The small tests fill an ActuatorFixture database with
 * hand-made rows and curves, then compare a judge's result with the messages, limits and trace
 * lines it leaves. A search drops rows that fail, while a compute pass on one model stores its
 * limits without rejecting it. The last tests run Search() on the sample catalogue. Rows, curves
 * and input have to be in place before a judge runs, because the ActuatorSearch object carries the
 * input in and the results out.
 */
#include "ActuatorFixture.h"
#include "JudgeChain3_8_9.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

#include <memory>
#include <optional>

using actuator::ActuatorSearch;

namespace {

// Series name of the curves stored by these tests. massCurveKeys() expects the same text in the
// key's SeriesName, so the two must agree.
const QString Runv = QStringLiteral("RUNV");

// The columns the fixture table lacks: the lower pushing force and the table's weight.
bool addForceColumns(ActuatorFixture &fx)
{
    // The column name and type are appended directly to this text, so its trailing space is
    // needed. The && skips the second ALTER when the first one fails.
    const QString add = QStringLiteral("ALTER TABLE Actuator ADD COLUMN ");
    return fx.execute(add + QStringLiteral("F_Min REAL"))
           && fx.execute(add + QStringLiteral("w_Table REAL"));
}

void applyInputs(TInputValue &in, const QVariantMap &inputs)
{
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row it produced. The names and types in QFETCH must therefore match those given to addColumn.
class TstJudgeChain3_8_9 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pushForceLimits_data();
    void pushForceLimits();
    void pushForceJudge_data();
    void pushForceJudge();
    void pushForceCompute();
    void massJudges_data();
    void massJudges();
    void massCurveKeys_data();
    void massCurveKeys();
    void moment_data();
    void moment();
    void noJudgeApplies_data();
    void noJudgeApplies();
    void productCatalogue_data();
    void productCatalogue();
    void calculationOnTheCatalogue();
};

// Up to 20 % duty the limit is F_Max_1 and from 30 % it is F_Max_2, with a straight line between:
// at 25 % it is 200 + (100 - 200) x 5 / 10 = 150. A duty outside 0..100 gives 0, which no positive
// force can meet.
void TstJudgeChain3_8_9::pushForceLimits_data()
{
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("max");

    QTest::newRow("0") << 0.0 << 200.0;
    QTest::newRow("20") << 20.0 << 200.0;
    QTest::newRow("25 between") << 25.0 << 150.0;
    QTest::newRow("30") << 30.0 << 100.0;
    QTest::newRow("100") << 100.0 << 100.0;
    QTest::newRow("above 100") << 101.0 << 0.0;
    QTest::newRow("negative") << -1.0 << 0.0;
}

// The upper limit follows the duty ratio; the required force adds the jig and the table's
// weight only when pushing upward.
void TstJudgeChain3_8_9::pushForceLimits()
{
    QFETCH(double, duty);
    QFETCH(double, max);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addForceColumns(fx));
    const int id = fx.addRow(
        {{"TypeID", 3}, {"F_Max_1", 200.0}, {"F_Max_2", 100.0}, {"F_Min", 20.0},
         {"w_Table", 10.0}});
    // The three functions read a loaded row, so the search serves here for its QueryData; no judge
    // is run.
    auto search = fx.computeOn(id);
    TInputValue in = permissiveInput();
    in.Time_Ratio_in = duty;
    in.F_in = 100.0;
    in.m_jig_in = 2.0;
    const ResultSet &row = search->QueryData;
    QCOMPARE(actuator::GetPushForceMax3_8_9(row, in), max);
    QCOMPARE(actuator::GetPushForceMin3_8_9(row), 20.0);
    // 100 + 2 x 9.8 + 10 = 129.6: the jig's mass is turned into a force, while w_Table is added as
    // it stands and so has to be stored as a force already.
    QCOMPARE(*actuator::GetPushForceNeeded3_8_9(row, in, 3), 129.6);
    // For these mountings the bare force counts. The jig and table are set to non-zero values so
    // that adding them by mistake would show.
    for (quint8 mounting : {0, 2, 4})
        QCOMPARE(*actuator::GetPushForceNeeded3_8_9(row, in, mounting), 100.0);
    // A mounting without a rule gives an empty optional rather than 0, so a caller has to test the
    // result before dereferencing it.
    QVERIFY(!actuator::GetPushForceNeeded3_8_9(row, in, 1));
}

// The expected key also tells the direction: upward pushing (mounting 3) stops with MSGJUDGE12,
// the other mountings with MSGJUDGE11.
void TstJudgeChain3_8_9::pushForceJudge_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("force");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("key");

    const QVariantMap row{{"F_Max_1", 200.0}, {"F_Max_2", 100.0}, {"F_Min", 20.0},
                          {"w_Table", 10.0}};
    // A row with a missing limit is rejected even if the force suits the limit it does have.
    // F_Max_2 is the one emptied for the upper limit because the line at 25 % duty needs both
    // ends.
    QVariantMap noMin = row;
    noMin.insert("F_Min", QVariant());
    QVariantMap noMax = row;
    noMax.insert("F_Max_2", QVariant());
    // Duty 25 % gives an upper limit of 150; upward the force grows by 19.6 + 10.
    QTest::newRow("at the lower limit") << 0 << 20.0 << row << true << "";
    QTest::newRow("below the lower limit") << 2 << 19.9 << row << false << "MSGJUDGE11";
    QTest::newRow("at the upper limit") << 4 << 150.0 << row << true << "";
    QTest::newRow("above the upper limit") << 0 << 150.1 << row << false << "MSGJUDGE11";
    // 120.4 + 2 x 9.8 + 10 = 150.0 lies exactly on the limit and passes; 121.0 in the next row
    // comes to 150.6 and does not.
    QTest::newRow("upward at the limit") << 3 << 120.4 << row << true << "";
    QTest::newRow("upward above it") << 3 << 121.0 << row << false << "MSGJUDGE12";
    QTest::newRow("empty lower limit") << 0 << 50.0 << noMin << false << "MSGJUDGE11";
    QTest::newRow("empty upper limit") << 0 << 50.0 << noMax << false << "MSGJUDGE11";
}

// Runs the judge over a single candidate. Dropping that row leaves nothing, so the judge has to
// return false and leave a message; when the row is kept, the message key has to stay empty.
void TstJudgeChain3_8_9::pushForceJudge()
{
    QFETCH(int, mounting);
    QFETCH(double, force);
    QFETCH(QVariantMap, row);
    QFETCH(bool, kept);
    QFETCH(QString, key);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addForceColumns(fx));
    // QFETCH made a local copy of the map, so adding the type here does not change the data table.
    row.insert("TypeID", 8);
    const int id = fx.addRow(row);
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.Time_Ratio_in = 25.0;
    search->InputValue.m_jig_in = 2.0;
    search->InputValue.F_in = force;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgePushForce3_8_9(*search, quint8(mounting)), kept);
    QCOMPARE(search->LastMessage.key, key);
    if (!kept)
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblName9"));
    // value(0) yields an empty string when nothing was traced, so a missing header fails the
    // comparison instead of reading past the list. The header is expected for kept and rejected
    // rows alike.
    QCOMPARE(trace.lines.value(0),
             QString(34, '-') + QStringLiteral("LblName9") + QString(39, '-'));
}

// The compute pass stores the limits and the required force of the model and traces them.
void TstJudgeChain3_8_9::pushForceCompute()
{
    // computeOn() in place of searchOver() is what makes this a compute pass; the judge function
    // called is the same one.
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addForceColumns(fx));
    const int id = fx.addRow({{"TypeID", 9}, {"F_Max_1", 200.0}, {"F_Max_2", 100.0},
                              {"F_Min", 20.0}, {"w_Table", 10.0}});
    auto search = fx.computeOn(id);
    search->InputValue = permissiveInput();
    search->InputValue.Time_Ratio_in = 25.0;
    search->InputValue.m_jig_in = 2.0;
    search->InputValue.F_in = 500.0; // beyond the limit: a compute pass does not judge

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgePushForce3_8_9(*search, 3));
    QCOMPARE(search->AllowThrustMax, 150.0);
    QCOMPARE(search->AllowThrustMin, 20.0);
    // 500 + 2 x 9.8 + 10 = 529.6, well above the 150 allowed, and the judge still returned true.
    QCOMPARE(search->RequiredThrust, 529.6);
    // The trace puts no separator between the label and the value, so LblName9 and 529.6 run
    // together.
    QCOMPARE(trace.lines.value(1),
             QStringLiteral("ID=1,Model_No=M1,min=20,max=150,LblName9529.6"));
}

// Kind 1 is titled Lblm and kind 2 Lblm_jig. Direction and kind together choose the stop message:
// vertical uses MSGJUDGE5 and MSG_Actuator_Zhijuzhiliang, horizontal MSGJUDGE6 and MSGJUDGE13.
void TstJudgeChain3_8_9::massJudges_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("limit"); // the row's column; -1 reads the curve (value 7)
    QTest::addColumn<bool>("curve");     // whether the row's curve exists
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("allowed");

    QTest::newRow("V1 at the column") << true << 1 << QVariant(10.0) << true << 10.0 << true
                                      << "" << 10.0;
    // The comparison has a small tolerance: 10 + 1e-12 still passes, 10.001 in the next row does
    // not. Without it a mass on the limit could be lost to rounding.
    QTest::newRow("V1 within tolerance")
        << true << 1 << QVariant(10.0) << true << 10.0 + 1e-12 << true << "" << 10.0;
    QTest::newRow("V1 above") << true << 1 << QVariant(10.0) << true << 10.001 << false
                              << "MSGJUDGE5" << 10.0;
    QTest::newRow("V2 above") << true << 2 << QVariant(10.0) << true << 11.0 << false
                              << "MSG_Actuator_Zhijuzhiliang" << 10.0;
    QTest::newRow("V1 curve") << true << 1 << QVariant(-1.0) << true << 7.0 << true << "" << 7.0;
    // A resulting limit of -1 means that none was found. Even a mass of 0 lies above it, so the
    // row drops out.
    QTest::newRow("V1 no curve") << true << 1 << QVariant(-1.0) << false << 0.0 << false
                                 << "MSGJUDGE5" << -1.0;
    // An empty cell is not the same as -1. The curve exists and would give 7, yet the limit comes
    // out as -1 and the row is dropped.
    QTest::newRow("V1 empty cell") << true << 1 << QVariant() << true << 0.0 << false
                                   << "MSGJUDGE5" << -1.0;
    QTest::newRow("H1 at the column") << false << 1 << QVariant(10.0) << true << 10.0 << true
                                      << "" << 10.0;
    QTest::newRow("H1 above") << false << 1 << QVariant(10.0) << true << 10.001 << false
                              << "MSGJUDGE6" << 10.0;
    QTest::newRow("H2 above") << false << 2 << QVariant(10.0) << true << 10.001 << false
                              << "MSGJUDGE13" << 10.0;
    QTest::newRow("H2 curve above") << false << 2 << QVariant(-1.0) << true << 7.5 << false
                                    << "MSGJUDGE13" << 7.0;
    QTest::newRow("H1 no curve") << false << 1 << QVariant(-1.0) << false << 0.0 << false
                                 << "MSGJUDGE6" << -1.0;
}

// Both mass judges: the column, or where it holds -1 the curve; no limit excludes the row.
void TstJudgeChain3_8_9::massJudges()
{
    QFETCH(bool, vertical);
    QFETCH(int, kind);
    QFETCH(QVariant, limit);
    QFETCH(bool, curve);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(QString, key);
    QFETCH(double, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const QString column = vertical ? QStringLiteral("m_Max_vertical")
                                    : QStringLiteral("m_Max_horizontal");
    // Size 16 with lead 5 reads curve 1 of picture 26 (vertical) or 28 (horizontal).
    const int id = fx.addRow(
        {{"TypeID", 3}, {"Size_DB", "16"}, {"Feed_screw_lead", 5.0}, {column, limit}});
    // The curve is flat at 7, so the expected limit does not depend on the speed at which it is
    // read.
    if (curve)
        fx.setCurve(Runv, vertical ? 26 : 28, 1, [](double) { return 7.0; });
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = vertical ? actuator::JudgeMassVertical3_8_9(*search, quint8(kind), mass)
                                 : actuator::JudgeMassHorizontalB(*search, quint8(kind), mass);
    QCOMPARE(passed, kept);
    QCOMPARE(search->LastMessage.key, key);
    const QString title = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    if (!kept)
        QCOMPARE(search->LastMessage.titleLabel, title);
    QCOMPARE(trace.lines.value(0), QString(34, '-') + title + QString(39, '-'));
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1,") + column
                                       + QLatin1Char('=') + QString::number(allowed));
    // The same limit goes into both fields whatever the kind, and it is stored for a rejected row
    // too.
    QCOMPARE(search->AllowMassMax, allowed);
    QCOMPARE(search->AllowJigMassMax, allowed);
}

// The size picks the picture and the screw lead picks the curve in it. Vertical sizes 8, 16 and 25
// use pictures 25, 26 and 27, horizontal sizes 16 and 25 use 28 and 29. A size or lead without a
// chart has to give no key at all, rather than the nearest one.
void TstJudgeChain3_8_9::massCurveKeys_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("lead");
    QTest::addColumn<int>("picture"); // 0: no curve
    QTest::addColumn<int>("curve");

    QTest::newRow("V 8 lead 4") << true << "8" << 4.0 << 25 << 1;
    QTest::newRow("V 8 lead 8") << true << "8" << 8.0 << 25 << 2;
    QTest::newRow("V 16 lead 10") << true << "16" << 10.0 << 26 << 2;
    QTest::newRow("V 25 lead 8") << true << "25" << 8.0 << 27 << 1;
    QTest::newRow("V 25 other lead") << true << "25" << 10.0 << 0 << 0;
    QTest::newRow("V other size") << true << "32" << 8.0 << 0 << 0;
    QTest::newRow("H 16 lead 5") << false << "16" << 5.0 << 28 << 1;
    QTest::newRow("H 25 lead 16") << false << "25" << 16.0 << 29 << 2;
    QTest::newRow("H size 8 has no chart") << false << "8" << 4.0 << 0 << 0;
}

void TstJudgeChain3_8_9::massCurveKeys()
{
    QFETCH(bool, vertical);
    QFETCH(QString, size);
    QFETCH(double, lead);
    QFETCH(int, picture);
    QFETCH(int, curve);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 3}, {"Size_DB", size}, {"Feed_screw_lead", lead}});
    auto search = fx.computeOn(id);
    TInputValue in = permissiveInput();
    // This speed differs from the other numbers in the test, so finding it in X shows that the
    // curve is read at V_in.
    in.V_in = 123.0;
    const std::optional<TExpressKey> key
        = vertical ? actuator::massCurveKeyVertical3_8_9(search->QueryData, in)
                   : actuator::massCurveKeyHorizontal3_8_9(search->QueryData, in);
    // Picture 0 in the data stands for "no key". The return below keeps the remaining checks from
    // dereferencing an empty optional.
    QCOMPARE(key.has_value(), picture != 0);
    if (!key)
        return;
    QCOMPARE(key->SeriesName, Runv);
    QCOMPARE(key->PageNumber, 1);
    QCOMPARE(key->PictureNumber, picture);
    QCOMPARE(int(key->CurveNumber), curve);
    QCOMPARE(key->X, 123.0);
}

// Charts come in blocks of eight per size: three for horizontal (Lz, Ly, Lx), three for the wall
// and two for vertical, which has no Lx chart. On size 8 the wall thus reads pictures 4, 5 and 6,
// giving 400, 500 and 600 at 2 kg. The load factor is the sum of overhang / allowed, and it may
// reach 1 but not exceed it.
void TstJudgeChain3_8_9::moment_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QList<double>>("allowed"); // AllowLzMax, AllowLyMax, AllowLxMax

    using D = QList<double>;
    // Every chart of picture p gives 100 p at the mass (2 kg positioning, 3 kg pushing),
    // capped per chart; size 8 pictures 1..8, size 16 9..16, size 25 17..24.
    // Ly 195 of 200 passes only while Lx -30 counts as 0 (30 of 300 would exceed 1).
    QTest::newRow("horizontal: negative Lx counts as 0")
        << 0 << 0 << "8" << D{0, 195, -30} << true << D{100, 200, 300};
    // On the wall a negative Lx counts by its absolute value: 601 / 600 is just above 1.
    QTest::newRow("wall: negative Lx counts by size")
        << 2 << 0 << "8" << D{0, 0, -601} << false << D{400, 500, 600};
    // 200 / 400 + 250 / 500 = 1, which still passes.
    QTest::newRow("wall: exactly 1") << 2 << 0 << "8" << D{200, 250, 0} << true
                                     << D{400, 500, 600};
    QTest::newRow("vertical leaves Lx out")
        << 3 << 0 << "8" << D{0, 0, 9999} << true << D{700, 800, 0};
    // Pictures 17, 18 and 19 give 1700, 1800 and 1900 at 2 kg, and the cap lowers Ly to 1500. Lz
    // uses up the whole allowance: 1700 / 1700 = 1.
    QTest::newRow("caps of size 25") << 0 << 0 << "25" << D{1700, 0, 0} << true
                                     << D{1700, 1500, 1900};
    // With the 3 kg jig, picture 7 gives 50 x 7 x 3 = 1050 and picture 8 gives 1200. Reading the 2
    // kg transfer mass would give 700 and 800.
    QTest::newRow("pushing reads the jig mass")
        << 4 << 1 << "8" << D{0, 0, 0} << true << D{1050, 1200, 0};
    // Pictures 9, 10 and 11 give 900, 1000 and 1100 at 2 kg; the caps lower Ly to 900 and Lx to
    // 1000.
    QTest::newRow("caps of size 16") << 0 << 0 << "16" << D{0, 0, 0} << true
                                     << D{900, 900, 1000};
    // Without a chart the limits become -1 and the row fails, although its overhangs are 0.
    QTest::newRow("no chart for size 32") << 0 << 0 << "32" << D{0, 0, 0} << false
                                          << D{-1, -1, -1};
}

void TstJudgeChain3_8_9::moment()
{
    QFETCH(int, mounting);
    QFETCH(int, use);
    QFETCH(QString, size);
    QFETCH(QList<double>, overhangs);
    QFETCH(bool, kept);
    QFETCH(QList<double>, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 3}, {"Size_DB", size}});
    // Pictures 1 to 24 are filled with different slopes, so reading the wrong chart gives a wrong
    // number that the comparison can catch.
    for (int picture = 1; picture <= 24; ++picture) {
        fx.setCurve(Runv, picture, 1, [picture](double m) { return 50.0 * picture * m; });
    }
    auto search = fx.searchOver({id});
    // A reference to the search's own input, so the check after the call sees what the judge left
    // there. The assignment below replaces the whole struct and has to come before the single
    // fields are set.
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Use_in = quint8(use);
    in.Ms_in = quint8(mounting);
    in.m_in = 2.0;
    in.m_jig_in = 3.0;
    in.Lz_in = overhangs.at(0);
    in.Ly_in = overhangs.at(1);
    in.Lx_in = overhangs.at(2);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMoment3_8_9(*search), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE17"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    // The overhangs the engineer entered stay as they were.
    QCOMPARE(in.Lx_in, overhangs.at(2));
    // The limits are compared for rejected rows too: the judge stores them whether or not the load
    // factor fits.
    QCOMPARE(search->AllowLzMax, allowed.at(0));
    QCOMPARE(search->AllowLyMax, allowed.at(1));
    QCOMPARE(search->AllowLxMax, allowed.at(2));
}

// Use 2 has no branch in the chain, and neither have mountings 1 and 5 for the uses tried here.
void TstJudgeChain3_8_9::noJudgeApplies_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");

    QTest::newRow("transfer use") << 2 << 0;
    QTest::newRow("mounting 1") << 0 << 1;
    QTest::newRow("pushing, mounting 5") << 1 << 5;
}

// Conditions the chain has no judges for pass it untouched, even with no force at all.
void TstJudgeChain3_8_9::noJudgeApplies()
{
    QFETCH(int, use);
    QFETCH(int, mounting);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    // A minimum of 90 would drop this row if the temperature were judged, since permissiveInput()
    // passes catalogue rows limited to 5..40 degC. The two force columns are not added either.
    const int id = fx.addRow({{"TypeID", 3}, {"TemperatureMin", 90.0}});
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.Use_in = quint8(use);
    search->InputValue.Ms_in = quint8(mounting);
    // The chain has to clear this even when it runs no judge; otherwise the notice would be shown
    // for a search it does not belong to.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption"); // from an earlier search

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain3_8_9(*search));
    QVERIFY(trace.lines.isEmpty());
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    QCOMPARE(search->NoticeItem, QString());
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// data/catalogue/41_actuator_other_types.sql. Stroke 50 leaves one row per family: size 8
// lead 4 "S" (5..40 degC, a_Max 3000, 400 mm/s, vertical 250 mm/s, masses 4 and 1.5 kg,
// forces 150/100/20 N, w_Table 2, L 10, columns sh 300/200/250, kb 250/180/200,
// st 150/120) and size 25 lead 16 "L" (0..40 degC, a_Max 6000, masses from the curves: 11
// kg horizontal and 3.6 kg vertical at 100 mm/s, forces 300/200/40 N, w_Table 4, L 20,
// columns twice those). The overhang charts at 1 kg keep 97.5 % (S) and 98.75 % (L) of
// their base: horizontal 292.5/195/243.75 and 592.5/395/493.75, wall 243.75/175.5/195 and
// 493.75/355.5/395, vertical 146.25/117 and 296.25/237.
void TstJudgeChain3_8_9::productCatalogue_data()
{
    // The inputs map holds the fields that differ from permissiveInput(). The models are compared
    // as a whole list, so their order counts: size 8 comes before size 25.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed

    using L = QStringList;
    using M = QVariantMap;
    // The letter gives the size, s for 8 and l for 25, and the digit gives the type.
    const QString s3 = QStringLiteral("RUNV8L4-50");
    const QString l3 = QStringLiteral("RUNV25L16-50");
    const QString s8 = QStringLiteral("RUNVP8L4-50");
    const QString l8 = QStringLiteral("RUNVP25L16-50");
    const QString s9 = QStringLiteral("RUNVR8L4-50");
    const QString l9 = QStringLiteral("RUNVR25L16-50");

    // Positioning, horizontal: Lx must reach the row's L.
    QTest::newRow("P H: baseline") << 3 << 0 << 0 << M{{"Lx_in", 20.0}} << L{s3, l3} << "";
    QTest::newRow("P H: cold") << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"Temperature_in", 2.0}}
                               << L{l3} << "";
    QTest::newRow("P H: acceleration") << 8 << 0 << 0 << M{{"Lx_in", 20.0}, {"a1_in", 4000.0}}
                                       << L{l8} << "";
    QTest::newRow("P H: mass on the curve") << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"m_in", 5.0}}
                                            << L{l3} << "";
    QTest::newRow("P H: mass at the curve")
        << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"m_in", 11.0}} << L{l3} << "";
    // 11.5 kg is above both limits, 4 kg and 11 kg. The expected key is that of the judge that
    // removed the last candidate.
    QTest::newRow("P H: too heavy") << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"m_in", 11.5}} << L{}
                                    << "MSGJUDGE6";
    // 15 reaches the L of size 8, which is 10, but not the 20 of size 25. This is a case where the
    // smaller model is the one left.
    QTest::newRow("P H: Lx below L of size 25") << 9 << 0 << 0 << M{{"Lx_in", 15.0}} << L{s9}
                                                << "";
    QTest::newRow("P H: Lx below every L") << 3 << 0 << 0 << M{} << L{} << "MSGJUDGE14";
    // 200/292.5 + 100/195 + 20/243.75 exceeds 1 on size 8.
    QTest::newRow("P H: load factor")
        << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"Lz_in", 200.0}, {"Ly_in", 100.0}} << L{l3} << "";
    // 600 / 592.5 is above 1 on size 25 before Lx is added. In the row above, the same model
    // reaches just 200/592.5 + 100/395 + 20/493.75 = 0.63.
    QTest::newRow("P H: load factor above 1 everywhere")
        << 3 << 0 << 0 << M{{"Lx_in", 20.0}, {"Lz_in", 600.0}} << L{} << "MSGJUDGE17";
    // Wall: no Lx minimum; 200/243.75 + 100/175.5 exceeds 1 on size 8.
    QTest::newRow("P W: baseline") << 3 << 0 << 2 << M{{"Lx_in", -30.0}} << L{s3, l3} << "";
    QTest::newRow("P W: load factor") << 8 << 0 << 2 << M{{"Lz_in", 200.0}, {"Ly_in", 100.0}}
                                      << L{l8} << "";
    QTest::newRow("P W: mass") << 3 << 0 << 2 << M{{"m_in", 5.0}} << L{l3} << "";
    // Vertical: 100/146.25 + 80/117 exceeds 1 on size 8.
    QTest::newRow("P V: baseline") << 3 << 0 << 3 << M{} << L{s3, l3} << "";
    QTest::newRow("P V: speed") << 3 << 0 << 4 << M{{"V_in", 300.0}} << L{l3} << "";
    QTest::newRow("P V: mass on the curve") << 9 << 0 << 3 << M{{"m_in", 2.0}} << L{l9} << "";
    // 3.6 kg is the curve reading itself at 100 mm/s, so this row checks that the limit is
    // included.
    QTest::newRow("P V: mass at the curve") << 3 << 0 << 3 << M{{"m_in", 3.6}} << L{l3} << "";
    QTest::newRow("P V: too heavy") << 3 << 0 << 3 << M{{"m_in", 4.0}} << L{} << "MSGJUDGE5";
    QTest::newRow("P V: load factor") << 3 << 0 << 4 << M{{"Lz_in", 100.0}, {"Ly_in", 80.0}}
                                      << L{l3} << "";
    // Pushing at 50 % duty: 20..100 N (S) and 40..200 N (L).
    QTest::newRow("F H: baseline") << 3 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 50.0}}
                                   << L{s3, l3} << "";
    QTest::newRow("F H: above S") << 3 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 150.0}}
                                  << L{l3} << "";
    // At 20 % duty size 8 may use its F_Max_1 of 150 N, so the force that dropped it in the row
    // above now passes.
    QTest::newRow("F H: at S's limit at 20 % duty")
        << 3 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 150.0}, {"Time_Ratio_in", 20.0}}
        << L{s3, l3} << "";
    QTest::newRow("F H: below L's minimum") << 8 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 30.0}}
                                            << L{s8} << "";
    QTest::newRow("F H: no force") << 3 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 250.0}} << L{}
                                   << "MSGJUDGE11";
    QTest::newRow("F H: jig mass") << 3 << 1 << 0
                                   << M{{"Lx_in", 20.0}, {"F_in", 50.0}, {"m_jig_in", 5.0}}
                                   << L{l3} << "";
    QTest::newRow("F H: jig too heavy")
        << 3 << 1 << 0 << M{{"Lx_in", 20.0}, {"F_in", 50.0}, {"m_jig_in", 12.0}} << L{}
        << "MSGJUDGE13";
    QTest::newRow("F W: baseline") << 9 << 1 << 2 << M{{"F_in", 50.0}} << L{s9, l9} << "";
    // Upward 90 + 9.8 + 2 exceeds 100 on size 8; downward 90 does not.
    QTest::newRow("F V up: table and jig lifted") << 3 << 1 << 3 << M{{"F_in", 90.0}} << L{l3}
                                                  << "";
    // In the upward row size 25 needs 90 + 9.8 + 4 = 103.8 N of its 200 N and stays. Downward the
    // same 90 N is compared alone, which size 8 can also give.
    QTest::newRow("F V down: force alone") << 3 << 1 << 4 << M{{"F_in", 90.0}} << L{s3, l3}
                                           << "";
    QTest::newRow("F V up: no force") << 3 << 1 << 3 << M{{"F_in", 250.0}} << L{}
                                      << "MSGJUDGE12";
    QTest::newRow("F V down: jig mass") << 8 << 1 << 4 << M{{"F_in", 50.0}, {"m_jig_in", 2.0}}
                                        << L{l8} << "";
    QTest::newRow("F V down: jig too heavy")
        << 3 << 1 << 4 << M{{"F_in", 50.0}, {"m_jig_in", 4.0}} << L{}
        << "MSG_Actuator_Zhijuzhiliang";
}

void TstJudgeChain3_8_9::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    // The input is built in layers: permissive values, then the condition, then the row's own
    // inputs, which have to come last to win.
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = quint8(use);
    in.Ms_in = quint8(mounting);
    applyInputs(in, inputs);
    search.InputValue = in;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // The key is compared before the result, so a failing row first reports which message stopped
    // the search.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
    // Neither notice may be set by this chain, and that is checked for stopped searches too.
    QCOMPARE(search.NoticeItem, QString());
    QVERIFY(!search.NoticeRegeneration);
}

// Calculation on RUNV25L16-50 pushing upward, 1 kg jig, 60 N at 50 % duty: the allowables
// come from its columns and curves.
void TstJudgeChain3_8_9::calculationOnTheCatalogue()
{
    CatalogueSearch cs(3);
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    ResultSet model;
    QVERIFY(cs.fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUNV25L16-50'"), model));
    // The model to check is given by its row ID here and by its name in the call to Search(). The
    // ID is looked up, so the test does not depend on the catalogue's numbering.
    search.ResultModelID = model.AsInteger(QStringLiteral("ID"));
    TInputValue in = permissiveInput();
    in.TypeID = 3;
    in.Use_in = 1;
    in.Ms_in = 3;
    in.F_in = 60.0;
    search.InputValue = in;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search.Search(QStringLiteral("RUNV25L16-50")));
    QCOMPARE(search.AllowThrustMax, 200.0);
    QCOMPARE(search.AllowThrustMin, 40.0);
    // 60 + 1 x 9.8 + 4 = 73.8: the force, the jig and this model's w_Table of 4.
    QCOMPARE(search.RequiredThrust, 73.8);
    // The mass limit comes from the vertical curve at 100 mm/s. The overhang limits below are the
    // charts' readings at the 1 kg jig mass.
    QCOMPARE(search.AllowJigMassMax, 3.6);
    QCOMPARE(search.AllowLzMax, 296.25);
    QCOMPARE(search.AllowLyMax, 237.0);
    // Vertical mounting has no Lx chart, so 0 here means "not judged" and not "no overhang
    // allowed".
    QCOMPARE(search.AllowLxMax, 0.0);
}

// The class with Q_OBJECT is defined in a .cpp, so its .moc file has to be included at the end,
// after the class, for the slots to be known to Qt Test.
KOVA_REGISTER_TEST(TstJudgeChain3_8_9);
#include "tst_JudgeChain3_8_9.moc"
