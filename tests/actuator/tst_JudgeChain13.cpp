/*
 * Checks the judging of type 13, from the limit functions on single result rows, through the mass
 * curve lookup and each judge in filter and compute mode, to the order of the chain and whole
 * searches on the sample catalogue. Mass limits come from a column or, where it holds -1, from a
 * curve that the tests register on the fixture with setCurve() before the judge runs. A limit of
 * -1 in a result means that none is defined, and then the row is dropped whatever the input.
 * Filter tests pair the tested row with one that always passes, so that a dropped row can be told
 * from a stopped chain.
 */
#include "ActuatorFixture.h"
#include "JudgeChain13.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QRegularExpression>
#include <QTest>

using actuator::ActuatorSearch;

namespace {

// Names the judges a chain ran from their trace headers and the line after each.
QStringList judgeSequence(const QStringList &lines)
{
    // The label alone is not enough to name a judge: Lblm heads both the side load and the mass,
    // and LblV both speed directions, so the row line after the header decides. A header that
    // matches no case gives an empty name.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        else if (label == QLatin1String("Lbla1"))
            return QStringLiteral("ACC");
        else if (label == QLatin1String("Lbla2"))
            return QStringLiteral("DEC");
        else if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
        else if (label == QLatin1String("LblL"))
            return QStringLiteral("STK");
        else if (label == QLatin1String("LblName6"))
            return QStringLiteral("PF");
        else if (next.contains(QLatin1String("LblName5")))
            return QStringLiteral("SIDE(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_Vertical")))
            return QStringLiteral("MV(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_horizontal")))
            return QStringLiteral("MH(%1)").arg(label);
        else
            return {};
    });
}

// A size-6 row of type 13 that passes every judge under chainInput().
int addRow13(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // Counts on through the whole process, so the default model numbers stay unique but cannot be
    // predicted; a test that needs one reads it back from the row. The RUKX6Z prefix matters too,
    // as it decides which mass curve the row uses.
    static int serial = 0;
    QVariantMap row{{"TypeID", 13},
                    {"Model_No", QStringLiteral("RUKX6Z-%1").arg(++serial)},
                    {"Size_DB", "6"},
                    {"F_Max_1", 40.0},
                    {"F_Max_2", 30.0},
                    {"F_Max_3", 20.0},
                    {"F_Min_1", 8.0},
                    {"F", 30.0},
                    {"m_Max_horizontal", 1.0},
                    {"m_Max_vertical", 0.5}};
    // A given value replaces the default of the same column, and QVariant() empties it.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

TInputValue chainInput(int use, int guide, int mounting)
{
    // Guide 0 stands for a guide and 1 for none. Masses of 0.3 kg and a force of 20 N lie within
    // the default row's limits of 0.5 kg vertical, 1 kg horizontal and 8 to 40 N.
    TInputValue in = permissiveInput();
    in.TypeID = 13;
    in.Use_in = use;
    in.Guide_in = guide;
    in.Ms_in = quint8(mounting);
    in.m_in = 0.3;
    in.m_jig_in = 0.3;
    in.F_in = 20.0;
    in.L_in = 0.0;
    return in;
}

// The sample catalogue's rows that stroke 50 picks.
const QString S = QStringLiteral("RUKX6Z-50");
// Of the three only this one takes its horizontal mass from the chart; the other two have it in
// their column.
const QString M = QStringLiteral("RUKX10G-50");
const QString L = QStringLiteral("RUKX10RG-50");

} // namespace

// Qt Test calls each _data slot first and then its test once per row added there;
// calculationReadsTheCurve() has no table and runs once. Tests that need a database build their
// own fixture, so curves and rows are not shared between data rows.
class TstJudgeChain13 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pushForceMax_data();
    void pushForceMax();
    void sideLoadMax_data();
    void sideLoadMax();
    void massCurveKey_data();
    void massCurveKey();
    void rowJudges_data();
    void rowJudges();
    void stopMessages_data();
    void stopMessages();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
    void calculationReadsTheCurve();
};

