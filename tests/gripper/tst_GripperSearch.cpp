#include "GripperFixture.h"
#include "GripperSearch.h"
#include "TestRegistry.h"

#include "NumberFormat.h"
#include "TraceSink.h"

#include <QTest>

using gripper::GripperSearch;

namespace {

// Direct force in pushing use.
QVariantMap pushing(const QVariantMap &more = {})
{
    QVariantMap m = {{"FrictionGrip", false}, {"GripForce", 20.0}, {"Positioning", false}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

} // namespace


class TstGripperSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void queryText();
    void judgeCodes_data();
    void judgeCodes();
    void judgeOrderAndTrace();
    void rowTraces();
    void pushSpeedBands_data();
    void pushSpeedBands();
    void uncomputableRows();
    void seriesTextCannotInject_data();
    void seriesTextCannotInject();
    void externalLoads_data();
    void externalLoads();
    void zeroPitchAllowableLeavesTheRowOut();
    void pickSmallestModel();
    void pickWithoutRowKeepsModel();
    void narrowerConditionsAnswerAsTheDatabase_data();
    void narrowerConditionsAnswerAsTheDatabase();
    void gripTrace();
    void readFollowsTheTableLayout();
};

void TstGripperSearch::initTestCase()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstGripperSearch::queryText()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow();
    GripperSearch s = f.search();
    QVERIFY(s.OpenGurippa(QStringLiteral(" And SERIES_ID = 'TST'")));
    QVERIFY(!s.OpenGurippa(QStringLiteral(" And SERIES_ID = 'NONE'")));
    // A failed query counts as one without rows and leaves no stale rows behind.
    QVERIFY(!s.OpenGurippa(QStringLiteral(" And NO_SUCH_COLUMN = 1")));
    QVERIFY(s.QueryData.IsEmpty());
    QCOMPARE(f.queries.first(), QStringLiteral("Select * From Gurippa Where  SERIES_ID = 'TST'"));
}

void TstGripperSearch::judgeCodes_data()
{
    QTest::addColumn<QVariantMap>("row");        // second row; the first passes everything
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("secondRowKept");

    const QVariantMap none;
    // Friction 0.5 kg, Mu 0.1, TN 2: 98 N required. The default row has 80 N at 100 %.
    QTest::newRow("all pass, both rows") << none << QVariantMap{{"Mass", 0.2}} << 0 << true;
    QTest::newRow("stroke above every row") << none << QVariantMap{{"Stroke", 11.0}} << 1
                                            << false;
    // 0.3 kg: 23.52 N on TN 5, 84 N on TN 1.4 (above the 80 N curve, below HAND_MAX).
    QTest::newRow("low TN row fails FL")
        << QVariantMap{{"TN", 1.4}} << QVariantMap{{"Mass", 0.3}} << 0 << false;
    // 0.8 kg: 62.72 N, above HAND_MAX 50.
    QTest::newRow("HAND_MAX below the required force")
        << QVariantMap{{"HAND_MAX", 50.0}} << QVariantMap{{"Mass", 0.8}} << 0 << false;
    QTest::newRow("gripping point beyond OVH_ALL_40 on every row")
        << none << QVariantMap{{"Mass", 0.2}, {"GripPointL", 71.0}} << 1 << false;
    QTest::newRow("L + H beyond the allowable overhang")
        << none << QVariantMap{{"Mass", 0.8}, {"GripPointL", 25.0}, {"OverhangH", 20.0}} << 2
        << false;
    QTest::newRow("direct force below the 40 % force")
        << none << pushing({{"GripForce", 15.0}, {"PushSpeed", 10.0}}) << 3 << false;
    QTest::newRow("positioning stops before the speed judges")
        << none << QVariantMap{{"FrictionGrip", false}, {"GripForce", 30.0},
                               {"PushSpeed", 500.0}} << 0 << true;
    QTest::newRow("pushing speed outside every row") << none << pushing({{"GripForce", 30.0},
                                                                        {"PushSpeed", 60.0}})
                                                     << 4 << false;
    QTest::newRow("pushing force at speed enough")
        << none << pushing({{"GripForce", 30.0}, {"PushSpeed", 10.0}}) << 0 << true;
    QTest::newRow("one row fails FB") << QVariantMap{{"OA_SP_5to10", 0.5}}
                                      << pushing({{"GripForce", 30.0}, {"PushSpeed", 10.0}}) << 0
                                      << false;
}

