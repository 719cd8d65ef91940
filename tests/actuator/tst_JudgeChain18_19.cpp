/*
 * Checks the judges for actuator types 18 and 19 at three depths: as plain formulas, as single
 * judges over rows of a test table, and as a whole chain and whole searches on the sample
 * catalogue. The helpers supply a row that passes, an input that passes, and a reader that turns
 * trace lines into short judge names; a test then changes a few values so that a chosen limit
 * decides. The table tests call addChainColumns() before addGuidedRow(), because the row fills the
 * columns that the first call adds.
 */
#include "ActuatorFixture.h"
#include "JudgeChain18_19.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

#include <cmath>

using actuator::ActuatorSearch;

namespace {

// The fixture's table lacks the guide and transfer columns only these types read.
bool addChainColumns(ActuatorFixture &fx)
{
    // One ALTER statement per name, since the columns differ only in their name. The loop stops at
    // the first failure, so the callers' QVERIFY ends the test before a row goes into a
    // half-extended table. The regeneration option is added apart from the loop because it holds
    // text.
    for (const char *column : {"Moment_yaw_Max", "A", "B", "C", "r1", "r2", "small_m1",
                               "small_m2", "M1", "M2", "M3", "FA", "FB", "FAB", "Eo", "AL", "m_1",
                               "V_TransferredObject"}) {
        if (!fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN ") + QLatin1String(column)
                        + QStringLiteral(" REAL")))
            return false;
    }
    return fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN regeneration_option TEXT"));
}

// A guide-4 row that passes every judge under inputFor(): the moment allows 20 kg upright and
// (40000 / 200 - 5) / 9.8 = 19.9 kg lying at stroke 50; the table masses are 8 and 3 kg.
int addGuidedRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // The counter lives as long as the process, so two rows of one table get different model
    // numbers, but the number a test sees depends on the tests that ran before it. The trace
    // checks below therefore cut off the ID and model fields or look at the end of the line.
    static int serial = 0;
    QVariantMap row{{"TypeID", 18},
                    {"Model_No", QStringLiteral("RUY32G4-%1").arg(++serial)},
                    {"Guide_ID", 4},
                    {"Moment_yaw_Max", 20.0},
                    {"A", 40000.0},
                    {"B", 100.0},
                    {"C", 5.0},
                    {"small_m2", 8.0},
                    {"m_Max_horizontal", 8.0},
                    {"m_Max_vertical", 3.0},
                    {"F_Max_1", 200.0},
                    {"F_Max_2", 150.0},
                    {"F_Min_1", 10.0},
                    {"regeneration_option", "RUREG-1"}};
    // insert() replaces a value already stored under the key, so a test's own values win over the
    // defaults: Guide_ID 3 turns the row into a slide bearing, and an invalid QVariant() for
    // m_Max_vertical replaces the 3 kg with an empty value.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Use is 0 for positioning, 1 for pushing and 2 for transfer; mounting is 0 for lying, 2 for the
// wall, 3 and 4 for upright. Fields that are neither set here nor named in inputs keep the values
// of permissiveInput().
TInputValue inputFor(int type, int use, int mounting, const QVariantMap &inputs = {})
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = use;
    in.Ms_in = quint8(mounting);
    in.Voltage_in = QStringLiteral("AC100V");
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    return in;
}