void TstJudgeChain13::pushForceMax_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QVariantList>("forces"); // F_Max_1 .. F_Max_3; null is empty
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("limit");

    // For sizes 6 and 10L the force is F_Max_1 up to 50 % duty, falls in a line to F_Max_2 at 70 %
    // and on to F_Max_3 at 100 %. At 60 % that is halfway between 60 and 45, 52.5 N; at 85 %
    // halfway between 45 and 30, 37.5 N.
    const QVariantList f{60.0, 45.0, 30.0};
    QTest::newRow("6 at 0 %") << "6" << f << 0.0 << 60.0;
    QTest::newRow("6 at 50 %") << "6" << f << 50.0 << 60.0;
    QTest::newRow("6 at 60 %") << "6" << f << 60.0 << 52.5;
    QTest::newRow("6 at 70 %") << "6" << f << 70.0 << 45.0;
    QTest::newRow("6 at 85 %") << "6" << f << 85.0 << 37.5;
    QTest::newRow("6 at 100 %") << "6" << f << 100.0 << 30.0;
    QTest::newRow("10L follows size 6 at 30 %") << "10L" << f << 30.0 << 60.0;
    QTest::newRow("10L at 70 %") << "10L" << f << 70.0 << 45.0;
    // Size 10 has its corners at 15, 30 and 100 % instead: 22.5 % lies halfway in the first slope
    // and gives 52.5 N, 65 % halfway in the second and gives 37.5 N.
    QTest::newRow("10 at 15 %") << "10" << f << 15.0 << 60.0;
    QTest::newRow("10 at 22.5 %") << "10" << f << 22.5 << 52.5;
    QTest::newRow("10 at 30 %") << "10" << f << 30.0 << 45.0;
    QTest::newRow("10 at 65 %") << "10" << f << 65.0 << 37.5;
    QTest::newRow("10 at 100 %") << "10" << f << 100.0 << 30.0;
    // No defined force: -1, which no force passes.
    QTest::newRow("size 16") << "16" << f << 10.0 << -1.0;
    QTest::newRow("duty above 100 %") << "6" << f << 100.5 << -1.0;
    QTest::newRow("negative duty") << "10" << f << -1.0 << -1.0;
    QTest::newRow("empty F_Max_3 not needed at 60 %")
        << "6" << QVariantList{60.0, 45.0, QVariant()} << 60.0 << 52.5;
    // 80 % lies on the slope between F_Max_2 and F_Max_3, so the empty column leaves no limit. At
    // 60 %, in the row before, only the first two forces are used and the gap does no harm.
    QTest::newRow("empty F_Max_3 at 80 %")
        << "6" << QVariantList{60.0, 45.0, QVariant()} << 80.0 << -1.0;
    // A text of blanks counts as empty and not as a force of 0.
    QTest::newRow("blank F_Max_1") << "10" << QVariantList{QString(" "), 45.0, 30.0} << 10.0
                                   << -1.0;
}

void TstJudgeChain13::pushForceMax()
{
    QFETCH(QString, size);
    QFETCH(QVariantList, forces);
    QFETCH(double, duty);
    QFETCH(double, limit);
    // The row is built in memory without a database. The size comes first and the three forces
    // follow, so each list in the data table has to hold exactly three entries to match the column
    // names.
    const ResultSet row({"Size_DB", "F_Max_1", "F_Max_2", "F_Max_3"},
                        {QVariantList{size} + forces});
    TInputValue in;
    in.Time_Ratio_in = duty;
    QCOMPARE(actuator::GetPushForceMax13(row, in), limit);
}

void TstJudgeChain13::sideLoadMax_data()
{
    QTest::addColumn<QVariant>("f");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<double>("lever"); // L_in
    QTest::addColumn<double>("limit");

    // The lever is the stroke plus L_in, here 30 + 20 = 50 mm, the longest at which F applies
    // unreduced.
    QTest::newRow("lever of 50 mm takes F as it is") << QVariant(30.0) << 30.0 << 20.0 << 30.0;
    QTest::newRow("short lever") << QVariant(30.0) << 10.0 << 0.0 << 30.0;
    // Beyond 50 mm F shrinks with the lever: 30 x 50 / 60 = 25 N. The next row gives 60 x 50 / 200
    // = 15 N.
    QTest::newRow("lever of 60 mm") << QVariant(30.0) << 30.0 << 30.0 << 25.0;
    QTest::newRow("lever of 200 mm") << QVariant(60.0) << 50.0 << 150.0 << 15.0;
    QTest::newRow("empty F") << QVariant() << 30.0 << 30.0 << -1.0;
}

void TstJudgeChain13::sideLoadMax()
{
    QFETCH(QVariant, f);
    QFETCH(double, stroke);
    QFETCH(double, lever);
    QFETCH(double, limit);
    const ResultSet row({"F"}, {QVariantList{f}});
    TInputValue in;
    in.Stroke_in = stroke;
    in.L_in = lever;
    QCOMPARE(actuator::GetSideLoadMax13(row, in), limit);
}

