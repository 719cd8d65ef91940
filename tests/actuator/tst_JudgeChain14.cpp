/*
 * Checks the type 14 actuator judges one at a time, then their order in the chain, then whole
 * catalogue searches. The single-judge and order tests build a fresh fixture for each data row,
 * add the w_Table column and one product row, and derive the inputs from a permissive set. The
 * judges for push force, mass and moment run twice: over a search, where a product beyond its
 * limit is rejected with a message, and on a compute model, where the judge returns true
 * regardless and leaves the limits in the Allow fields. Trace lines are part of the checked
 * result, so changing a judge's trace text or its order breaks these tests.
 */
#include "ActuatorFixture.h"
#include "JudgeChain14.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

using actuator::ActuatorSearch;

namespace {

const QString Rukn = QStringLiteral("RUKN");

// Has to run before addTableRow, whose row names w_Table and could not be inserted into a table
// lacking that column. The tests join it to fx.ok() in one QVERIFY so that a failed ALTER TABLE
// stops the row at once.
bool addTableColumn(ActuatorFixture &fx)
{
    return fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN w_Table REAL"));
}

// Entries in values replace the defaults of the same name, because QVariantMap::insert overwrites.
// A test therefore states just the cells it depends on, and the returned id selects the row for
// searchOver and computeOn.
int addTableRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // Static, so the number keeps rising across fixtures and data rows: the first model is
    // RUKN6L4-1, the next RUKN6L4-2. The prefix stays RUKN6L4 even when Size_DB is overridden.
    static int serial = 0;
    QVariantMap row{{"TypeID", 14},
                    {"Model_No", QStringLiteral("RUKN6L4-%1").arg(++serial)},
                    {"Size_DB", "6"},
                    {"Feed_screw_lead", 4.0},
                    {"F_Max_1", 50.0},
                    {"F_Max_2", 40.0},
                    {"F_Max_3", 30.0},
                    {"F_Min_1", 10.0},
                    {"w_Table", 0.2},
                    {"m_Max_horizontal", 2.0},
                    {"m_Max_vertical", 0.8}};
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Starts from permissiveInput so that a test's own values decide the outcome. Across the data rows
// use is 0 for positioning, 1 for pushing and 2 for transfer; mounting is 0 for horizontal, 2 for
// wall, 3 for vertical up and 4 for vertical down.
TInputValue inputFor(int use, int mounting, const QVariantMap &inputs = {})
{
    TInputValue in = permissiveInput();
    in.TypeID = 14;
    in.Use_in = use;
    in.Ms_in = quint8(mounting);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    return in;
}

// Turns trace lines into short judge codes that can be compared as a list. The header label alone
// is not enough for the mass and speed judges, so the line after it, which names the column used,
// settles the code.
QStringList judgeSequence(const QStringList &lines)
{
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("Lblm") || label == QLatin1String("Lblm_jig")) {
            // The suffix keeps the two masses apart: 1 for Lblm, 2 for Lblm_jig. A jig mass judged
            // on the vertical column thus becomes MV2.
            const QString kind = label.endsWith(QLatin1String("jig")) ? "2" : "1";
            // Tested first because the 5000 column shares the mass labels. The match is case
            // sensitive: this name starts with a capital M, the ordinary columns with a small one.
            // The code carries no suffix, so M5000 reads the same for both masses.
            if (next.contains(QLatin1String("M_Max_horizontal_5000")))
                return QStringLiteral("M5000");
            return (next.contains(QLatin1String("m_Max_Vertical")) ? QStringLiteral("MV")
                                                                    : QStringLiteral("MH"))
                   + kind;
        }
        static const QHash<QString, QString> names{
            {"LblTemperature", "TEMP"}, {"LblName9", "PUSH"}, {"Lbla1", "ACC"},
            {"Lbla2", "DEC"},           {"Lz,Ly,Lx", "OVH"},  {"Lx_in>=L", "LX"},
            {"Lz_Max,Ly_Max,Lx_Max", "MOM"}};
        if (label == QLatin1String("LblV"))
            return next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                   : QStringLiteral("SPH");
        // A label not in the table yields an empty string, since QHash::value returns a
        // default-constructed value for a missing key.
        return names.value(label);
    });
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs each test with the slot of the
// same name plus _data, running the test once per row. Renaming one of a pair without the other
// leaves the test without its data. Q_OBJECT in a .cpp file is also why the .moc file is included
// at the end.
class TstJudgeChain14 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pushForce_data();
    void pushForce();
    void massJudge_data();
    void massJudge();
    void overhangCharts_data();
    void overhangCharts();
    void loadFactor_data();
    void loadFactor();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
};

