/*
 * Checks the judging of types 11 and 12 on three levels: the limit formulas alone, single judges
 * on hand-made rows, and whole runs through JudgeChain11_12() or Search(). Tests that need a
 * database build their own ActuatorFixture, so no row or added column carries over from one data
 * row to the next; the extra columns have to exist before a guided row is inserted. In filter mode
 * a judge drops rows from QueryData and an emptied set stops the chain with a message, while in
 * compute mode the limits are stored on the search. The order of the judges is seen only through
 * the recorded trace lines.
 */
#include "ActuatorFixture.h"
#include "JudgeChain11_12.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QRegularExpression>
#include <QTest>

using actuator::ActuatorSearch;

namespace {

// The judges a chain ran, named by the first item of the line after each trace header;
// mass and acceleration items carry the header's label.
QStringList judgeSequence(const QStringList &lines)
{
    // Captures just the first name after the model number: "ID=2,Model_No=M2,Horizontal_m1=7"
    // gives "Horizontal_m1". The leading comma means that another item, such as the ID, has to
    // come before Model_No.
    static const QRegularExpression item(QStringLiteral(",Model_No=[^,]*,([A-Za-z_0-9]+)="));
    QStringList judges;
    // Each header is read together with its successor, so the loop ends one line early; a header
    // that is the very last line is not counted.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(QLatin1Char('-')))
            continue;
        // A header without a row line after it adds nothing. A judge is therefore listed only when
        // it traced at least one row, and an order test needs a row that survives to the end of
        // the chain.
        const QRegularExpressionMatch match = item.match(lines.at(i + 1));
        if (!match.hasMatch())
            continue;
        // The leading dashes are skipped first because section 0 of the whole header would be the
        // empty text before its first dash. From "---Lblm_jig---" the label "Lblm_jig" remains.
        const int dashes = int(line.indexOf(QRegularExpression(QStringLiteral("[^-]"))));
        const QString label = line.mid(dashes).section(QLatin1Char('-'), 0, 0);
        const QString name = match.captured(1);
        // One column name can be judged under several labels: a_Max under Lbla1 and Lbla2,
        // Vertical_m1 under Lblm and Lblm_jig. Without the suffix those runs could not be told
        // apart in the expected lists.
        const bool labelled = label.startsWith(QLatin1String("Lblm"))
                              || label.startsWith(QLatin1String("Lbla"));
        judges << (labelled ? name + QLatin1Char('(') + label + QLatin1Char(')') : name);
    }
    return judges;
}

// The fixture's table lacks the guide and transfer columns only these types read.
bool addChainColumns(ActuatorFixture &fx)
{
    // Runs once per fixture and before the first addGuidedRow(), since SQL refuses a second column
    // of the same name and an insert into a missing one. The first failure returns false, which
    // the callers turn into a test failure through QVERIFY.
    for (const char *column : {"Moment_yaw_Max", "A", "B", "C", "r", "small_m1", "small_m2",
                               "M1", "M2", "M3", "FA", "FB", "FAB", "Eo", "AL", "m_1",
                               "V_TransferredObject"}) {
        if (!fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN ") + QLatin1String(column)
                        + QStringLiteral(" REAL")))
            return false;
    }
    return true;
}

// A guided row that passes every judge of the chain under chainInput(): the vertical moment
// allows 20 kg, the horizontal one (13720 / 200) / 9.8 = 7 kg at stroke 50, the transferred
// mass is capped at 5 kg by m_1 (the computed 7840 kg at transfer speed 30 is more).
int addGuidedRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // The limits 20, 7 and 5 kg are what the data tables below are worked out from, so a changed
    // constant here shifts their expected results. small_m2 is 100 so that the cap used above 200
    // mm/s stays far over the 7 kg.
    QVariantMap row{{"TypeID", 11},
                    {"a_Max", 3000.0},
                    {"Guide_ID", 4},
                    {"Moment_yaw_Max", 20.0},
                    {"A", 13720.0},
                    {"B", 100.0},
                    {"C", 0.0},
                    {"r", 1.0},
                    {"small_m1", 0.0},
                    {"small_m2", 100.0},
                    {"M1", 1000.0},
                    {"M2", 1000.0},
                    {"M3", 1000.0},
                    {"FA", 100.0},
                    {"FB", 0.0},
                    {"FAB", 0.0},
                    {"Eo", 1.0},
                    {"AL", 0.0},
                    {"m_1", 5.0},
                    {"V_TransferredObject", 100.0},
                    {"F_Min_2", 5.0}};
    // Inserting under an existing key replaces its value, so a test names only the columns it
    // cares about. Passing QVariant() leaves that column empty.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