void TstGripperSearch::judgeCodes()
{
    QFETCH(QVariantMap, row);
    QFETCH(QVariantMap, conditions);
    QFETCH(int, code);
    QFETCH(bool, secondRowKept);

    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"TN", 5.0}, {"HAND_MIN", 20.0}});
    const int second = f.addRow(row.isEmpty() ? QVariantMap{{"HAND_MIN", 20.0}} : [&] {
        QVariantMap m = row;
        if (!m.contains("HAND_MIN"))
            m.insert("HAND_MIN", 20.0);
        if (!m.contains("TN"))
            m.insert("TN", 5.0);
        return m;
    }());
    GripperSearch s = f.search();
    core::ScopedTraceRecorder trace;
    QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith(conditions)), code);
    ResultSet left;
    QVERIFY(f.dm().GetData(QStringLiteral("Select ID From Gurippa Where ")
                               + s.GurippaWhere.trimmed().mid(3),
                           {QStringLiteral("TST")}, left)
            || !secondRowKept);
    QCOMPARE(left.Locate(QStringLiteral("ID"), second), secondRowKept);
}

void TstGripperSearch::judgeOrderAndTrace()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"TN", 5.0}, {"HAND_MIN", 20.0}});
    GripperSearch s = f.search();
    {
        core::ScopedTraceRecorder trace;
        QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith(pushing({{"GripForce", 30.0},
                                                        {"PushSpeed", 10.0}}))),
                 0);
        QStringList headers;
        for (const QString &l : trace.lines)
            if (l.startsWith(QLatin1String("------")))
                headers << l;
        QCOMPARE(headers, QStringList({"------JudgeFL Start-------", "------JudgeFL End---------",
                                       "------JudgeLH Start-------", "------JudgeLH End-------",
                                       "------JudgeFA Start-------", "------JudgeFA End-------",
                                       "------JudgeSp Start-------", "------JudgeSp End-------",
                                       "------JudgeFB Start-------", "------JudgeFB End-------"}));
    }
    // FL fails: LH and the later judges never run.
    core::ScopedTraceRecorder trace;
    QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith({{"GripPointL", 80.0}})), 1);
    QCOMPARE(trace.lines.last(), QStringLiteral("------JudgeFL End---------"));
}

void TstGripperSearch::rowTraces()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "G1"}, {"TN", 5.0}, {"HAND_MIN", 20.0}});
    GripperSearch s = f.search();
    const TGurippaCondition c = GripperFixture::conditionsWith(pushing({{"GripForce", 30.0}, {"PushSpeed", 10.0}}));
    core::ScopedTraceRecorder trace;
    s.JudgeTraceOn = true;
    s.JudgeGurippa(c);
    QVERIFY(trace.lines.contains("Model_No=G1,HAND_CAL=30,HAND_JUD=80"));
    QVERIFY(trace.lines.contains("Model_No=G1,HAND_JUD_100=80,HAND_CAL=30,JUD_P=37.5,"
                                 "OVH_ALL=70,OVH_CAL=15"));
    QVERIFY(trace.lines.contains("Model_No=G1,HAND_JUD_40=20,HAND_CAL=30"));
    QVERIFY(trace.lines.contains("Model_No=G1,OA_SP_MIN_ALL=5,OA_SP_MAX_ALL=50,OA_SP=10"));
    QVERIFY(trace.lines.contains("Model_No=G1,HAND_MAX=100,HAND_JUD_100=80,HAND_CAL=30,OA_SP=10,"
                                 "OA_SP_5to10=0.1,OA_SP_11to20=0.1,OA_SP_21to30=0.1,"
                                 "OA_SP_31to40=0.1,OA_SP_41to50=0.1"));
    // Without the switch FL and FA write no row lines; LH, Sp and FB always do.
    trace.lines.clear();
    s.JudgeTraceOn = false;
    s.JudgeGurippa(c);
    QCOMPARE(trace.lines.size(), 10 + 3);
}