// The maximum depends on the duty ratio: for size 6 the rows expect F_Max_1 at 50 %, F_Max_2 at 70
// % and -1, meaning no maximum, beyond 100 %. Both ends of the range are inclusive: 50 N against
// 50 and 10 N against the minimum of 10 are kept.
void TstJudgeChain14::pushForce_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("needed");
    QTest::addColumn<bool>("kept");

    // F_Max 50/40/30, F_Min_1 10, table 0.2 N, jig 1 kg.
    QTest::newRow("6 at 50 %, at the maximum") << "6" << 0 << 50.0 << 50.0 << 50.0 << 50.0 << true;
    // At 70 % the limit is F_Max_2 = 40, so 40.5 N fails here although it would pass at 50 %.
    QTest::newRow("6 at 70 %, above") << "6" << 2 << 70.0 << 40.5 << 40.0 << 40.5 << false;
    QTest::newRow("10L follows size 6 at 100 %") << "10L" << 4 << 100.0 << 30.0 << 30.0 << 30.0
                                                 << true;
    // Size 10 already gets 40 N at 30 %, where the size 6 rows still get 50 N at 50 %; the two
    // sizes do not share a duty rule.
    QTest::newRow("10 at 30 %") << "10" << 0 << 30.0 << 40.0 << 40.0 << 40.0 << true;
    QTest::newRow("at the minimum") << "6" << 0 << 50.0 << 10.0 << 50.0 << 10.0 << true;
    QTest::newRow("below the minimum") << "6" << 0 << 50.0 << 9.9 << 50.0 << 9.9 << false;
    // Pushing upwards also carries the weights: 40 N + 1 kg * 9.8 + 0.2 N = 50 N, exactly the
    // maximum. The next row adds 0.1 N and fails at 50.1.
    QTest::newRow("vertical up lifts jig and table") << "6" << 3 << 50.0 << 40.0 << 50.0 << 50.0
                                                     << true;
    QTest::newRow("vertical up above") << "6" << 3 << 50.0 << 40.1 << 50.0 << 50.1 << false;
    QTest::newRow("vertical down pushes alone") << "6" << 4 << 50.0 << 50.0 << 50.0 << 50.0
                                                << true;
    // 10 N would satisfy the minimum, so the rejection comes from the missing maximum.
    QTest::newRow("no maximum beyond 100 %") << "6" << 0 << 101.0 << 10.0 << -1.0 << 10.0
                                             << false;
}

void TstJudgeChain14::pushForce()
{
    QFETCH(QString, size);
    QFETCH(int, mounting);
    QFETCH(double, duty);
    QFETCH(double, force);
    QFETCH(double, max);
    QFETCH(double, needed);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addTableColumn(fx));
    const int id = addTableRow(fx, {{"Size_DB", size}});
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(1, mounting, {{"Time_Ratio_in", duty}, {"F_in", force}});
    QCOMPARE(actuator::GetPushForceMax14(search->QueryData, search->InputValue), max);
    // Compared with a tolerance because a sum such as 40 + 9.8 + 0.2 need not come out as exactly
    // 50 in binary floating point.
    QVERIFY(qAbs(actuator::GetPushForceNeeded14(search->QueryData, search->InputValue) - needed)
            < 1e-9);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgePushForce14(*search), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE11"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblF"));
    }
    QVERIFY2(trace.lines.value(1).contains(QStringLiteral(",min=10,max=")),
             qPrintable(trace.lines.value(1)));

    auto model = fx.computeOn(id);
    model->InputValue = search->InputValue;
    // True even for rows the search rejected, such as 9.9 N below the minimum: the compute pass
    // reports limits and does not filter.
    QVERIFY(actuator::JudgePushForce14(*model));
    QCOMPARE(model->AllowThrustMax, max);
    QCOMPARE(model->AllowThrustMin, 10.0);
    QVERIFY(qAbs(model->RequiredThrust - needed) < 1e-9);
}