TInputValue chainInput(int use, int mounting)
{
    // Starting from permissive values lets a test tighten one input and know which judge reacts.
    // The transfer speed is fixed at 30 because the transferred mass limits in the tables are
    // worked out at that speed; there the divisor is (30 / 0.6)^2 = 2500.
    TInputValue in = permissiveInput();
    in.TypeID = 11;
    in.Use_in = quint8(use);
    in.Ms_in = quint8(mounting);
    in.bansongsudu_in = 30.0;
    return in;
}

// Model numbers of the sample catalogue's rows that stroke 50 picks.
const QString S = QStringLiteral("RUXQ16L5-50");
const QString L = QStringLiteral("RUXQ32L16-100");
const QString T = QStringLiteral("RUXQ25T12-200");

} // namespace

// Qt Test first calls the slot that has a test's name plus _data and then runs the test once for
// each row added there. QFETCH finds a column by name and needs the exact type given to addColumn.
// The class has no data members, so the tests do not depend on the order they run in.
class TstJudgeChain11_12 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verticalMomentMass_data();
    void verticalMomentMass();
    void horizontalMomentMass_data();
    void horizontalMomentMass();
    void transferredMassLimit_data();
    void transferredMassLimit();
    void momentJudges_data();
    void momentJudges();
    void emptyGuideColumnsBorrowNothing();
    void transferJudges_data();
    void transferJudges();
    void judgeOrder_data();
    void judgeOrder();
    void allowableMasses_data();
    void allowableMasses();
    void productCatalogue_data();
    void productCatalogue();
};

void TstJudgeChain11_12::verticalMomentMass_data()
{
    QTest::addColumn<double>("moment");
    QTest::addColumn<double>("eccentric");
    QTest::addColumn<double>("mass");

    // The eccentric distance divides the moment, 20 / 50 = 0.4 kg in the next row. A distance of 0
    // would divide by zero and is taken as 1, which returns the moment itself.
    QTest::newRow("no eccentric distance divides by 1") << 20.0 << 0.0 << 20.0;
    QTest::newRow("eccentric 50") << 20.0 << 50.0 << 0.4;
    // Divided by 1 the -1 comes out unchanged, and momentJudges_data shows the judge letting 1000
    // kg pass on it.
    QTest::newRow("-1 without distance: no limit") << -1.0 << 0.0 << -1.0;
}

void TstJudgeChain11_12::verticalMomentMass()
{
    QFETCH(double, moment);
    QFETCH(double, eccentric);
    QFETCH(double, mass);
    QCOMPARE(actuator::CalcVerticalMomentMass(moment, eccentric), mass);
}

void TstJudgeChain11_12::horizontalMomentMass_data()
{
    QTest::addColumn<int>("guide");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<double>("mass");

    // Guide 4: (A / (3 e + 2 s + B) - C) / 9.8 with e 0, B 100, C 0; small_m2 10.
    QTest::newRow("above 200 mm/s capped by small_m2") << 4 << 23520.0 << 100.0 << 250.0
                                                        << 50.0 << 10.0;
    // 23520 / (0 + 2 x 50 + 100) = 117.6, and over 9.8 that is 12 kg. The cap of 10 kg begins only
    // above 200 mm/s, so this row gets the full 12 and the one before it, at 250, gets 10.
    QTest::newRow("at 200 mm/s not capped") << 4 << 23520.0 << 100.0 << 200.0 << 50.0 << 12.0;
    // 10 / 150 - 2 is below zero, and so is its product with r; the result has to be 0 because a
    // negative mass limit could be mistaken for the -1 that means no limit elsewhere.
    QTest::newRow("negative counts as 0") << 3 << 10.0 << 100.0 << 100.0 << 50.0 << 0.0;
    // Stroke, eccentric distance and B add up to 0, so the formula has no divisor; the expected
    // answer is a limit of 0 and not infinity.
    QTest::newRow("zero length") << 4 << 23520.0 << 0.0 << 100.0 << 0.0 << 0.0;
    // Guide 3: (A / (s + e + B) - small_m1) x r with small_m1 2, r 0.5.
    QTest::newRow("guide 3") << 3 << 1000.0 << 50.0 << 300.0 << 50.0 << 4.0;
}