void TstGripperSearch::pushSpeedBands_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("band"); // the band whose factor fails the row

    QTest::newRow("5 first band") << 5.0 << "OA_SP_5to10";
    QTest::newRow("10 lower band wins") << 10.0 << "OA_SP_5to10";
    QTest::newRow("10.5") << 10.5 << "OA_SP_11to20";
    QTest::newRow("20 lower band") << 20.0 << "OA_SP_11to20";
    QTest::newRow("30 lower band") << 30.0 << "OA_SP_21to30";
    QTest::newRow("35") << 35.0 << "OA_SP_31to40";
    QTest::newRow("40 lower band") << 40.0 << "OA_SP_31to40";
    QTest::newRow("50") << 50.0 << "OA_SP_41to50";
}

void TstGripperSearch::pushSpeedBands()
{
    QFETCH(double, speed);
    QFETCH(QString, band);

    // Each band's factor fails the row (80 N x 0.5 > 30 N) on its own row only.
    GripperFixture f;
    QVERIFY(f.ok());
    const QStringList bands = {"OA_SP_5to10", "OA_SP_11to20", "OA_SP_21to30", "OA_SP_31to40",
                               "OA_SP_41to50"};
    QHash<QString, int> ids;
    for (const QString &b : bands)
        ids[b] = f.addRow({{b, 0.5}, {"TN", 5.0}, {"HAND_MIN", 20.0}});
    GripperSearch s = f.search();
    core::ScopedTraceRecorder trace;
    s.GurippaWhere = QStringLiteral(" And SERIES_ID = 'TST'");
    QVERIFY(s.JudgeFB(GripperFixture::conditionsWith(pushing({{"GripForce", 30.0}, {"PushSpeed", speed}})), true));
    QCOMPARE(s.GurippaWhere, QStringLiteral(" And SERIES_ID = 'TST' And ID <> %1").arg(ids[band]));
}

void TstGripperSearch::uncomputableRows()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"TN", 5.0}});
    const int zero = f.addRow({{"TN", 0.0}});
    GripperSearch s = f.search();
    core::ScopedTraceRecorder trace;
    // A row with TN 0 has no required force: only that row goes.
    QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith({{"Mass", 0.2}})), 0);
    QVERIFY(s.GurippaWhere.endsWith(QStringLiteral(" And ID <> %1").arg(zero)));
    // Mu 0 (an edited file): no row can be computed, code 1.
    QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith({{"Mu", 0.0}})), 1);
}

void TstGripperSearch::seriesTextCannotInject_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("quotes") << QStringLiteral("X' Or '1'='1");
    // Issue 29: a lone surrogate ate a doubled quote on its way to SQLite.
    QTest::newRow("lone surrogate before a quote")
        << QString(QChar(0xD800)) + QStringLiteral("' Or 1=1 --");
    QTest::newRow("NUL") << QStringLiteral("TST") + QChar(0) + QStringLiteral("' Or 1=1 --");
}

// The series is bound: however it is made, it finds no row and changes nothing.
void TstGripperSearch::seriesTextCannotInject()
{
    QFETCH(QString, series);
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"TN", 5.0}});
    GripperSearch s = f.search();
    core::ScopedTraceRecorder trace;
    QCOMPARE(s.JudgeGurippa(GripperFixture::conditionsWith({{"Series", series}, {"Mass", 0.2}})),
             1);
    QVERIFY(f.queries.first().contains(QStringLiteral("SERIES_ID = ?")));
    for (const QString &query : std::as_const(f.queries))
        QVERIFY2(!query.contains(QStringLiteral("1=1")), qPrintable(query));
    ResultSet rows;
    QVERIFY(f.dm().GetData(QStringLiteral("Select ID From Gurippa"), rows));
    QCOMPARE(rows.RecordCount(), 1);
}