// A column value of 0 or more is the limit itself, -1 sends the judge to the speed chart, and an
// empty cell means no limit was given. With neither a column limit nor a chart the allowable mass
// becomes -1, so even 0 kg is rejected.
void TstJudgeChain14::massJudge_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("column"); // of the mounting; null: empty cell
    QTest::addColumn<bool>("chart");      // the "RUKN" mass chart 3 - V/500 exists
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("item"); // row line item of the compute pass

    QTest::newRow("horizontal column, at the limit") << 0 << 1 << QVariant(2.0) << true << 2.0
                                                     << true << ",m_Max_horizontal=2";
    // An excess of 1e-13 kg is still kept while 0.001 kg in the next row is not, so the comparison
    // must allow for rounding noise.
    QTest::newRow("horizontal column, tolerance")
        << 0 << 1 << QVariant(2.0) << true << 2.0 + 1e-13 << true << ",m_Max_horizontal=2";
    QTest::newRow("horizontal column, above") << 2 << 1 << QVariant(2.0) << true << 2.001 << false
                                              << ",m_Max_horizontal=2";
    // The chart 3 - V/500 gives 2.8 kg at 100 mm/s, which replaces the -1 of the column.
    QTest::newRow("-1 reads the chart") << 0 << 2 << QVariant(-1.0) << true << 2.8 << true
                                        << ",m_Max_horizontal=2.8";
    QTest::newRow("-1 above the chart") << 0 << 2 << QVariant(-1.0) << true << 2.81 << false
                                        << ",m_Max_horizontal=2.8";
    QTest::newRow("-1 without chart") << 3 << 1 << QVariant(-1.0) << false << 0.0 << false
                                      << ",m_Max_Vertical= -";
    // The chart exists here and is still not used: an empty cell must not be treated like -1.
    QTest::newRow("empty cell is no limit") << 3 << 2 << QVariant() << true << 0.0 << false
                                            << ",m_Max_Vertical= -";
    QTest::newRow("vertical column") << 3 << 2 << QVariant(0.8) << true << 0.8 << true
                                     << ",m_Max_Vertical=0.8";
}

void TstJudgeChain14::massJudge()
{
    QFETCH(int, mounting);
    QFETCH(int, kind);
    QFETCH(QVariant, column);
    QFETCH(bool, chart);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(QString, item);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addTableColumn(fx));
    const QString name = mounting == 3 ? QStringLiteral("m_Max_vertical")
                                       : QStringLiteral("m_Max_horizontal");
    // Size 10L with lead 5 is paired with the chart pictures set below. A null column is stored as
    // an empty cell, which overrides the default mass of addTableRow.
    const int id = addTableRow(fx, {{name, column}, {"Size_DB", "10L"}, {"Feed_screw_lead", 5.0}});
    if (chart) {
        // Picture 32 serves the vertical mounting and picture 30 the horizontal one. Rows without
        // a chart skip this, leaving the -1 column with nothing to read.
        fx.setCurve(Rukn, mounting == 3 ? 32 : 30, 1, [](double v) { return 3.0 - v / 500.0; });
    }
    auto search = fx.searchOver({id});
    // Kind 1, the work mass, goes with use 0 (positioning), and kind 2, the jig mass, with use 1
    // (pushing).
    search->InputValue = inputFor(kind - 1, mounting);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMass14(*search, quint8(mounting), quint8(kind), mass), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, kind == 2 ? QStringLiteral("MSG_Actuator_Zhijuzhiliang")
                                                    : QStringLiteral("MSGJUDGE5"));
        QCOMPARE(search->LastMessage.titleLabel,
                 kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm"));
    }
    const QString header = kind == 2 ? QStringLiteral("Lblm_jig") : QStringLiteral("Lblm");
    QCOMPARE(trace.lines.value(0), QString(34, '-') + header + QString(39, '-'));

    auto model = fx.computeOn(id);
    model->InputValue = search->InputValue;
    // Drops the search pass's lines so that index 1 below means the compute pass's item line.
    trace.lines.clear();
    QVERIFY(actuator::JudgeMass14(*model, quint8(mounting), quint8(kind), mass));
    QVERIFY2(trace.lines.value(1).endsWith(item), qPrintable(trace.lines.value(1)));
    // Derives the expected number from the trace text: ",m_Max_horizontal=2.8" gives 2.8, while a
    // trailing " -" stands for no limit and gives -1.
    const double allowable = item.endsWith(QLatin1String(" -")) ? -1.0
                                                                 : item.section('=', 1).toDouble();
    // Both Allow fields get the same limit whichever mass was judged, and the minimum is 0.
    QCOMPARE(model->AllowMassMax, allowable);
    QCOMPARE(model->AllowJigMassMax, allowable);
    QCOMPARE(model->AllowMassMin, 0.0);
}