void TstJudgeChain11_12::horizontalMomentMass()
{
    QFETCH(int, guide);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, speed);
    QFETCH(double, stroke);
    QFETCH(double, mass);
    // These constants are the same for every data row: r and small_m1 belong to the guide 3
    // formula, C to that of guide 4. The eccentric distance keeps its default, which the expected
    // masses count as 0.
    actuator::GuideConstants g;
    g.A = A;
    g.B = B;
    g.C = 0.0;
    g.r = 0.5;
    g.small_m1 = 2.0;
    g.small_m2 = 10.0;
    TInputValue in;
    in.V_in = speed;
    in.Stroke_in = stroke;
    QCOMPARE(actuator::CalcHorizontalMomentMass(g, guide, in), mass);
}

void TstJudgeChain11_12::transferredMassLimit_data()
{
    QTest::addColumn<double>("m_1");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("limit");

    // The sample size-25 constants at stroke 50: F3 = 15 / 30 = 0.5 is the smallest, so
    // m = 1960 x 0.25 x 0.9 / (30 / 0.6)^2 = 0.1764 kg.
    QTest::newRow("computed below m_1") << 30.0 << 30.0 << 0.1764;
    // The smaller of m_1 and the computed mass wins: 0.1 is below 0.1764.
    QTest::newRow("m_1 below the computed") << 0.1 << 30.0 << 0.1;
    // Speed 0 would make the divisor (0 / 0.6)^2 zero. The limit is then 0, so no transferred mass
    // is allowed, rather than an unbounded one.
    QTest::newRow("no transfer speed") << 30.0 << 0.0 << 0.0;
}

void TstJudgeChain11_12::transferredMassLimit()
{
    QFETCH(double, m_1);
    QFETCH(double, speed);
    QFETCH(double, limit);
    // The constants are given by position and all are doubles, so a reordered struct would still
    // compile and give wrong masses. m_1 comes last.
    actuator::TransferConstants t{22.5, 18.0, 15.0, 300.0, 225.0, 180.0, 0.9, 0.05, m_1};
    TInputValue in;
    in.Stroke_in = 50.0;
    in.bansongsudu_in = speed;
    QVERIFY(qAbs(actuator::CalcTransferredMassLimit(t, in) - limit) < 1e-9);
}

void TstJudgeChain11_12::momentJudges_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("key"); // when no row is left
    QTest::addColumn<QString>("title");

    // The kind picks the message and the title: 1 goes with Lblm, 2 with Lblm_jig. Kept rows carry
    // a key and title too, but the test then expects both to be empty.
    const QString v1 = QStringLiteral("MSG_Actuator_bansongzhiliang");
    const QString v2 = QStringLiteral("MSG_Actuator_Zhijuzhiliang2");
    const QString h1 = QStringLiteral("MSG_Actuator_Zhijuzhiliang3");
    const QString h2 = QStringLiteral("MSG_Actuator_Zhijuzhiliang4");
    const QVariantMap plain;
    QTest::newRow("vertical below") << true << 1 << plain << 19.9 << true << v1 << "Lblm";
    // A mass equal to the limit passes: 20.0 is kept and 20.1 dropped, just as 7.0 and 7.1 are for
    // the horizontal moment.
    QTest::newRow("vertical equal") << true << 2 << plain << 20.0 << true << v2 << "Lblm_jig";
    QTest::newRow("vertical above") << true << 1 << plain << 20.1 << false << v1 << "Lblm";
    QTest::newRow("vertical -1 is no limit")
        << true << 2 << QVariantMap{{"Moment_yaw_Max", -1.0}} << 1000.0 << true << v2
        << "Lblm_jig";
    QTest::newRow("horizontal equal") << false << 1 << plain << 7.0 << true << h1 << "Lblm";
    QTest::newRow("horizontal above") << false << 2 << plain << 7.1 << false << h2
                                      << "Lblm_jig";
    // 13720 / 200 - 100 = -31.4 counts as a limit of 0, so even 0.001 kg is too much. A negative
    // horizontal result is not read as "no limit" the way the vertical -1 is.
    QTest::newRow("horizontal negative is 0")
        << false << 1 << QVariantMap{{"C", 100.0}} << 0.001 << false << h1 << "Lblm";
}