QStringList judgeSequence(const QStringList &lines)
{
    // One label can serve several judges, so the line after the header, which holds the row's
    // values, settles those cases. LblV, for example, becomes SPV when that line shows
    // V_Max_vertical and SPH otherwise.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        const auto item = [&next](const char *name) {
            // The comma in front and the equals sign behind make this a match on a whole field
            // name: m_Max does not match m_Max_horizontal=8. A field that opened the line would be
            // missed, but the ID and the model number come first there.
            return next.contains(QLatin1Char(',') + QLatin1String(name) + QLatin1Char('='));
        };
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        if (label == QLatin1String("LblV"))
            return item("V_Max_vertical") ? QStringLiteral("SPV") : QStringLiteral("SPH");
        if (label == QLatin1String("Lbla1"))
            return QStringLiteral("ACC");
        if (label == QLatin1String("Lbla2"))
            return QStringLiteral("DEC");
        if (label == QLatin1String("LblName6"))
            return QStringLiteral("PUSH");
        if (label == QLatin1String("V_TransferredObject"))
            return QStringLiteral("TSPEED");
        // This test has to stand before the one for m_Max: the row line of the transferred mass
        // judge also contains m_Max=30 and would otherwise be reported as MASS1. startsWith() is
        // needed because the header reads Lblbansongwuzhiliang(max).
        if (label.startsWith(QLatin1String("Lblbansongwuzhiliang")))
            return QStringLiteral("TMASS");
        // The digit is the kind of mass, read from the label: Lblm gives 1, Lblm_jig gives 2.
        // Transfer use is expected to show MASS2 and VM2, so its trace label keeps the jig ending
        // although the stop message of JudgeVerticalM1() has the title Lblm there.
        const QString kind = label.endsWith(QLatin1String("jig")) ? "2" : "1";
        if (item("m_Max"))
            return QStringLiteral("MASS") + kind;
        if (item("Vertical_m1"))
            return QStringLiteral("VM") + kind;
        if (item("Horizontal_m1"))
            return QStringLiteral("HM") + kind;
        if (item("V_Pressing_Min") || label == QLatin1String("LblName10"))
            return QStringLiteral("PSPEED");
        return {};
    });
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot with the same name, so the pairs must
// keep matching names; transferredMassTrace() has no data and runs once. Fixtures are locals of
// the slots, so one data row cannot change the table of the next.
class TstJudgeChain18_19 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void horizontalMomentMass_data();
    void horizontalMomentMass();
    void pushForceMax_data();
    void pushForceMax();
    void eccentricGuide_data();
    void eccentricGuide();
    void verticalMomentMass_data();
    void verticalMomentMass();
    void massByMounting_data();
    void massByMounting();
    void transferredMassTrace();
    void chain_data();
    void chain();
    void productCatalogue_data();
    void productCatalogue();
};

void TstJudgeChain18_19::horizontalMomentMass_data()
{
    QTest::addColumn<int>("guide");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("eccentric");
    QTest::addColumn<double>("rowStroke");
    QTest::addColumn<double>("expected");

    // Slide bearing: A 600, B 40, small_m1 1, r1 0.9, r2 0.8, stroke 50: 600/90 - 1 = 5.667.
    const double base = 600.0 / 90.0 - 1.0;
    // The divisor is 40 + 50 + e, where 50 is the input's stroke and not the row's: the case with
    // a row stroke of 100 still divides by 190. At 200 mm/s the plain difference still counts.
    // Above that, a row stroke of 75 turns r1 or r2 into an exponent, and 75.5 into a factor.
    QTest::newRow("slide bearing at 150") << 3 << 150.0 << 0.0 << 50.0 << base;
    QTest::newRow("slide bearing at 200 with e 100")
        << 3 << 200.0 << 100.0 << 50.0 << 600.0 / 190.0 - 1.0;
    // The eccentric distance chooses between r1 and r2: 50 takes r1, 60 takes r2. With e 50 the
    // base is 600 / 140 - 1 = 3.29 and 3.29^0.9 = 2.92; with e 60 it is 600 / 150 - 1 = 3 and
    // 3^0.8 = 2.41.
    QTest::newRow("short row above 200, e 50: power r1")
        << 3 << 250.0 << 50.0 << 75.0 << std::pow(600.0 / 140.0 - 1.0, 0.9);
    QTest::newRow("short row above 200, e 60: power r2")
        << 3 << 250.0 << 60.0 << 75.0 << std::pow(600.0 / 150.0 - 1.0, 0.8);
    QTest::newRow("long row above 200: factor r1") << 3 << 250.0 << 0.0 << 75.5 << base * 0.9;
    QTest::newRow("long row above 200, e 100: factor r2")
        << 3 << 250.0 << 100.0 << 100.0 << (600.0 / 190.0 - 1.0) * 0.8;
    // Three ways to end at 0. With e 100.5 at 250 mm/s no formula applies. With e 600 the
    // difference is 600 / 690 - 1 = -0.13. In the last case small_m1 is 5, so the base is 600 /
    // 150 - 5 = -1, for which std::pow with exponent 0.8 gives NaN, and NaN compares false with
    // any limit.
    QTest::newRow("no formula above 200 and e 100") << 3 << 250.0 << 100.5 << 50.0 << 0.0;
    QTest::newRow("negative counts as 0") << 3 << 150.0 << 600.0 << 50.0 << 0.0;
    QTest::newRow("power of a negative base is 0") << 3 << 250.0 << 60.0 << 50.0 << 0.0;
    // Another guide: A 40000, B 100, C 5, small_m2 8: (40000 / 200 - 5) / 9.8.
    QTest::newRow("other guide at 200") << 4 << 200.0 << 0.0 << 50.0 << 195.0 / 9.8;
    // The sum is the same 19.9 kg as at 200 mm/s, where it comes back uncapped; at 300 it is cut
    // to small_m2, 8 kg.
    QTest::newRow("other guide above 200 capped") << 4 << 300.0 << 0.0 << 50.0 << 8.0;
}