void TstGripperSearch::externalLoads_data()
{
    QTest::addColumn<bool>("friction");
    QTest::addColumn<QVariantMap>("loads");
    QTest::addColumn<int>("result");

    // Row A takes Fv 100 and pitch 1 N·m; row B Fv 10 and pitch 10 N·m.
    QTest::newRow("no loads") << true << QVariantMap{} << 0;
    QTest::newRow("Fv alone") << true << QVariantMap{{"Fv", 90.0}} << 0;
    QTest::newRow("Fv and yaw too large") << true
                                          << QVariantMap{{"Fv", 200.0}, {"YawF", 1000.0},
                                                         {"YawH", 100.0}}
                                          << 1 + 4;
    QTest::newRow("every load too large")
        << false
        << QVariantMap{{"Fv", 200.0}, {"PitchF", 1000.0}, {"PitchL", 100.0}, {"YawF", 1000.0},
                       {"YawH", 100.0}, {"RollF", 1000.0}, {"RollL", 100.0}}
        << 15;
    QTest::newRow("Fv and pitch pass alone, not together, direct force")
        << false << QVariantMap{{"Fv", 90.0}, {"PitchF", 50.0}, {"PitchL", 100.0}} << 16;
    QTest::newRow("Fv and pitch pass alone, not together, friction")
        << true << QVariantMap{{"Fv", 90.0}, {"PitchF", 50.0}, {"PitchL", 100.0}} << 16;
    QTest::newRow("direct force below every 40 % force") << false << QVariantMap{{"Fv", 5.0}}
                                                         << 16;
}

void TstGripperSearch::externalLoads()
{
    QFETCH(bool, friction);
    QFETCH(QVariantMap, loads);
    QFETCH(int, result);

    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"FV_ALL", 100.0}, {"MP_ALL", 1.0}, {"HAND_MIN", 25.0}});
    f.addRow({{"FV_ALL", 10.0}, {"MP_ALL", 10.0}, {"HAND_MIN", 25.0}});
    GripperSearch s = f.search();
    s.GurippaWhere = QStringLiteral(" And SERIES_ID = 'TST'");
    QVariantMap c = loads;
    c.insert("FrictionGrip", friction);
    // "direct force below" uses 20 N against F40 capped at 25 N.
    c.insert("GripForce", result == 16 && loads.size() == 1 ? 20.0 : 30.0);
    QCOMPARE(s.JudgeExterForce(GripperFixture::conditionsWith(c)), result);
    QCOMPARE(s.GurippaBaseWhere, QStringLiteral(" And SERIES_ID = 'TST'"));
    QCOMPARE(s.ExterForceWhere.count(QStringLiteral(" And ")), 4);
}

// A row without a pitch allowable (0) is left out by a pitch load. The shipped catalogue had
// such a row only for this case; the case lives here now.
void TstGripperSearch::zeroPitchAllowableLeavesTheRowOut()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "NOPITCH"}, {"MP_ALL", 0.0}, {"HAND_MIN", 25.0}});
    f.addRow({{"Model_No", "PITCH"}, {"MP_ALL", 1.0}, {"HAND_MIN", 25.0}});
    GripperSearch s = f.search();
    s.GurippaWhere = QStringLiteral(" And SERIES_ID = 'TST'");
    const TGurippaCondition c = GripperFixture::conditionsWith(
        {{"FrictionGrip", true}, {"PitchF", 10.0}, {"PitchL", 10.0}});
    QCOMPARE(s.JudgeExterForce(c), 0);
    QString picked;
    QVERIFY(s.SelectGurippaModel(picked));
    QCOMPARE(picked, QStringLiteral("PITCH"));
}