// Filter mode keeps or drops the row; alone it stops the chain with the kind's message.
void TstJudgeChain11_12::momentJudges()
{
    QFETCH(bool, vertical);
    QFETCH(int, kind);
    QFETCH(QVariantMap, row);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(QString, key);
    QFETCH(QString, title);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, row);
    // This row allows 1e6 kg vertically and 1e9 / 200 / 9.8, about 510000 kg, horizontally. It
    // outlasts every mass in the table, so the judge returns true whether or not the tested row is
    // dropped.
    const int other = addGuidedRow(fx, {{"Moment_yaw_Max", 1e6}, {"A", 1e9}});
    auto judge = [&](ActuatorSearch &s) {
        return vertical ? actuator::JudgeVerticalM1_11_12(s, quint8(kind), mass)
                        : actuator::JudgeHorizontalM1_11_12(s, quint8(kind), mass);
    };
    auto search = fx.searchOver({id, other});
    search->InputValue = chainInput(0, vertical ? 3 : 0);
    QVERIFY(judge(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QVERIFY(idsOf(search->QueryData).contains(other));

    // In place before the run on a single row, because only there can the set become empty and the
    // stop message be raised.
    ScopedMessageRecorder messages;
    auto alone = fx.searchOver({id});
    alone->InputValue = search->InputValue;
    QCOMPARE(judge(*alone), kept);
    QCOMPARE(alone->LastMessage.key, kept ? QString() : key);
    QCOMPARE(alone->LastMessage.titleLabel, kept ? QString() : title);
}

// An empty guide constant is no value: a row never borrows the constants of the row read
// before it, so its limit is the same whichever rows come first.
void TstJudgeChain11_12::emptyGuideColumnsBorrowNothing()
{
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int first = addGuidedRow(fx);
    // Equal to the first row except for the two empty constants, so a value left over from the
    // first row would show up as the first row's limit.
    const int second = addGuidedRow(fx, {{"A", QVariant()}, {"B", QVariant()}});
    const auto lineOfSecond = [&](const QList<int> &ids) {
        auto search = fx.searchOver(ids);
        search->InputValue = chainInput(0, 0);
        core::ScopedTraceRecorder trace;
        actuator::JudgeHorizontalM1_11_12(*search, 1, 0.0);
        // The comma after the number keeps ID=2 from also matching ID=20. The judge's return value
        // is ignored since only the traced limit matters here.
        return trace.lines.filter(QStringLiteral("ID=") + QString::number(second) + ",");
    };
    const QStringList alone = lineOfSecond({second});
    QCOMPARE(alone.size(), 1);
    QCOMPARE(lineOfSecond({first, second}), alone);
    // 7 kg is what the first row's A and B give, so this line would mean they had been carried
    // over to the second row.
    QVERIFY(alone.first() != QStringLiteral("ID=2,Model_No=M2,Horizontal_m1=7"));
}

void TstJudgeChain11_12::transferJudges_data()
{
    QTest::addColumn<bool>("speedJudge");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");

    const QString speedKey = QStringLiteral("MSG_Actuator_banyunsudu");
    const QString massKey = QStringLiteral("MSG_Actuator_bansongwuzhiangliang");
    // Transfer speed 30; mass 4 kg against m_1.
    QTest::newRow("speed equal") << true << QVariantMap{{"V_TransferredObject", 30.0}} << true
                                 << speedKey << "Lblbansongsudu";
    // The row's speed has to reach the requested 30: 30.0 is kept and 29.9 is not.
    QTest::newRow("speed below") << true << QVariantMap{{"V_TransferredObject", 29.9}} << false
                                 << speedKey << "Lblbansongsudu";
    QTest::newRow("mass below m_1") << false << QVariantMap{{"m_1", 4.1}} << true << massKey
                                    << "Lblbansongwuzhiliang";
    QTest::newRow("mass equal m_1") << false << QVariantMap{{"m_1", 4.0}} << true << massKey
                                    << "Lblbansongwuzhiliang";
    QTest::newRow("mass above m_1") << false << QVariantMap{{"m_1", 3.9}} << false << massKey
                                    << "Lblbansongwuzhiliang";
    // m_1 stays at 5 kg, above the 4 kg asked for, so only the computed limit, pulled down by the
    // small M1, can drop this row.
    QTest::newRow("mass above the computed")
        << false << QVariantMap{{"M1", 1.0}} << false << massKey << "Lblbansongwuzhiliang";
}

void TstJudgeChain11_12::transferJudges()
{
    QFETCH(bool, speedJudge);
    QFETCH(QVariantMap, row);
    QFETCH(bool, kept);
    QFETCH(QString, key);
    QFETCH(QString, title);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, row);
    const int other = addGuidedRow(fx, {{"m_1", 100.0}});
    // Both judges take nothing but the search and read speed and mass from InputValue, so one
    // function pointer serves for either; the moment judges above get kind and mass as arguments.
    auto judge = speedJudge ? &actuator::JudgeTransferSpeed11_12
                            : &actuator::JudgeTransferredMass11_12;
    TInputValue in = chainInput(2, 0);
    in.bansongwuzhiliang_in = 4.0;
    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(judge(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QVERIFY(idsOf(search->QueryData).contains(other));

    ScopedMessageRecorder messages;
    auto alone = fx.searchOver({id});
    alone->InputValue = in;
    QCOMPARE(judge(*alone), kept);
    QCOMPARE(alone->LastMessage.key, kept ? QString() : key);
    QCOMPARE(alone->LastMessage.titleLabel, kept ? QString() : title);
}

void TstJudgeChain11_12::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("accel");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<QString>("notice");

    const QStringList vertical1{"TemperatureMin",         "a_Max(Lbla1)",
                                "a_Max(Lbla2)",           "V_Min",
                                "m_Max_Vertical(Lblm)",   "Vertical_m1(Lblm)"};
    // Pushing and transfer judge the jig mass, so the same steps appear under Lblm_jig. The lists
    // are compared in order, and a swapped pair of judges fails the test.
    const QStringList vertical2{"TemperatureMin",          "a_Max(Lbla1)",
                                "a_Max(Lbla2)",            "V_Min",
                                "m_Max_Vertical(Lblm_jig)", "Vertical_m1(Lblm_jig)"};
    QTest::newRow("positioning, vertical up") << 0 << 3 << 1000.0 << vertical1 << "";
    QTest::newRow("positioning, horizontal, class by mass")
        << 0 << 0 << 2000.0
        << QStringList{"TemperatureMin", "V_Min", "Horizontal_m1(Lblm)",
                       "m_Max_horizontal_2000(Lblm)"}
        << "";
    // Up to and including 2000 mm/s2 the a_Max pair is not run in the horizontal chain; above it
    // the pair runs before the mass judge, which then reads the 3000 column.
    QTest::newRow("positioning, horizontal, above 2000")
        << 0 << 0 << 2500.0
        << QStringList{"TemperatureMin", "V_Min", "Horizontal_m1(Lblm)", "a_Max(Lbla1)",
                       "a_Max(Lbla2)", "m_Max_horizontal_3000(Lblm)"}
        << "";
    QTest::newRow("pushing, vertical down")
        << 1 << 4 << 1000.0 << vertical2 + QStringList{"V_Pressing_Min", "min"}
        << "LblNotice_1.Caption";
    QTest::newRow("pushing, horizontal")
        << 1 << 0 << 2500.0
        << QStringList{"TemperatureMin", "V_Min",        "Horizontal_m1(Lblm_jig)",
                       "V_Pressing_Min", "min",          "a_Max(Lbla1)",
                       "a_Max(Lbla2)",   "m_Max_horizontal_3000(Lblm_jig)"}
        << "LblNotice_2.Caption";
    // Transfer runs the vertical judges although the mounting is horizontal, and then adds its own
    // two for speed and transferred mass.
    QTest::newRow("transfer, horizontal")
        << 2 << 0 << 1000.0 << vertical2 + QStringList{"V_TransferredObject", "m_Max"} << "";
    QTest::newRow("positioning, wall runs nothing") << 0 << 2 << 1000.0 << QStringList{} << "";
    QTest::newRow("other use runs nothing") << 3 << 0 << 1000.0 << QStringList{} << "";
}

void TstJudgeChain11_12::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(double, accel);
    QFETCH(QStringList, judges);
    QFETCH(QString, notice);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // The single row has to pass every judge: once it is dropped the chain stops and the later
    // judges leave no trace.
    const int id = addGuidedRow(fx);
    auto search = fx.searchOver({id});
    search->InputValue = chainInput(use, mounting);
    search->InputValue.a1_in = accel;
    // The chain has to overwrite this text in every case, also when it runs no judge, as with use
    // 3, where an empty notice is expected.
    search->NoticeItem = QStringLiteral("stale");

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain11_12(*search));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    QCOMPARE(search->NoticeItem, notice);
}