void TstJudgeChain13::massCurveKey_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("picture"); // 0: no curve is read
    QTest::addColumn<int>("curve");

    // The size part of the prefix gives the picture, 1 for 6, 2 for 10 and 3 for 10R, and a
    // vertical mounting adds 3. The letter gives the curve, 1 for Z and 2 for G. So RUKX10RZ
    // mounted vertically reads picture 6, curve 1.
    QTest::newRow("6Z horizontal") << "RUKX6Z-25" << 0 << 1 << 1;
    QTest::newRow("6G vertical") << "RUKX6G-25" << 3 << 4 << 2;
    QTest::newRow("10Z vertical down") << "RUKX10Z-50" << 4 << 5 << 1;
    QTest::newRow("10G horizontal") << "RUKX10G-50" << 0 << 2 << 2;
    QTest::newRow("10RZ vertical") << "RUKX10RZ-50-X" << 3 << 6 << 1;
    QTest::newRow("10RG horizontal") << "RUKX10RG-25" << 0 << 3 << 2;
    // The whole text before the first dash has to match, so a longer prefix is not taken for
    // RUKX10RZ.
    QTest::newRow("prefix with a suffix") << "RUKX10RZS-50" << 0 << 0 << 0;
    QTest::newRow("other series") << "RUKN6L4-50" << 0 << 0 << 0;
}

// The curve of the row's prefix at the speed; a model outside the charts has no curve and
// its row is excluded.
void TstJudgeChain13::massCurveKey()
{
    QFETCH(QString, model);
    QFETCH(int, mounting);
    QFETCH(int, picture);
    QFETCH(int, curve);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    // At 200 mm/s this curve allows 200 / 100 = 2 kg, well above the 0.1 kg tested, so a row is
    // lost only when no curve is found for it.
    fx.setCurve(QStringLiteral("RUKX"), picture, curve, [](double v) { return v / 100.0; });
    // Both mass columns hold -1 so that the curve is needed in either mounting.
    const int id = addRow13(fx, {{"Model_No", model},
                                 {"m_Max_vertical", -1.0},
                                 {"m_Max_horizontal", -1.0}});
    // Has its limits in the columns, so it asks for no curve and the request count below belongs
    // to the tested row alone. It also keeps the judge from stopping when the tested row is
    // dropped.
    const int other = addRow13(fx);
    auto search = fx.searchOver({id, other});
    search->InputValue = chainInput(0, 0, mounting);
    search->InputValue.V_in = 200.0;
    search->InputValue.m_in = 0.1;

    // The judge wants 0 or 1 for the direction, whereas the mounting has two vertical values, 3
    // and 4.
    const quint8 vertical = mounting == 0 ? 0 : 1;
    QVERIFY(actuator::JudgeMass13(*search, vertical, 1, 0.1));
    QCOMPARE(idsOf(search->QueryData).contains(id), picture != 0);
    if (picture == 0)
        return;
    // Exactly one request is expected, and the check also guards the first() below against an
    // empty list.
    QCOMPARE(fx.curveRequests.size(), 1);
    const TExpressKey &key = fx.curveRequests.first();
    QCOMPARE(key.SeriesName, QStringLiteral("RUKX"));
    QCOMPARE(key.PageNumber, 1);
    QCOMPARE(key.PictureNumber, picture);
    QCOMPARE(int(key.CurveNumber), curve);
    QCOMPARE(key.X, 200.0);
}