void TstJudgeChain18_19::horizontalMomentMass()
{
    QFETCH(int, guide);
    QFETCH(double, speed);
    QFETCH(double, eccentric);
    QFETCH(double, rowStroke);
    QFETCH(double, expected);

    actuator::GuideConstants18_19 g;
    g.A = guide == 3 ? 600.0 : 40000.0;
    g.B = guide == 3 ? 40.0 : 100.0;
    g.C = 5.0;
    g.r1 = 0.9;
    g.r2 = 0.8;
    // The tag is compared with a QByteArray because two char pointers would be compared by
    // address. If the data row were renamed without this string, small_m1 would stay 1 and the
    // base would be 3 instead of -1.
    g.small_m1 = QTest::currentDataTag() == QByteArray("power of a negative base is 0") ? 5.0
                                                                                         : 1.0;
    g.small_m2 = 8.0;
    g.rowStroke = rowStroke;
    const TInputValue in = inputFor(18, 0, 0, {{"V_in", speed}, {"pianxinjuli_in", eccentric}});
    const double m1 = actuator::CalcHorizontalMomentMass18_19(g, guide, in);
    // A few operations on exact inputs: the tolerance covers their rounding.
    QVERIFY2(std::fabs(m1 - expected) <= 1e-12, qPrintable(QString::number(m1, 'g', 17)));
}

void TstJudgeChain18_19::pushForceMax_data()
{
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("max");

    QTest::newRow("0 %") << 0.0 << 200.0;
    QTest::newRow("60 %") << 60.0 << 200.0;
    // Between 60 and 100 % the limit falls in a straight line from F_Max_1 to F_Max_2: 200 - (80 -
    // 60) / 40 x 50 = 175 N. Below 60 % it stays at F_Max_1, and outside 0 to 100 % the result is
    // -1 instead of an extrapolated force.
    QTest::newRow("80 % halfway") << 80.0 << 175.0;
    QTest::newRow("100 %") << 100.0 << 150.0;
    QTest::newRow("above 100 %") << 100.5 << -1.0;
    QTest::newRow("negative") << -1.0 << -1.0;
}

void TstJudgeChain18_19::pushForceMax()
{
    QFETCH(double, duty);
    QFETCH(double, max);
    ResultSet row({"F_Max_1", "F_Max_2", "F_Min_1"}, {{200.0, 150.0, 40.0}});
    row.First();
    const TInputValue in = inputFor(18, 1, 0, {{"Time_Ratio_in", duty}});
    QCOMPARE(actuator::GetPushForceMaxB(row, in), max);
    QCOMPARE(actuator::GetPushForceMinB(row), 40.0);
}

void TstJudgeChain18_19::eccentricGuide_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("eccentric");
    QTest::addColumn<int>("kept"); // rows left of the slide bearing and guide 4; -1: stop

    // The distance alone does not remove the bearing: with e 120 it goes at 250 mm/s but stays at
    // 199. The pair of 200 and 100 is still accepted.
    QTest::newRow("at 200 and 100 both stay") << 0 << 200.0 << 100.0 << 2;
    QTest::newRow("at 250 and 120 the bearing goes") << 0 << 250.0 << 120.0 << 1;
    QTest::newRow("at 199 and 120 both stay") << 0 << 199.0 << 120.0 << 2;
}