// Stroke selects the chart set: size 6 uses band A at 25 and band B at 25.5, and beyond 50 no
// chart is read. In the limits, -1 means none was found, whereas 0 for Lx in the vertical rows
// means that direction is not judged.
void TstJudgeChain14::overhangCharts_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<QList<int>>("pictures"); // in the order read: Lx, Ly, Lz
    QTest::addColumn<QList<double>>("limits"); // Lz, Ly, Lx of a chart value of 250

    using P = QList<int>;
    using D = QList<double>;
    // The two lists run in opposite order: chart 1 is for Lx, 3 for Ly, 2 for Lz, while the limits
    // start with Lz. 250 stays below the cap of 300 for Lz, and Ly and Lx are cut to 200.
    QTest::newRow("6 H band A: Lz capped at 300") << "6" << 0 << 25.0 << P{1, 3, 2}
                                                  << D{250, 200, 200};
    QTest::newRow("6 H band B: Lz capped at 200") << "6" << 0 << 25.5 << P{8, 10, 9}
                                                  << D{200, 200, 200};
    QTest::newRow("10 H band A") << "10" << 0 << 10.0 << P{15, 17, 16} << D{250, 200, 200};
    QTest::newRow("10L W band B: Lz on the horizontal Ly chart")
        << "10L" << 2 << 50.0 << P{25, 28, 24} << D{200, 200, 200};
    // Lz is read from chart 3, the one the horizontal band A row uses for Ly.
    QTest::newRow("6 W band A") << "6" << 2 << 5.0 << P{4, 7, 3} << D{200, 200, 200};
    QTest::newRow("6 V band A: no Lx") << "6" << 3 << 20.0 << P{6, 5} << D{200, 200, 0};
    QTest::newRow("10 V band B") << "10" << 4 << 40.0 << P{27, 26} << D{200, 200, 0};
    QTest::newRow("stroke beyond 50") << "6" << 0 << 50.5 << P{} << D{-1, -1, -1};
    QTest::newRow("size 16") << "16" << 0 << 20.0 << P{} << D{-1, -1, -1};
}

void TstJudgeChain14::overhangCharts()
{
    QFETCH(QString, size);
    QFETCH(int, mounting);
    QFETCH(double, stroke);
    QFETCH(QList<int>, pictures);
    QFETCH(QList<double>, limits);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addTableColumn(fx));
    const int id = addTableRow(fx, {{"Size_DB", size}});
    // The same 250 on all 28 pictures makes a limit reveal its cap, while the recorded requests
    // show which pictures were read.
    for (int picture = 1; picture <= 28; ++picture)
        fx.setCurve(Rukn, picture, 1, [](double) { return 250.0; });
    auto model = fx.computeOn(id);
    // The jig mass 0.7 is a distinctive value, so the check on key.X can tell that it was the one
    // used for the lookup.
    model->InputValue = inputFor(1, mounting, {{"Stroke_in", stroke}, {"m_jig_in", 0.7}});
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMoment14(*model));
    QList<int> read;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Rukn);
        QCOMPARE(key.CurveNumber, 1.0);
        QCOMPARE(key.X, 0.7); // pushing reads the charts at the jig mass
        read << key.PictureNumber;
    }
    QCOMPARE(read, pictures);
    QCOMPARE(model->AllowLzMax, limits[0]);
    QCOMPARE(model->AllowLyMax, limits[1]);
    QCOMPARE(model->AllowLxMax, limits[2]);
}