void TstJudgeChain13::rowJudges_data()
{
    QTest::addColumn<QString>("judge"); // "mass", "jig", "side", "push"
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("line");  // the compute-mode trace line after "ID=..,Model_No=.."
    QTest::addColumn<double>("allowed"); // the allowable maximum stored in compute mode

    using V = QVariantMap;
    // Horizontal mass 1 kg; the curve "RUKX" 1/1 gives 0.5 kg.
    QTest::newRow("mass below") << "mass" << V{} << V{{"m_in", 0.9}} << true
                                << ",m_Max_horizontal=1" << 1.0;
    QTest::newRow("mass equal") << "mass" << V{} << V{{"m_in", 1.0}} << true
                                << ",m_Max_horizontal=1" << 1.0;
    QTest::newRow("mass above") << "mass" << V{} << V{{"m_in", 1.01}} << false
                                << ",m_Max_horizontal=1" << 1.0;
    // The vertical column of 0.5 kg applies as soon as the mounting is not 0, so 0.6 kg fails
    // although the horizontal limit would allow it.
    QTest::newRow("jig mass vertical") << "jig" << V{} << V{{"m_jig_in", 0.6}, {"Ms_in", 3.0}}
                                       << false << ",m_Max_Vertical=0.5" << 0.5;
    QTest::newRow("-1 reads the curve") << "mass" << V{{"m_Max_horizontal", -1.0}}
                                        << V{{"m_in", 0.5}} << true << ",m_Max_horizontal=0.5"
                                        << 0.5;
    // RUKX6G needs curve 2 of picture 1, and the test registers only curve 1. The limit becomes
    // -1, traced as "-", and not even a mass of 0 passes.
    QTest::newRow("-1 without curve") << "mass"
                                      << V{{"m_Max_horizontal", -1.0}, {"Model_No", "RUKX6G-9"}}
                                      << V{{"m_in", 0.0}} << false << ",m_Max_horizontal=-"
                                      << -1.0;
    // An empty column is not the same as -1: the row's prefix does have a curve, but it is not
    // read and the row is dropped.
    QTest::newRow("empty mass column") << "mass" << V{{"m_Max_horizontal", QVariant()}}
                                       << V{{"m_in", 0.0}} << false << ",m_Max_horizontal=-"
                                       << -1.0;
    // Side load: F 30 N up to a 50 mm lever; 9.8 N per kg.
    QTest::newRow("side load at a 50 mm lever")
        << "side" << V{} << V{{"Stroke_in", 30.0}, {"L_in", 20.0}, {"m_jig_in", 3.0}} << true
        << ",LblName5=30" << 30.0;
    // 2.6 kg x 9.8 = 25.48 N is just above the 25 N left at 60 mm. The row before stays below its
    // limit with 3 x 9.8 = 29.4 N against 30.
    QTest::newRow("side load at a 60 mm lever")
        << "side" << V{} << V{{"Stroke_in", 30.0}, {"L_in", 30.0}, {"m_jig_in", 2.6}} << false
        << ",LblName5=25" << 25.0;
    QTest::newRow("side load equal") << "side" << V{{"F", 9.8}} << V{{"m_jig_in", 1.0}} << true
                                     << ",LblName5=9.8" << 9.8;
    QTest::newRow("side load without F") << "side" << V{{"F", QVariant()}}
                                         << V{{"m_jig_in", 0.0}} << false << ",LblName5=-"
                                         << -1.0;
    // Pushing force at 50 % duty: 8 N .. 40 N.
    QTest::newRow("force below F_Min_1") << "push" << V{} << V{{"F_in", 7.9}} << false
                                         << ",min=8,max=40" << 40.0;
    QTest::newRow("force at F_Min_1") << "push" << V{} << V{{"F_in", 8.0}} << true
                                      << ",min=8,max=40" << 40.0;
    QTest::newRow("force at the maximum") << "push" << V{} << V{{"F_in", 40.0}} << true
                                          << ",min=8,max=40" << 40.0;
    QTest::newRow("force above the maximum") << "push" << V{} << V{{"F_in", 40.1}} << false
                                             << ",min=8,max=40" << 40.0;
    // The minimum is still read and traced, but size 16 has no rule for the maximum, so 10 N fails
    // even though it is above the minimum.
    QTest::newRow("size without a rule") << "push" << V{{"Size_DB", "16"}} << V{{"F_in", 10.0}}
                                         << false << ",min=8,max=-" << -1.0;
    QTest::newRow("empty F_Min_1") << "push" << V{{"F_Min_1", QVariant()}} << V{{"F_in", 10.0}}
                                   << false << ",min=-,max=40" << 40.0;
}