void TstJudgeChain18_19::eccentricGuide()
{
    QFETCH(int, toolType);
    QFETCH(double, speed);
    QFETCH(double, eccentric);
    QFETCH(int, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int bearing = addGuidedRow(fx, {{"Guide_ID", 3}});
    const int other = addGuidedRow(fx);
    auto search = fx.searchOver({bearing, other}, quint8(toolType));
    search->InputValue = inputFor(18, 0, 0, {{"V_in", speed}, {"pianxinjuli_in", eccentric}});
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeEccentricGuide(*search));
    QCOMPARE(search->QueryData.RecordCount(), kept);
    // This judge leaves no trace, so it could not appear among the names that the chain test
    // compares; the row count is the evidence here.
    QVERIFY(trace.lines.isEmpty());
}

void TstJudgeChain18_19::verticalMomentMass_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("moment");
    QTest::addColumn<double>("eccentric");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("stop");

    // The allowable is the moment divided by the eccentric distance, 20 / 10 = 2 kg, so 2.01 kg is
    // just over it. A distance of 0 is replaced by 1, which makes the limit 20 kg and lets exactly
    // 20 kg pass.
    QTest::newRow("e 0 divides by 1") << 0 << 1 << QVariant(20.0) << 0.0 << 20.0 << 20.0 << "";
    QTest::newRow("e 10") << 0 << 1 << QVariant(20.0) << 10.0 << 2.01 << 2.0
                          << "MSG_Actuator_bansongzhiliang";
    QTest::newRow("jig") << 1 << 2 << QVariant(20.0) << 10.0 << 2.01 << 2.0
                         << "MSG_Actuator_Zhijuzhiliang2";
    QTest::newRow("transfer") << 2 << 2 << QVariant(20.0) << 10.0 << 2.01 << 2.0 << "MSGJUDGE24";
    // Issue 10: -1 is "no limit" whatever the eccentric distance, not -1/e.
    QTest::newRow("-1 is no limit with e 50") << 0 << 1 << QVariant(-1.0) << 50.0 << 100.0 << -1.0
                                              << "";
}

void TstJudgeChain18_19::verticalMomentMass()
{
    QFETCH(int, use);
    QFETCH(int, kind);
    QFETCH(QVariant, moment);
    QFETCH(double, eccentric);
    QFETCH(double, mass);
    QFETCH(double, limit);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, {{"Moment_yaw_Max", moment}});
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(18, use, 3, {{"pianxinjuli_in", eccentric}});
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeVerticalM1(*search, quint8(kind), mass), stop.isEmpty());
    QCOMPARE(search->MomentMass, limit);
    QCOMPARE(search->LastMessage.key, stop);
    if (!stop.isEmpty())
        QCOMPARE(search->LastMessage.titleLabel,
                 kind == 2 && use != 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm"));
    // Entry 0 is the header and entry 1 the row. value(1) gives an empty string when the judge
    // wrote nothing, so the check fails instead of reading past the end.
    QVERIFY(trace.lines.value(1).endsWith(QStringLiteral(",Vertical_m1=%1").arg(limit)));
}

void TstJudgeChain18_19::massByMounting_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("vertical"); // m_Max_vertical; horizontal is 8
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("stop");

    // The limit is inclusive: 8 kg passes against 8, and 8.01 does not. Mounting 0 reads the
    // horizontal column, 3 and 4 the vertical one; transfer use reads the vertical column even
    // when lying.
    QTest::newRow("horizontal at 8") << 0 << 0 << 1 << QVariant(3.0) << 8.0 << 8.0 << "";
    QTest::newRow("horizontal above") << 0 << 0 << 1 << QVariant(3.0) << 8.01 << 8.0 << "MSGJUDGE6";
    QTest::newRow("vertical jig") << 1 << 4 << 2 << QVariant(3.0) << 3.01 << 3.0 << "MSGJUDGE13";
    QTest::newRow("transfer lying still reads the vertical")
        << 2 << 0 << 2 << QVariant(3.0) << 3.0 << 3.0 << "";
    // Here -1 means the opposite of what it means for the moment: verticalMomentMass() expects no
    // limit, whereas a table mass of -1, like an empty one, allows nothing and stops even 0 kg.
    // The two columns cannot share one rule for -1.
    QTest::newRow("-1 gives no allowable") << 0 << 3 << 1 << QVariant(-1.0) << 0.0 << -1.0
                                           << "MSGJUDGE6";
    QTest::newRow("empty gives no allowable") << 0 << 3 << 1 << QVariant() << 0.0 << -1.0
                                              << "MSGJUDGE6";
}