// The judge adds each overhang divided by its limit and keeps a sum of up to 1. With limits of
// 100, 50 + 30 + 20 gives exactly 1 and 20.5 for Lx gives 1.005.
void TstJudgeChain14::loadFactor_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("line"); // the filter line's items

    using D = QList<double>;
    // Every chart reads 100 mm.
    QTest::newRow("horizontal exactly 1") << 0 << D{50, 30, 20} << true
                                          << ",Lz_Max=100,Ly_Max=100,Lx_Max=100";
    QTest::newRow("horizontal above 1") << 0 << D{50, 30, 20.5} << false
                                        << ",Lz_Max=100,Ly_Max=100,Lx_Max=100";
    // 0.6 + 0.4 + 0 = 1 is kept. On the wall the same inputs give 0.6 + 0.4 + 0.05 = 1.05 and
    // fail.
    QTest::newRow("horizontal: Lx -5 counts as 0") << 0 << D{60, 40, -5} << true
                                                   << ",Lz_Max=100,Ly_Max=100,Lx_Max=100";
    QTest::newRow("wall: Lx -5 counts as 5") << 2 << D{60, 40, -5} << false
                                             << ",Lz_Max=100,Ly_Max=100,Lx_Max=100";
    // The sign of Lz is dropped, giving 0.6 + 0.4 = 1, and an Lx of 500 has no influence.
    QTest::newRow("vertical leaves Lx out") << 3 << D{-60, 40, 500} << true
                                            << ",Lz_Max=100,Ly_Max=100";
}

void TstJudgeChain14::loadFactor()
{
    QFETCH(int, mounting);
    QFETCH(QList<double>, overhangs);
    QFETCH(bool, kept);
    QFETCH(QString, line);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addTableColumn(fx));
    const int id = addTableRow(fx);
    for (int picture = 1; picture <= 28; ++picture)
        fx.setCurve(Rukn, picture, 1, [](double) { return 100.0; });
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(0, mounting, {{"Lz_in", overhangs[0]}, {"Ly_in", overhangs[1]},
                                                {"Lx_in", overhangs[2]}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMoment14(*search), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE17"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    // The judge works on a copy: the entered Lx stays.
    QCOMPARE(search->InputValue.Lx_in, overhangs[2]);
    // Cuts the first two comma-separated fields and puts the leading comma back, leaving the
    // limits for comparison.
    QCOMPARE(trace.lines.value(1).section(',', 2).prepend(','), line);

    auto model = fx.computeOn(id);
    model->InputValue = search->InputValue;
    trace.lines.clear();
    QVERIFY(actuator::JudgeMoment14(*model));
    // For the vertical mounting the compute pass still lists Lx_Max, as 0, where the search line
    // leaves it out.
    QCOMPARE(trace.lines.value(1).section(',', 2).prepend(','),
             mounting == 3 ? QStringLiteral(",Lz_Max=100,Ly_Max=100,Lx_Max=0")
                           : QStringLiteral(",Lz_Max=100,Ly_Max=100,Lx_Max=100"));
}

// Pushing inserts PUSH after TEMP and judges the jig mass instead of the work mass. The 5000
// column belongs to horizontal and wall mountings, and the LX check to horizontal alone.
void TstJudgeChain14::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QStringList>("judges");

    using L = QStringList;
    QTest::newRow("positioning horizontal")
        << 0 << 0 << L{"TEMP", "ACC", "DEC", "SPH", "MH1", "M5000", "OVH", "LX", "MOM"};
    QTest::newRow("positioning wall")
        << 0 << 2 << L{"TEMP", "ACC", "DEC", "SPH", "MH1", "M5000", "OVH", "MOM"};
    QTest::newRow("positioning vertical down")
        << 0 << 4 << L{"TEMP", "ACC", "DEC", "SPV", "MV1", "OVH", "MOM"};
    QTest::newRow("pushing horizontal")
        << 1 << 0 << L{"TEMP", "PUSH", "ACC", "DEC", "SPH", "MH2", "M5000", "OVH", "LX", "MOM"};
    QTest::newRow("pushing wall")
        << 1 << 2 << L{"TEMP", "PUSH", "ACC", "DEC", "SPH", "MH2", "M5000", "OVH", "MOM"};
    QTest::newRow("pushing vertical up")
        << 1 << 3 << L{"TEMP", "PUSH", "ACC", "DEC", "SPV", "MV2", "OVH", "MOM"};
    QTest::newRow("transfer runs no judge") << 2 << 0 << L{};
}