// Filter mode keeps or drops the row beside one that always passes; compute mode traces
// the row and stores its allowable.
void TstJudgeChain13::rowJudges()
{
    QFETCH(QString, judge);
    QFETCH(QVariantMap, row);
    QFETCH(QVariantMap, inputs);
    QFETCH(bool, kept);
    QFETCH(QString, line);
    QFETCH(double, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    // Picture 1, curve 1 is what a default RUKX6Z row reads when mounted horizontally; it gives
    // 0.5 kg at any speed.
    fx.setCurve(QStringLiteral("RUKX"), 1, 1, [](double) { return 0.5; });
    const int id = addRow13(fx, row);
    // Only F_Max_1 is raised among the forces because size 6 at 50 % duty uses no other. With
    // these limits the row outlasts every input in the table, so the filter run always returns
    // true.
    const int other = addRow13(fx, {{"m_Max_horizontal", 100.0},
                                    {"m_Max_vertical", 100.0},
                                    {"F", 1.0e6},
                                    {"F_Max_1", 1000.0},
                                    {"F_Min_1", 0.0}});
    TInputValue in = chainInput(1, 1, 0);
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        // The mounting is converted to quint8 here, while the other inputs go through
        // setInputField() as doubles.
        if (it.key() == QLatin1String("Ms_in"))
            in.Ms_in = quint8(it.value().toInt());
        else
            setInputField(in, it.key(), it.value().toDouble());
    }
    // One call for every judge. The side load is always run with kind 2 and the jig mass; the
    // fallback at the end is the horizontal transfer mass with kind 1.
    const auto run = [&](ActuatorSearch &s) {
        if (judge == QLatin1String("side"))
            return actuator::JudgeSideLoad13(s, 2, in.m_jig_in);
        if (judge == QLatin1String("push"))
            return actuator::JudgePushForce13(s);
        if (judge == QLatin1String("jig"))
            return actuator::JudgeMass13(s, in.Ms_in == 0 ? 0 : 1, 2, in.m_jig_in);
        return actuator::JudgeMass13(s, 0, 1, in.m_in);
    };

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(run(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QVERIFY(idsOf(search->QueryData).contains(other));

    // Compute mode runs on the tested row alone and returns true even for the rows that filter
    // mode drops.
    auto model = fx.computeOn(id);
    model->InputValue = in;
    // Started after the filter run, so entry 0 is this run's header and entry 1 its row line.
    // value() gives an empty string when an entry is absent, which fails the comparison without an
    // out-of-range access.
    core::ScopedTraceRecorder trace;
    QVERIFY(run(*model));
    const QString modelNo = model->QueryData.AsString(QStringLiteral("Model_No"));
    QCOMPARE(trace.lines.value(1),
             QStringLiteral("ID=%1,Model_No=%2").arg(id).arg(modelNo) + line);
    if (judge == QLatin1String("side")) {
        QCOMPARE(model->AllowSideLoadMax, allowed);
        QCOMPARE(model->AllowSideLoadMin, 0.0);
    } else if (judge == QLatin1String("push")) {
        QCOMPARE(model->AllowPushForceMax, allowed);
        // Where the table sets F_Min_1 at all it empties it, hence -1; the other rows keep the
        // default of 8 N.
        QCOMPARE(model->AllowPushForceMin, row.contains("F_Min_1") ? -1.0 : 8.0);
    } else {
        // Both allowables get the same limit whichever of the two masses was judged.
        QCOMPARE(model->AllowMassMax, allowed);
        QCOMPARE(model->AllowJigMassMax, allowed);
        QCOMPARE(model->AllowMassMin, 0.0);
    }
    // Compute mode must leave the candidate query as it was; narrowing it belongs to filter mode.
    QCOMPARE(model->CandidateSQL, QStringLiteral("unchanged"));
}

void TstJudgeChain13::stopMessages_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");

    // The digit at the end is the kind passed to the judge: 1 for the transfer mass, 2 for the jig
    // mass. It selects both the message and the title.
    QTest::newRow("transfer mass") << "mass1" << "MSGJUDGE5" << "Lblm";
    QTest::newRow("jig mass") << "mass2" << "MSG_Actuator_Zhijuzhiliang" << "Lblm_jig";
    QTest::newRow("side load of the transfer mass") << "side1" << "MSGJUDGE8" << "Lblm";
    QTest::newRow("side load of the jig mass") << "side2" << "MSGJUDGE9" << "Lblm_jig";
    QTest::newRow("pushing force") << "push" << "MSGJUDGE11" << "LblF";
}

// No row left: the judge's message with its label as title, and the header names that
// label (the pushing force's header names the result page's label).
void TstJudgeChain13::stopMessages()
{
    QFETCH(QString, judge);
    QFETCH(QString, key);
    QFETCH(QString, title);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    // Both rows have to fail for the judge to stop, so the inputs go far beyond them: 50 kg
    // against 1 kg, 50 x 9.8 = 490 N against 30 N of side load, and 1000 N against 40 N at the
    // most.
    auto search = fx.searchOver({addRow13(fx), addRow13(fx, {{"Size_DB", "10"}})});
    search->InputValue = chainInput(1, 1, 0);
    const double heavy = 50.0;
    search->InputValue.F_in = 1000.0;

    // Both recorders are in place before the judge runs, since the header and the message arise
    // inside that call.
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    bool passed = true;
    if (judge.startsWith(QLatin1String("mass")))
        passed = actuator::JudgeMass13(*search, 0, judge.back().digitValue(), heavy);
    else if (judge.startsWith(QLatin1String("side")))
        passed = actuator::JudgeSideLoad13(*search, judge.back().digitValue(), heavy);
    else
        passed = actuator::JudgePushForce13(*search);
    QVERIFY(!passed);
    QCOMPARE(search->LastMessage.key, key);
    QCOMPARE(search->LastMessage.titleLabel, title);
    // The pushing force is the one case where header and message title differ: the header has
    // LblName6, the message LblF.
    const QString label = judge == QLatin1String("push") ? QStringLiteral("LblName6") : title;
    QCOMPARE(trace.lines.value(0),
             QString(34, QLatin1Char('-')) + label + QString(39, QLatin1Char('-')));
}

void TstJudgeChain13::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<QString>("notice");

    // Vertical chains are the same with and without a guide. Pushing puts the force right after
    // the temperature and judges speed before the accelerations, the reverse of positioning.
    const QStringList positioningV{"TEMP", "ACC", "DEC", "SPV", "MV(Lblm)"};
    const QStringList pushingV{"TEMP", "PF", "SPV", "ACC", "DEC", "MV(Lblm_jig)"};
    const QString n1 = QStringLiteral("LblNotice_1.Caption");
    QTest::newRow("positioning, guide, vertical up") << 0 << 0 << 3 << positioningV << "";
    QTest::newRow("positioning, no guide, vertical down") << 0 << 1 << 4 << positioningV << "";
    QTest::newRow("positioning, guide, horizontal")
        << 0 << 0 << 0 << QStringList{"TEMP", "ACC", "DEC", "SPH", "MH(Lblm)"} << "";
    // Without a guide the stroke and the side load are judged first after the temperature, and
    // only when mounted horizontally, where the weight acts across the rod.
    QTest::newRow("positioning, no guide, horizontal")
        << 0 << 1 << 0
        << QStringList{"TEMP", "STK", "SIDE(Lblm)", "ACC", "DEC", "SPH", "MH(Lblm)"} << "";
    QTest::newRow("pushing, guide, vertical down") << 1 << 0 << 4 << pushingV << n1;
    QTest::newRow("pushing, no guide, vertical up") << 1 << 1 << 3 << pushingV << n1;
    QTest::newRow("pushing, guide, horizontal")
        << 1 << 0 << 0 << QStringList{"TEMP", "PF", "SPH", "ACC", "DEC", "MH(Lblm_jig)"}
        << "LblNotice_2.Caption";
    // The only pushing chain that ends without a notice.
    QTest::newRow("pushing, no guide, horizontal")
        << 1 << 1 << 0
        << QStringList{"TEMP", "STK", "SIDE(Lblm_jig)", "PF", "SPH", "ACC", "DEC",
                       "MH(Lblm_jig)"}
        << "";
    QTest::newRow("wall mounting, positioning") << 0 << 1 << 2 << QStringList{} << "";
    QTest::newRow("wall mounting, pushing") << 1 << 0 << 2 << QStringList{} << "";
    QTest::newRow("transfer use") << 2 << 0 << 0 << QStringList{} << "";
}