void TstJudgeChain11_12::allowableMasses_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("accel");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("accelMax");
    QTest::addColumn<double>("tableMass");
    QTest::addColumn<double>("allowed"); // AllowMassMax, or AllowJigMassMax when pushing

    // M3000 5, M2000 8, m_Max_vertical 30, moment mass 7 (vertical: 20).
    QTest::newRow("class 2000 by mass, capped by the moment")
        << 0 << 0 << 1500.0 << 6.0 << 2000.0 << 8.0 << 7.0;
    // Up to 2000 mm/s2 the mass chooses the class. 5 kg still fits the 5 kg of the 3000 class; the
    // 6 kg of the row before does not, so it falls to the 2000 class with 8 kg, which the moment
    // then caps at 7.
    QTest::newRow("class 3000 by mass") << 0 << 0 << 2000.0 << 5.0 << 3000.0 << 5.0 << 5.0;
    // Above 2000 mm/s2 the lower class is no choice, so 6 kg stays in the 3000 class and the
    // allowable is the smaller of 5 and 7.
    QTest::newRow("above 2000 always 3000") << 0 << 0 << 2500.0 << 6.0 << 3000.0 << 5.0 << 5.0;
    QTest::newRow("pushing, above 2000") << 1 << 0 << 2500.0 << 1.0 << 3000.0 << 5.0 << 5.0;
    QTest::newRow("pushing, class 2000") << 1 << 0 << 1000.0 << 6.0 << 2000.0 << 8.0 << 7.0;
    QTest::newRow("vertical, capped by the moment")
        << 0 << 3 << 1000.0 << 1.0 << 0.0 << 30.0 << 20.0;
    // The zeros for accelMax and tableMass here and in the transfer row are not compared; the test
    // checks those columns only for the uses and mountings that fill them.
    QTest::newRow("pushing vertical") << 1 << 4 << 1000.0 << 1.0 << 0.0 << 0.0 << 20.0;
    QTest::newRow("transfer") << 2 << 0 << 1000.0 << 1.0 << 0.0 << 0.0 << 20.0;
}