void TstJudgeChain14::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QStringList, judges);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addTableColumn(fx));
    const int id = addTableRow(fx);
    for (int picture = 1; picture <= 28; ++picture)
        fx.setCurve(Rukn, picture, 1, [](double) { return 100.0; });
    auto search = fx.searchOver({id});
    // 0.5 kg lies below the row's limits of 2 kg horizontal and 0.8 kg vertical, so neither mass
    // judge rejects the product.
    search->InputValue = inputFor(use, mounting, {{"m_jig_in", 0.5}, {"m_in", 0.5}});
    // Preset to a non-empty value so that the final comparison proves the chain clears it, which
    // it also does for transfer, where no judge runs.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption");

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain14(*search));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->NoticeItem, QString());
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out by
// hand from make_actuators.py. Stroke 50 (band B) picks RUKN6L4-50 (5..40 degC, 3000 mm/s2,
// 1..400 mm/s, vertical 250; masses 2 / 0.8 kg, 5000-columns 1.5 / wall 1.2; F_Max 50/40/30,
// F_Min 10, table 0.2; L 5; columns sh 150/100/125, kb 125/90/100, st 75/60), RUKN10L10-50
// (0..40 degC, 6000, 2..800, vertical 500; 4 / 1.6 kg, 3 / 2.4; 100/80/60, 20, 0.4; L 10;
// columns twice size 6's) and RUKN10LL5-50 (0..40 degC, 4500, 2..600, vertical 375; charts
// 3 - V/500 = 2.8 kg and 1.2 (1 - V/1500) = 1.12 kg at 100 mm/s; 2.25 / 1.8; 75/60/45, 15,
// 0.3; L 7.5; sh 225/150/188, kb 188/135/150, st 112/90). Overhang charts at 1 kg, band B:
// size 6 horizontal Lz 115.2, Ly 64, Lx 76.8, wall Lz 64, Ly 57.6, Lx 64, vertical Lz 64,
// Ly 51.2; sizes 10 and 10L horizontal Lz 200 (288 capped), Ly 144, Lx 180, wall 144, 129.6,
// 144, vertical 144, 108. Push maxima at 50 % duty: 50, 74.29 (size 10's own rule), 75 N.
void TstJudgeChain14::productCatalogue_data()
{
    // Models are listed in the order the search returns them, and stop is the message key expected
    // when nothing remains, empty for a successful search.
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop");

    using L = QStringList;
    using M = QVariantMap;
    const QString s6 = QStringLiteral("RUKN6L4-50");
    const QString s10 = QStringLiteral("RUKN10L10-50");
    const QString s10l = QStringLiteral("RUKN10LL5-50");
    // Horizontal mounting requires Lx to reach L, which is 10 for the largest model. Setting Lx to
    // 10 keeps that check from hiding the one a row is about; it would also overwrite an Lx_in
    // already in the map.
    const auto lx = [](M m) {
        m.insert(QStringLiteral("Lx_in"), 10.0);
        return m;
    };

    QTest::newRow("H baseline") << 0 << 0 << lx({}) << L{s6, s10, s10l} << "";
    QTest::newRow("H cold") << 0 << 0 << lx({{"Temperature_in", 2.0}}) << L{s10, s10l} << "";
    QTest::newRow("H acceleration") << 0 << 0 << lx({{"a1_in", 3500.0}}) << L{s10, s10l} << "";
    QTest::newRow("H speed") << 0 << 0 << lx({{"V_in", 500.0}}) << L{s10, s10l} << "";
    QTest::newRow("H mass column") << 0 << 0 << lx({{"m_in", 2.1}}) << L{s10, s10l} << "";
    // 2.3 kg passes the size 10L chart at 2.8 but not its 5000 column at 2.25; size 10 allows 3.
    QTest::newRow("H mass at 5000 mm/s2 column") << 0 << 0 << lx({{"m_in", 2.3}}) << L{s10} << "";
    QTest::newRow("H mass above every model") << 0 << 0 << lx({{"m_in", 5.0}}) << L{}
                                              << "MSGJUDGE5";
    // Lx 7 reaches size 6's L of 5 but not 7.5 or 10.
    QTest::newRow("H Lx below L") << 0 << 0 << M{{"Lx_in", 7.0}} << L{s6} << "";
    QTest::newRow("H overhang column") << 0 << 0 << lx({{"Lz_in", 151.0}}) << L{s10, s10l} << "";
    // 110/115.2 + 10/76.8 > 1; 110/200 + 10/180 < 1.
    QTest::newRow("H load factor") << 0 << 0 << lx({{"Lz_in", 110.0}}) << L{s10, s10l} << "";
    // Even with the size 10 limits the sum is 200/200 + 100/144 + 10/180, about 1.75.
    QTest::newRow("H load factor above 1 everywhere")
        << 0 << 0 << lx({{"Lz_in", 200.0}, {"Ly_in", 100.0}}) << L{} << "MSGJUDGE17";
    QTest::newRow("W mass on the wall column") << 0 << 2 << M{{"m_in", 1.5}} << L{s10, s10l}
                                               << "";
    // 40/64 + 30/57.6 > 1; 40/144 + 30/129.6 < 1.
    QTest::newRow("W load factor") << 0 << 2 << M{{"Lz_in", 40.0}, {"Ly_in", 30.0}}
                                   << L{s10, s10l} << "";
    // At 300 mm/s the size-10L chart allows 0.96 kg.
    QTest::newRow("V speed") << 0 << 3 << M{{"V_in", 300.0}, {"m_in", 0.9}} << L{s10, s10l}
                             << "";
    // The permissive mass of 1 kg exceeds the 0.96 kg the size 10L chart allows at 300 mm/s, and
    // size 6 is already out at 250 mm/s.
    QTest::newRow("V the chart falls with the speed") << 0 << 3 << M{{"V_in", 300.0}} << L{s10}
                                                      << "";
    // 1.2 * (1 - 100/1500) = 1.12 kg, so this mass sits exactly on the limit and the next row just
    // above it.
    QTest::newRow("V chart mass at 1.12") << 0 << 4 << M{{"m_in", 1.12}} << L{s10, s10l} << "";
    QTest::newRow("V chart mass above 1.12") << 0 << 4 << M{{"m_in", 1.13}} << L{s10} << "";
    // 40/64 + 30/51.2 > 1; 40/144 + 30/108 < 1.
    QTest::newRow("V load factor") << 0 << 3 << M{{"Lz_in", 40.0}, {"Ly_in", 30.0}}
                                   << L{s10, s10l} << "";
    // 10 N equals size 6's minimum and is below the 15 and 20 N the larger models need.
    QTest::newRow("P H minimum force") << 1 << 0 << lx({{"F_in", 10.0}}) << L{s6} << "";
    QTest::newRow("P H maximum force") << 1 << 0 << lx({{"F_in", 60.0}}) << L{s10, s10l} << "";
    // 75 N is above size 10's 74.29 but equal to size 10L's maximum. The 74.29 matches a straight
    // line from 80 N at 30 % duty to 60 N at 100 %: 80 - 20 * 20/70.
    QTest::newRow("P H size 10's own duty rule") << 1 << 0 << lx({{"F_in", 75.0}}) << L{s10l}
                                                 << "";
    QTest::newRow("P H force above every model") << 1 << 0 << lx({{"F_in", 76.0}}) << L{}
                                                 << "MSGJUDGE11";
    QTest::newRow("P H jig mass") << 1 << 0 << lx({{"F_in", 20.0}, {"m_jig_in", 2.3}}) << L{s10}
                                  << "";
    QTest::newRow("P H jig above every model") << 1 << 0 << lx({{"F_in", 20.0}, {"m_jig_in", 5.0}})
                                               << L{} << "MSG_Actuator_Zhijuzhiliang";
    // Size 6 would need 45 + 0.5 * 9.8 + 0.2 = 50.1 N against 50. Downwards, in the next row, the
    // weights are not added and 45 N fits.
    QTest::newRow("P V up lifts the jig and the table")
        << 1 << 3 << M{{"F_in", 45.0}, {"m_jig_in", 0.5}} << L{s10, s10l} << "";
    QTest::newRow("P V down pushes alone")
        << 1 << 4 << M{{"F_in", 45.0}, {"m_jig_in", 0.5}} << L{s6, s10, s10l} << "";
    QTest::newRow("transfer judges nothing") << 2 << 0 << M{{"m_in", 50.0}} << L{s6, s10, s10l}
                                             << "";
}

void TstJudgeChain14::productCatalogue()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(use, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // Compared before the return value, so a wrong outcome is reported by the message key of the
    // judge that stopped the search.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    // The model list is checked for successful searches only; for rows with a stop key the empty
    // list is not compared.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
}

KOVA_REGISTER_TEST(TstJudgeChain14);
#include "tst_JudgeChain14.moc"