void TstJudgeChain13::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QStringList, judges);
    QFETCH(QString, notice);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addRow13(fx);
    auto search = fx.searchOver({id});
    search->InputValue = chainInput(use, guide, mounting);
    // Both texts are filled beforehand to show that the chain resets them, including in the cases
    // where it runs no judge.
    search->NoticeItem = QStringLiteral("stale");
    search->NoticeRegeneration = QStringLiteral("stale");

    core::ScopedTraceRecorder trace;
    // A chain without judges also returns true and leaves the row in place, as the wall mounting
    // and transfer rows expect.
    QVERIFY(actuator::JudgeChain13(*search));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    QCOMPARE(search->NoticeItem, notice);
    QVERIFY(!search->NoticeRegeneration);
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// data/catalogue/make_actuators.py. Stroke 50 picks, in this order:
//   S RUKX6Z-50 (size "6"): 5..40 degC, a_Max 3000, V 1..250 vertical and ..400
//     horizontal, 0.5 kg vertical, 1 kg horizontal, st_Max 100, F 30 N, 40/30/20 N, min 8 N.
//   M RUKX10G-50 (size "10"): 0..40 degC, a_Max 4500, V 2..375 and ..600, 0.75 kg vertical,
//     horizontal from the chart 2 - 0.002 V kg (1.8 at 100 mm/s), st_Max 150, F 45 N,
//     60/45/30 N (40.7 N at 50 % duty), min 12 N.
//   L RUKX10RG-50 (size "10L"): 0..40 degC, a_Max 6000, V 2..500 and ..800, 1 kg vertical,
//     2 kg horizontal, st_Max 200, F 60 N, 80/60/40 N, min 16 N.
// Every other input: 20 degC, 100 mm/s, 1000 mm/s2 both ways, 0.3 kg transfer and jig mass,
// 20 N at 50 % duty, L 0, DC24V.
void TstJudgeChain13::productCatalogue_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed
    QTest::addColumn<QString>("notice");

    using N = QStringList;
    using V = QVariantMap;
    const QString n1 = QStringLiteral("LblNotice_1.Caption");
    const QString n2 = QStringLiteral("LblNotice_2.Caption");
    // Positioning, vertical (either guide).
    QTest::newRow("pos V: all") << 0 << 0 << 3 << V{} << N{S, M, L} << "" << "";
    QTest::newRow("pos V: too cold for S") << 0 << 1 << 4 << V{{"Temperature_in", 2.0}}
                                           << N{M, L} << "" << "";
    QTest::newRow("pos V: fast") << 0 << 0 << 3 << V{{"V_in", 300.0}} << N{M, L} << "" << "";
    // 5000 mm/s2 is above the a_Max of S and of M, 3000 and 4500; only L with 6000 remains.
    QTest::newRow("pos V: decel") << 0 << 0 << 4 << V{{"a2_in", 5000.0}} << N{L} << "" << "";
    QTest::newRow("pos V: mass") << 0 << 1 << 3 << V{{"m_in", 0.6}} << N{M, L} << "" << "";
    QTest::newRow("pos V: mass at M's limit") << 0 << 0 << 3 << V{{"m_in", 0.75}} << N{M, L}
                                              << "" << "";
    // 1.5 kg exceeds even L's 1 kg, so nothing is left and the transfer mass message is expected.
    QTest::newRow("pos V: too heavy") << 0 << 0 << 3 << V{{"m_in", 1.5}} << N{} << "MSGJUDGE5"
                                      << "";
    // Positioning with guide, horizontal: M's mass comes from its chart.
    QTest::newRow("pos guide H: mass") << 0 << 0 << 0 << V{{"m_in", 1.5}} << N{M, L} << ""
                                       << "";
    QTest::newRow("pos guide H: above M's chart") << 0 << 0 << 0 << V{{"m_in", 1.9}} << N{L}
                                                  << "" << "";
    // At 50 mm/s the chart gives 2 - 0.002 x 50 = 1.9 kg, which equals the mass and keeps M. In
    // the row before, at 100 mm/s, it gives 1.8 and M is dropped.
    QTest::newRow("pos guide H: on M's chart at 50 mm/s")
        << 0 << 0 << 0 << V{{"m_in", 1.9}, {"V_in", 50.0}} << N{M, L} << "" << "";
    QTest::newRow("pos guide H: accel") << 0 << 0 << 0 << V{{"a1_in", 3500.0}} << N{M, L}
                                        << "" << "";
    QTest::newRow("pos guide H: fast") << 0 << 0 << 0 << V{{"V_in", 500.0}} << N{M, L} << ""
                                       << "";
    // Positioning without guide, horizontal.
    QTest::newRow("pos no guide H: L beyond S's stroke") << 0 << 1 << 0 << V{{"L_in", 60.0}}
                                                         << N{M, L} << "" << "";
    // At a lever of 100 mm S bears 30 x 50 / 100 = 15 N, less than 1.6 x 9.8 = 15.68 N. M still
    // bears 22.5 N and L 30 N.
    QTest::newRow("pos no guide H: side load at a 100 mm lever")
        << 0 << 1 << 0 << V{{"L_in", 50.0}, {"m_in", 1.6}} << N{M, L} << "" << "";
    // A lever of 200 mm is beyond the st_Max of S and M, so only L reaches the side load judge. It
    // bears 60 x 50 / 200 = 15 N against 15.68 N, and the stop message is therefore the side
    // load's.
    QTest::newRow("pos no guide H: side load on L's long lever")
        << 0 << 1 << 0 << V{{"L_in", 150.0}, {"m_in", 1.6}} << N{} << "MSGJUDGE8" << "";
    QTest::newRow("pos no guide H: mass") << 0 << 1 << 0 << V{{"m_in", 1.9}} << N{L} << ""
                                          << "";
    // Pushing, vertical (either guide).
    QTest::newRow("push V: all") << 1 << 0 << 3 << V{} << N{S, M, L} << "" << n1;
    // 10 N is above S's minimum of 8 but below M's 12 and L's 16: a strong model can be ruled out
    // by a small force.
    QTest::newRow("push V: small force") << 1 << 1 << 4 << V{{"F_in", 10.0}} << N{S} << ""
                                         << n1;
    QTest::newRow("push V: at S's maximum") << 1 << 0 << 3 << V{{"F_in", 40.0}} << N{S, M, L}
                                            << "" << n1;
    // 41 N is just over S's 40 and M's 45 - 15 x 20 / 70 = 40.7 N at 50 % duty.
    QTest::newRow("push V: above S's and M's maximum") << 1 << 0 << 4 << V{{"F_in", 41.0}}
                                                       << N{L} << "" << n1;
    // At 70 % S is down to its F_Max_2 of 30 N. M, on the curve of size 10, still gives 45 - 15 x
    // 40 / 70 = 36.4 N and L gives 60 N.
    QTest::newRow("push V: 70 % duty") << 1 << 0 << 3 << V{{"Time_Ratio_in", 70.0}, {"F_in", 35.0}}
                                       << N{M, L} << "" << n1;
    QTest::newRow("push V: full duty at M's F_Max_3")
        << 1 << 1 << 3 << V{{"Time_Ratio_in", 100.0}, {"F_in", 30.0}} << N{M, L} << "" << n1;
    QTest::newRow("push V: jig mass") << 1 << 0 << 3 << V{{"m_jig_in", 0.6}} << N{M, L} << ""
                                      << n1;
    // The notice stays empty when a judge stops the chain, although a passed vertical push has
    // one.
    QTest::newRow("push V: jig too heavy") << 1 << 0 << 3 << V{{"m_jig_in", 1.5}} << N{}
                                           << "MSG_Actuator_Zhijuzhiliang" << "";
    QTest::newRow("push V: above every force") << 1 << 1 << 3 << V{{"F_in", 100.0}} << N{}
                                               << "MSGJUDGE11" << "";
    // Pushing with guide, horizontal.
    QTest::newRow("push guide H: force") << 1 << 0 << 0 << V{{"F_in", 41.0}} << N{L} << ""
                                         << n2;
    QTest::newRow("push guide H: jig mass") << 1 << 0 << 0 << V{{"m_jig_in", 1.9}} << N{L}
                                            << "" << n2;
    QTest::newRow("push guide H: fast") << 1 << 0 << 0 << V{{"V_in", 700.0}} << N{L} << ""
                                        << n2;
    // Pushing without guide, horizontal.
    QTest::newRow("push no guide H: side load")
        << 1 << 1 << 0 << V{{"L_in", 50.0}, {"m_jig_in", 1.6}} << N{M, L} << "" << "";
    QTest::newRow("push no guide H: small force") << 1 << 1 << 0 << V{{"F_in", 10.0}} << N{S}
                                                  << "" << "";
    QTest::newRow("push no guide H: side load on L's long lever")
        << 1 << 1 << 0 << V{{"L_in", 150.0}, {"m_jig_in", 1.6}} << N{} << "MSGJUDGE9" << "";
    QTest::newRow("push no guide H: too warm") << 1 << 1 << 0 << V{{"Temperature_in", 45.0}}
                                               << N{} << "MSGJUDGE1" << "";
    // No judge: the candidates stay as the query left them.
    QTest::newRow("transfer use") << 2 << 0 << 0 << V{{"m_in", 50.0}} << N{S, M, L} << ""
                                  << "";
}