// Compute mode on one model: the class and the catalogue mass, then the moment's cap.
void TstJudgeChain11_12::allowableMasses()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(double, accel);
    QFETCH(double, mass);
    QFETCH(double, accelMax);
    QFETCH(double, tableMass);
    QFETCH(double, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addGuidedRow(fx, {{"m_Max_horizontal_3000", 5.0},
                                     {"m_Max_horizontal_2000", 8.0},
                                     {"m_Max_vertical", 30.0},
                                     {"a_Max", 3000.0}});
    auto model = fx.computeOn(id);
    model->InputValue = chainInput(use, mounting);
    model->InputValue.a1_in = accel;
    // Both masses get the same value so that one column serves positioning, which reads m_in, and
    // pushing, which reads m_jig_in.
    model->InputValue.m_in = mass;
    model->InputValue.m_jig_in = mass;
    // Passes even where the mass exceeds the allowable, such as 6 kg against 5: compute mode
    // reports limits and does not reject the model.
    QVERIFY(actuator::JudgeChain11_12(*model));
    // Only horizontal positioning and pushing choose an acceleration class; otherwise the row's
    // own a_Max of 3000 is reported.
    QCOMPARE(model->AllowAccelMax, mounting == 0 && use != 2 ? accelMax : 3000.0);
    if (mounting == 0 && use != 2)
        QCOMPARE(model->TableMassHorizontal, tableMass);
    if (use == 0 && mounting == 3)
        QCOMPARE(model->TableMassVertical, tableMass);
    QCOMPARE(use == 0 ? model->AllowMassMax : model->AllowJigMassMax, allowed);
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// data/catalogue/make_actuators.py. Stroke 50 picks S = RUXQ16L5-50, L = RUXQ32L16-100 and
// T = RUXQ25T12-200; transfer use picks only T:
//   S: 5..40 degC, a_Max 3000, V 1..250 vertical and ..400 horizontal, 1.5 kg vertical,
//      3 kg at 3000 and 4 kg at 2000 mm/s2, Moment_yaw_Max 2000, guide 3 moment mass
//      (1000 / 100 - 2) x 0.6 = 4.8 kg, 60 N (motor 0, size 16: 44 N at 50 % duty when
//      warm), F_Min_2 20 N.
//   L: 0..40 degC, a_Max 6000, V 2..500 vertical and ..200 horizontal under load, 3 kg
//      vertical, 9 and 12 kg, Moment_yaw_Max 4000, guide 4 moment mass (20000 / 200 - 5) /
//      9.8 = 9.7 kg, 60 N (motor 1), F_Min_2 20 N.
//   T: 0..40 degC, a_Max 4500, V 2..375 vertical and ..600 horizontal, 2.25 kg vertical, 6
//      and 8 kg, Moment_yaw_Max 3000, guide 4 moment mass (30000 / 200 - 5) / 9.8 = 14.8 kg
//      (4 kg above 200 mm/s), 60 N (motor 1), V_TransferredObject 45, transferred mass
//      limit m_1 30 kg (the computed 1764 kg at 30 m/min is more).
// Every other input: 20 degC, 100 mm/s, 1000 mm/s2 both ways, 1 kg transfer and jig mass,
// 40 N at 50 % duty and 10 mm/s pushing speed, no eccentric distance, transfer speed 30.
void TstJudgeChain11_12::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed

    using M = QVariantMap;
    using Q = QStringList;
    const QString none;
    // Positioning, vertical.
    QTest::newRow("pos V: both") << 11 << 0 << 3 << M{} << Q{S, L, T} << none;
    QTest::newRow("pos V: too cold for S") << 11 << 0 << 4 << M{{"Temperature_in", 2.0}}
                                           << Q{L, T} << none;
    QTest::newRow("pos V: accel") << 11 << 0 << 3 << M{{"a1_in", 4000.0}} << Q{L, T} << none;
    QTest::newRow("pos V: fast") << 11 << 0 << 3 << M{{"V_in", 300.0}} << Q{L, T} << none;
    QTest::newRow("pos V: mass") << 11 << 0 << 3 << M{{"m_in", 2.0}} << Q{L, T} << none;
    // The lever of 2000 mm leaves S 2000 / 2000 = 1 kg, below the 1.2 asked for, while T allows
    // 1.5 and L 2. At 4000 mm in the next row these halve to 0.5, 0.75 and 1 kg, and none is left.
    QTest::newRow("pos V: moment at 2000 mm") << 11 << 0 << 3
                                              << M{{"m_in", 1.2}, {"pianxinjuli_in", 2000.0}}
                                              << Q{L, T} << none;
    QTest::newRow("pos V: moment on both") << 11 << 0 << 3
                                           << M{{"m_in", 1.2}, {"pianxinjuli_in", 4000.0}}
                                           << Q{} << "MSG_Actuator_bansongzhiliang";
    // Positioning, horizontal.
    QTest::newRow("pos H: both") << 11 << 0 << 0 << M{} << Q{S, L, T} << none;
    QTest::newRow("pos H: fast under load") << 11 << 0 << 0 << M{{"V_in", 250.0}} << Q{S, T}
                                            << none;
    QTest::newRow("pos H: moment") << 11 << 0 << 0 << M{{"m_in", 4.9}} << Q{L, T} << none;
    // 4.5 kg is within S's moment mass of 4.8 but above its 4 kg at 2000 mm/s2, so it is the mass
    // judge that drops S.
    QTest::newRow("pos H: mass at 2000") << 11 << 0 << 0 << M{{"m_in", 4.5}} << Q{L, T} << none;
    QTest::newRow("pos H: mass at 3000") << 11 << 0 << 0
                                         << M{{"m_in", 3.5}, {"a1_in", 2500.0}} << Q{L, T}
                                         << none;
    // L is already gone when the moment is judged, as 250 mm/s is above its 200 under load. S
    // falls at 4.8 kg and T at its 4 kg cap, so the stop message is the moment's and not the
    // speed's.
    QTest::newRow("pos H: moment on both, T capped above 200 mm/s")
        << 11 << 0 << 0 << M{{"m_in", 4.9}, {"V_in", 250.0}} << Q{}
        << "MSG_Actuator_Zhijuzhiliang3";
    // Pushing.
    QTest::newRow("push V: both") << 11 << 1 << 3 << M{} << Q{S, L, T} << none;
    // At 30 degC and 50 % duty S gives only 44 N, less than the 50 N asked for; L and T keep their
    // 60 N.
    QTest::newRow("push V: warm, S's duty force") << 11 << 1 << 4
                                                  << M{{"Temperature_in", 30.0}, {"F_in", 50.0}}
                                                  << Q{L, T} << none;
    QTest::newRow("push V: jig moment") << 11 << 1 << 3
                                        << M{{"m_jig_in", 1.2}, {"pianxinjuli_in", 2000.0}}
                                        << Q{L, T} << none;
    QTest::newRow("push V: below F_Min") << 11 << 1 << 3 << M{{"F_in", 10.0}} << Q{}
                                         << "MSG_Actuator_yadangtuili";
    QTest::newRow("push H: jig moment") << 11 << 1 << 0 << M{{"m_jig_in", 4.9}} << Q{L, T}
                                        << none;
    QTest::newRow("push H: jig moment on both, T capped above 200 mm/s")
        << 11 << 1 << 0 << M{{"m_jig_in", 4.9}, {"V_in", 250.0}} << Q{}
        << "MSG_Actuator_Zhijuzhiliang4";
    // Transfer.
    QTest::newRow("transfer") << 11 << 2 << 0 << M{{"bansongwuzhiliang_in", 30.0}} << Q{T}
                              << none;
    QTest::newRow("transfer: speed") << 11 << 2 << 3 << M{{"bansongsudu_in", 46.0}} << Q{}
                                     << "MSG_Actuator_banyunsudu";
    QTest::newRow("transfer: transferred mass") << 11 << 2 << 0
                                                << M{{"bansongwuzhiliang_in", 30.1}} << Q{}
                                                << "MSG_Actuator_bansongwuzhiangliang";
    QTest::newRow("12 pos H: moment") << 12 << 0 << 0 << M{{"m_in", 4.9}}
                                      << Q{"RUXQR32L16-100", "RUXQR25T12-200"} << none;
}

void TstJudgeChain11_12::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = fx.makeSearch();
    // A reference into the search, so the assignments below change the input that Search() will
    // read. The type is set after chainInput(), which puts in 11.
    TInputValue &in = search->InputValue;
    in = chainInput(use, mounting);
    in.TypeID = quint8(type);
    in.F_in = 40.0;
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        if (it.key() == QLatin1String("pianxinjuli_in"))
            in.pianxinjuli_in = it.value().toDouble();
        else if (it.key() == QLatin1String("bansongsudu_in"))
            in.bansongsudu_in = it.value().toDouble();
        else if (it.key() == QLatin1String("bansongwuzhiliang_in"))
            in.bansongwuzhiliang_in = it.value().toDouble();
        else
            setInputField(in, it.key(), it.value().toDouble());
    }

    ScopedMessageRecorder messages;
    const bool passed = search->Search();
    // Compared before the result flag, so that a failing row reports which judge stopped the
    // search. The model list is compared in order and only after a pass.
    QCOMPARE(search->LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), models);
}

// The moc output is included below because a class with Q_OBJECT that is defined in a .cpp file
// needs its meta-object code in the same translation unit.
KOVA_REGISTER_TEST(TstJudgeChain11_12);
#include "tst_JudgeChain11_12.moc"