void TstJudgeChain18_19::massByMounting()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(int, kind);
    QFETCH(QVariant, vertical);
    QFETCH(double, mass);
    QFETCH(double, limit);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, {{"m_Max_vertical", vertical}});
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(18, use, mounting);
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMassByMounting(*search, quint8(kind), mass), stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    // The limit goes to both fields for kind 1 as well as for kind 2, and also when the judge
    // stops.
    QCOMPARE(search->AllowMassMax, limit);
    QCOMPARE(search->AllowJigMassMax, limit);
    QCOMPARE(trace.lines.value(1).section(',', 2), QStringLiteral("m_Max=%1").arg(limit));
}

void TstJudgeChain18_19::transferredMassTrace()
{
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, {{"M1", 2250.0}, {"M2", 1800.0}, {"M3", 1500.0},
                                     {"FA", 300.0}, {"FB", 225.0}, {"FAB", 180.0}, {"Eo", 0.9},
                                     {"AL", 0.05}, {"m_1", 30.0}});
    auto search = fx.searchOver({id});
    // The traced values come to F1 = 81.8, F2 = 78.1 and F = 50, and the smallest becomes Min_F.
    // The resulting 1764 kg are far above m_1, so the limit is 30 kg and an object of 30.5 kg
    // stops.
    search->InputValue = inputFor(18, 2, 0, {{"bansongsudu_in", 30.0},
                                             {"bansongwuzhiliang_in", 30.5}});
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // F1 = 2250/27.5, F2 = 1800/23.05, F = 1500/30 = 50: 1960 * 2250 / 50^2 = 1764, m_1 caps.
    QVERIFY(!actuator::JudgeTransferredMass(*search));
    QCOMPARE(search->LastMessage.key, QStringLiteral("MSG_Actuator_bansongwuzhiangliang"));
    QCOMPARE(trace.lines.value(0), QString(34, '-') + QStringLiteral("Lblbansongwuzhiliang(max)")
                                       + QString(39, '-'));
    // The comparison is split around F1 and F2 because 2250 / 27.5 and 1800 / 23.05 have no short
    // decimal form; the fields before and after them print as short numbers and are compared
    // exactly.
    const QString line = trace.lines.value(1).section(',', 2);
    QVERIFY2(line.startsWith(QStringLiteral("m_Max=30,M1=2250,M2=1800,M3=1500,FB=225,st=50,L1=0,"
                                            "FAB=180,AL=0.05,FA=300,Min_F=50,E=2250,F1=")),
             qPrintable(line));
    QVERIFY(line.endsWith(QStringLiteral(",F=50")));
}

void TstJudgeChain18_19::chain_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<double>("mass");  // AllowMassMax (AllowJigMassMax in pushing, transfer)
    QTest::addColumn<double>("table"); // TableMassVertical or TableMassHorizontal

    using L = QStringList;
    using M = QVariantMap;
    // Table masses 8 lying, 3 upright; moments 20 upright and 19.9 lying.
    QTest::newRow("positioning vertical")
        << 0 << 3 << M{} << L{"TEMP", "ACC", "DEC", "SPV", "MASS1", "VM1"} << "" << 3.0 << 3.0;
    // The moment gives 20 / 10 = 2 kg, less than the 3 kg of the table. The smaller value becomes
    // the allowable while TableMassVertical keeps 3, so the chain has to store the table mass
    // apart from the final limit.
    QTest::newRow("positioning vertical, moment smaller")
        << 0 << 4 << M{{"pianxinjuli_in", 10.0}} << L{"TEMP", "ACC", "DEC", "SPV", "MASS1", "VM1"}
        << "" << 2.0 << 3.0;
    // Lying, the moment mass is judged before the table mass; upright, after it. A judge that
    // overwrote the allowable instead of lowering it would still give 8 here, but 20 instead of 3
    // upright.
    QTest::newRow("positioning horizontal")
        << 0 << 0 << M{} << L{"TEMP", "SPH", "HM1", "ACC", "DEC", "MASS1"} << "" << 8.0 << 8.0;
    QTest::newRow("pushing vertical")
        << 1 << 3 << M{{"F_in", 50.0}}
        << L{"TEMP", "ACC", "DEC", "SPV", "MASS2", "VM2", "PSPEED", "PUSH"}
        << "LblNotice_1.Caption" << 3.0 << 3.0;
    QTest::newRow("pushing horizontal")
        << 1 << 0 << M{{"F_in", 50.0}}
        << L{"TEMP", "SPH", "HM2", "PSPEED", "PUSH", "ACC", "DEC", "MASS2"}
        << "LblNotice_1.Caption" << 8.0 << 8.0;
    QTest::newRow("transfer judges upright whatever the mounting")
        << 2 << 0 << M{{"bansongsudu_in", 1.0}}
        << L{"TEMP", "ACC", "DEC", "SPV", "MASS2", "VM2", "TSPEED", "TMASS"} << "" << 3.0 << 3.0;
    // The chain returns true without running a judge: the trace is empty, the jig allowable is -1
    // and the notice is cleared. The table column is not compared for this row.
    QTest::newRow("pushing on the wall runs nothing") << 1 << 2 << M{} << L{} << "" << -1.0
                                                      << 0.0;
}