void TstJudgeChain13::productCatalogue()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);
    QFETCH(QString, notice);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    // The chart of the sample catalogue's Exp rows.
    fx.setCurve(QStringLiteral("RUKX"), 2, 2, [](double v) { return 2.0 - 0.002 * v; });
    auto search = fx.makeSearch();
    // A reference into the search, so chainInput() and the overrides after it set what Search()
    // reads. The overrides have to come second or they would be lost.
    TInputValue &in = search->InputValue;
    in = chainInput(use, guide, mounting);
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        setInputField(in, it.key(), it.value().toDouble());

    ScopedMessageRecorder messages;
    const bool passed = search->Search();
    // The key is compared first so that a failing row tells which judge stopped it. The notice is
    // checked after a stop as well, where it has to be empty.
    QCOMPARE(search->LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), models);
    QCOMPARE(search->NoticeItem, notice);
}

// Calculation mode on the chart's model: the mass limit read at the speed is stored and a
// heavier mass does not stop the check.
void TstJudgeChain13::calculationReadsTheCurve()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    // Picture 2, curve 2 is the horizontal chart for the prefix RUKX10G.
    fx.setCurve(QStringLiteral("RUKX"), 2, 2, [](double v) { return 2.0 - 0.002 * v; });
    ResultSet model;
    QVERIFY(fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUKX10G-50'"), model));
    auto search = fx.makeSearch(3);
    // Calculation works on one chosen model, so its ID is looked up in the catalogue and set
    // before Search() is called.
    search->ResultModelID = model.AsInteger(QStringLiteral("ID"));
    TInputValue &in = search->InputValue;
    in = chainInput(0, 0, 0);
    in.V_in = 200.0;
    // Above the limit on purpose: at 200 mm/s the chart allows 2 - 0.002 x 200 = 1.6 kg. The
    // search still has to succeed and report 1.6 for both masses.
    in.m_in = 1.8;

    ScopedMessageRecorder messages;
    QVERIFY(search->Search(QStringLiteral("RUKX10G-50")));
    QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), QStringList{M});
    QCOMPARE(search->AllowMassMax, 1.6);
    QCOMPARE(search->AllowJigMassMax, 1.6);
    QCOMPARE(search->AllowMassMin, 0.0);
}

KOVA_REGISTER_TEST(TstJudgeChain13);
#include "tst_JudgeChain13.moc"