void TstGripperSearch::pickSmallestModel()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "BIG"}, {"SIZE_CM", 30.0}, {"HAND_MIN", 1.0}});
    f.addRow({{"Model_No", "SMALL-HI"}, {"SIZE_CM", 20.0}, {"HAND_MIN", 40.0}});
    // Two strokes of one size: same size and HAND_MIN, the lower ID wins.
    f.addRow({{"Model_No", "SMALL-LO-10"}, {"SIZE_CM", 20.0}, {"HAND_MIN", 0.1 + 0.2},
              {"STR_ALL", 10.0}});
    f.addRow({{"Model_No", "SMALL-LO-20"}, {"SIZE_CM", 20.0}, {"HAND_MIN", 0.1 + 0.2},
              {"STR_ALL", 20.0}});
    GripperSearch s = f.search();
    s.GurippaWhere = QStringLiteral(" And SERIES_ID = 'TST'");
    QString model = QStringLiteral("OLD");
    QVERIFY(s.SelectGurippaModel(model));
    // HAND_MIN 0.30000000000000004 must round-trip through the SQL text to be found again.
    QCOMPARE(model, QStringLiteral("SMALL-LO-10"));
    // Only the shown model is left, so a walk cannot end on another row.
    QCOMPARE(GripperFixture::modelsOf(s.QueryData), QStringList{"SMALL-LO-10"});
    QCOMPARE(s.QueryData.AsString("Model_No"), model);
    // The pick's last condition orders by ID; the picked row is then read whole: the series
    // read held only the judged columns, the page reads the texts too.
    QVERIFY(f.queries.at(f.queries.size() - 2).endsWith(QLatin1String(" ORDER BY ID")));
    QCOMPARE(f.queries.last(), QStringLiteral("Select * From Gurippa Where ID = ?"));
    ResultSet whole;
    QVERIFY(f.dm().GetData(QStringLiteral("Select * From Gurippa Where Model_No = 'SMALL-LO-10'"),
                           whole));
    QCOMPARE(s.QueryData.columns(), whole.columns());
    QCOMPARE(s.QueryData.rows(), whole.rows());

    // With load clauses the pick starts from the base and the loads.
    s.GurippaBaseWhere = s.GurippaWhere;
    s.ExterForceWhere = QStringLiteral(" And STR_ALL >= 20");
    QVERIFY(s.SelectGurippaModel(model));
    QCOMPARE(model, QStringLiteral("SMALL-LO-20"));
}

void TstGripperSearch::pickWithoutRowKeepsModel()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow();
    GripperSearch s = f.search();
    s.GurippaWhere = QStringLiteral(" And SERIES_ID = 'NONE'");
    QString model = QStringLiteral("OLD");
    QVERIFY(!s.SelectGurippaModel(model));
    QCOMPARE(model, QStringLiteral("OLD"));
}

// A search reads its series once and answers the narrower conditions after it from those
// rows: each must give the rows, in the order, the database gives for the same text.
void TstGripperSearch::narrowerConditionsAnswerAsTheDatabase_data()
{
    QTest::addColumn<QString>("tail");
    QTest::newRow("load at least") << " And FV_ALL >= 50";
    QTest::newRow("value of a row without one") << " And HAND_MIN >= 0";
    QTest::newRow("exclusions") << " And ID <> 2 And ID <> 4";
    QTest::newRow("equal value, by ID") << " And SIZE_CM = 20 ORDER BY ID";
    QTest::newRow("negative and fraction") << " And HAND_MIN >= -0.5 And HAND_MIN = 0.25";
    QTest::newRow("number continues") << "0";
    QTest::newRow("other clause") << " Or SIZE_CM = 30";
    QTest::newRow("unknown column") << " And NOPE >= 1";
}