void TstJudgeChain18_19::chain()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, judges);
    QFETCH(QString, notice);
    QFETCH(double, mass);
    QFETCH(double, table);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, {{"V_TransferredObject", 50.0}, {"m_1", 5.0}, {"M1", 100.0},
                                     {"M2", 100.0}, {"M3", 100.0}, {"FA", 100.0}, {"Eo", 1.0}});
    auto model = fx.computeOn(id);
    model->InputValue = inputFor(19, use, mounting, inputs);
    model->NoticeItem = QStringLiteral("LblNotice_2.Caption"); // from an earlier check

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain18_19(*model));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(model->NoticeItem, notice);
    QCOMPARE(model->NoticeRegeneration.has_value(), !judges.isEmpty());
    const double allowed = use == 0 ? model->AllowMassMax : model->AllowJigMassMax;
    QVERIFY2(std::fabs(allowed - mass) < 1e-9, qPrintable(QString::number(allowed)));
    if (!judges.isEmpty()) {
        const double kept = mounting == 0 && use != 2 ? model->TableMassHorizontal
                                                       : model->TableMassVertical;
        QCOMPARE(kept, table);
    }
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// make_actuators.py. Stroke 50 picks RUY20G3-50 (slide bearing; 5..40 degC, 3000 mm/s2,
// 1..400 mm/s, upright 250; masses 4 lying and 1.5 upright; moment 2000; horizontal moment
// mass 600/90 - 1 = 5.67 kg at stroke 50; push 200/150 N, at least 40 N), RUY32G4-100
// (0..40 degC, 6000, 2..800, upright 500; 8 and 3 kg; moment 4000; 19.9 kg, 8 above
// 200 mm/s; push 400/300, at least 60 N) and RUY25T-100 (0..40 degC, 4500, 2..600, upright
// 375; 6 and 2.25 kg; moment 3000; 30.1 kg, 10 above 200 mm/s; 200/150, 40 N), the only
// model offered in transfer use (transfer speed 45; at 30 its object may weigh 30 kg).
void TstJudgeChain18_19::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop");

    using L = QStringList;
    using M = QVariantMap;
    const QString g3 = QStringLiteral("RUY20G3-50");
    const QString g4 = QStringLiteral("RUY32G4-100");
    const QString t = QStringLiteral("RUY25T-100");
    const QString r3 = QStringLiteral("RUYR20G3-50");
    const QString r4 = QStringLiteral("RUYR32G4-100");
    const QString rt = QStringLiteral("RUYR25T-100");
    QTest::newRow("18 H baseline") << 18 << 0 << 0 << M{} << L{g3, g4, t} << "";
    QTest::newRow("18 H cold") << 18 << 0 << 0 << M{{"Temperature_in", 2.0}} << L{g4, t} << "";
    QTest::newRow("18 H table mass") << 18 << 0 << 0 << M{{"m_in", 4.5}} << L{g4, t} << "";
    QTest::newRow("18 H table mass above 6") << 18 << 0 << 0 << M{{"m_in", 6.5}} << L{g4} << "";
    // 9 kg pass the moment limits of guide 4 (19.9) and of RUY25T (30.1), so the table mass,
    // judged later, stops the search. With e 5000 below, the moment check empties the list first
    // and reports its own key.
    QTest::newRow("18 H mass above every model") << 18 << 0 << 0 << M{{"m_in", 9.0}} << L{}
                                                 << "MSGJUDGE6";
    QTest::newRow("18 H the bearing's eccentric limit")
        << 18 << 0 << 0 << M{{"V_in", 250.0}, {"pianxinjuli_in", 120.0}} << L{g4, t} << "";
    // At 250 mm/s and e 200 guide 4 allows (40000/800 - 5)/9.8 = 4.59 kg, the transfer row
    // (60000/800 - 5)/9.8 = 7.14.
    QTest::newRow("18 H moment mass above 200 mm/s")
        << 18 << 0 << 0 << M{{"V_in", 250.0}, {"pianxinjuli_in", 200.0}, {"m_in", 5.5}} << L{t}
        << "";
    QTest::newRow("18 H moment mass stops every row")
        << 18 << 0 << 0 << M{{"pianxinjuli_in", 5000.0}} << L{} << "MSG_Actuator_Zhijuzhiliang3";
    QTest::newRow("18 V table mass") << 18 << 0 << 3 << M{{"m_in", 2.0}} << L{g4, t} << "";
    QTest::newRow("18 V speed") << 18 << 0 << 4 << M{{"V_in", 300.0}} << L{g4, t} << "";
    // e 1500: 2000/1500 = 1.33, 4000/1500 = 2.67, 3000/1500 = 2 kg.
    QTest::newRow("18 V moment mass")
        << 18 << 0 << 3 << M{{"m_in", 1.4}, {"pianxinjuli_in", 1500.0}}
                                      << L{g4, t} << "";
    // The window has two ends: 50 N is above the 40 N minimum of two models but below the 60 N of
    // guide 4, while 300 N is beyond the 200 N of the same two.
    QTest::newRow("19 P H force window") << 19 << 1 << 0 << M{{"F_in", 50.0}} << L{r3, rt} << "";
    QTest::newRow("19 P H force of guide 4") << 19 << 1 << 0 << M{{"F_in", 300.0}} << L{r4} << "";
    // 80 % duty: 175, 350 and 175 N.
    QTest::newRow("19 P H force at 80 %")
        << 19 << 1 << 0 << M{{"F_in", 180.0}, {"Time_Ratio_in", 80.0}} << L{r4} << "";
    QTest::newRow("19 P H force beyond every model") << 19 << 1 << 0 << M{{"F_in", 401.0}} << L{}
                                                     << "MSG_Actuator_yadangtuili";
    QTest::newRow("19 P V jig") << 19 << 1 << 3 << M{{"F_in", 100.0}, {"m_jig_in", 2.5}}
                                << L{r4} << "";
    QTest::newRow("19 P V jig above every model")
        << 19 << 1 << 3 << M{{"F_in", 100.0}, {"m_jig_in", 3.5}} << L{} << "MSGJUDGE13";
    QTest::newRow("18 T baseline") << 18 << 2 << 0 << M{{"bansongsudu_in", 30.0}} << L{t} << "";
    QTest::newRow("18 T transfer speed") << 18 << 2 << 0 << M{{"bansongsudu_in", 46.0}} << L{}
                                         << "MSG_Actuator_banyunsudu";
    QTest::newRow("18 T object mass at 30")
        << 18 << 2 << 3 << M{{"bansongsudu_in", 30.0}, {"bansongwuzhiliang_in", 30.0}} << L{t}
        << "";
    QTest::newRow("18 T object mass above 30")
        << 18 << 2 << 3 << M{{"bansongsudu_in", 30.0}, {"bansongwuzhiliang_in", 30.5}} << L{}
        << "MSG_Actuator_bansongwuzhiangliang";
    // 3000 / 3000 = 1 kg is less than the 1.1 kg jig, which the table mass of 2.25 kg would carry.
    // Mounting is 0, so the upright moment rule is shown to hold in transfer use when lying.
    QTest::newRow("18 T moment upright") << 18 << 2 << 0
                                         << M{{"bansongsudu_in", 30.0}, {"pianxinjuli_in", 3000.0},
                                              {"m_jig_in", 1.1}}
                                         << L{} << "MSGJUDGE24";
}

void TstJudgeChain18_19::productCatalogue()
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
    search.InputValue = inputFor(type, use, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // The key is compared before the return value: QCOMPARE leaves the function at the first
    // mismatch, and the key tells which judge stopped, which true or false does not.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
}

KOVA_REGISTER_TEST(TstJudgeChain18_19);
#include "tst_JudgeChain18_19.moc"