void TstGripperSearch::narrowerConditionsAnswerAsTheDatabase()
{
    QFETCH(QString, tail);
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "A"}, {"SIZE_CM", 30.0}, {"FV_ALL", 100.0}, {"HAND_MIN", 0.25}});
    f.addRow({{"Model_No", "B"}, {"SIZE_CM", 20.0}, {"FV_ALL", 50.0}, {"HAND_MIN", QVariant()}});
    f.addRow({{"Model_No", "C"}, {"SIZE_CM", 20.0}, {"FV_ALL", 10.0}, {"HAND_MIN", 0.25}});
    f.addRow({{"Model_No", "D"}, {"SIZE_CM", 10.0}, {"FV_ALL", 60.0}, {"STR_ALL", 1.0}});
    QCOMPARE(f.addRow({{"Model_No", "E"}}), 5);
    GripperSearch s = f.search();
    const QString base = QStringLiteral(" And SERIES_ID = 'TST' And STR_ALL >=2");
    QVERIFY(s.OpenGurippa(base));
    const bool opened = s.OpenGurippa(base + tail);
    ResultSet direct;
    const bool read = f.dm().GetData(f.queries.last(), direct);
    QCOMPARE(f.queries.last(), QStringLiteral("Select * From Gurippa Where  SERIES_ID = 'TST' "
                                              "And STR_ALL >=2") + tail);
    if (!read) {
        QVERIFY(!opened);
        return;
    }
    QCOMPARE(GripperFixture::modelsOf(s.QueryData), GripperFixture::modelsOf(direct));
    QCOMPARE(opened, !direct.IsEmpty());
    // The read holds the columns the judges read, each cell as the database gives it; it
    // leaves out only texts.
    QVERIFY(s.QueryData.hasField(QStringLiteral("Model_No")));
    for (const QString &column : direct.columns()) {
        const bool held = s.QueryData.hasField(column);
        for (direct.First(), s.QueryData.First(); !direct.Eof(); direct.Next(), s.QueryData.Next()) {
            const QVariant cell = direct.FieldByName(column);
            if (held)
                QCOMPARE(s.QueryData.FieldByName(column), cell);
            else
                QVERIFY2(cell.isNull() || cell.typeId() == QMetaType::QString, qPrintable(column));
        }
    }
}

void TstGripperSearch::gripTrace()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"TN", 5.0}});
    GripperSearch s = f.search();
    QVERIFY(s.OpenGurippa(QStringLiteral(" And SERIES_ID = 'TST'")));
    const QStringList lines = s.ShowGripTrace(GripperFixture::conditionsWith({{"Mass", 0.2}}));
    // 0.2 kg * 9.8 * 4 / (5 * 0.1) = 15.68 N of 80 N.
    QCOMPARE(lines, QStringList({"HAND_JUD_100 = 80", "HAND_JUD_70 = 56", "HAND_JUD_40 = 32",
                                 "HAND_JUD = 80", "JUD_P = 19.6"}));
    // The switch stays on: while the trace is read, every later allowable adds three lines.
    QVERIFY(s.Hand.HandTraceOn);
    {
        core::ScopedTraceRecorder trace;
        s.JudgeFL(GripperFixture::conditionsWith({{"Mass", 0.2}}), false);
    }
    QCOMPARE(s.Hand.HandTraceLines.size(), 8);
    // With nobody reading it, a judge's walk builds no line at all.
    s.JudgeTraceOn = true;
    s.JudgeFL(GripperFixture::conditionsWith({{"Mass", 0.2}}), false);
    QCOMPARE(s.Hand.HandTraceLines.size(), 8);
}

// The series read names the judged columns it found in the table; a table that has lost one
// since (another catalogue) is read whole, and the judgement stays the database's.
void TstGripperSearch::readFollowsTheTableLayout()
{
    GripperFixture f;
    QVERIFY(f.ok());
    f.addRow({{"Model_No", "G1"}});
    GripperSearch s = f.search();
    const TGurippaCondition c = GripperFixture::conditionsWith({{"Mass", 0.2}});
    QCOMPARE(s.JudgeGurippa(c), 0);
    QVERIFY(!s.QueryData.hasField(QStringLiteral("Hand_Show")));
    QVERIFY(f.dm().Execute(QStringLiteral("ALTER TABLE Gurippa DROP COLUMN st_yoyuu")));
    QCOMPARE(s.JudgeGurippa(c), 0);
    QCOMPARE(GripperFixture::modelsOf(s.QueryData), QStringList{"G1"});
    // The layout is asked again: the next search reads the judged columns alone.
    QCOMPARE(s.JudgeGurippa(c), 0);
    QVERIFY(!s.QueryData.hasField(QStringLiteral("Hand_Show")));
    QVERIFY(!s.QueryData.hasField(QStringLiteral("st_yoyuu")));
}

KOVA_REGISTER_TEST(TstGripperSearch);
#include "tst_GripperSearch.moc"
