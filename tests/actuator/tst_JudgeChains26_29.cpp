/*
 * Exercises the judge chain of actuator types 26 to 29, first judge by judge on synthetic rows
 * with constant charts, then as whole searches on the sample catalogue. A search pass rates
 * candidate rows against the inputs and writes their allowables to a buffer data set. A later
 * result pass for one picked model either takes those buffered values (selection, tool type 0) or
 * works them out anew (calculation, tool type 3). The tests therefore check four things together:
 * the verdict, the message, the trace text and the buffer row. Charts and rows must be in place
 * before a judge runs, and the mass judge comes before the acceleration judge because both write
 * to the same buffer row.
 */
#include "ActuatorFixture.h"
#include "JudgeChains26_29.h"
#include "JudgeChains.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

#include <cmath>
#include <memory>

using actuator::ActuatorSearch;

namespace {

// A belt slide row of the type with permissive columns; values override them.
int addSlideRow(ActuatorFixture &fx, int type, const QVariantMap &values = {})
{
    // The counter runs on across fixtures, so no two rows made here share a Model_No. The buffer
    // is looked up by that name, and a duplicate would make a lookup ambiguous.
    static int serial = 0;
    QVariantMap row{{"TypeID", type},
                    {"Model_No", QStringLiteral("RUD%1-25-%2").arg(type).arg(++serial)},
                    {"Size_DB", "25"},
                    {"Lz_sh_Max", 300.0},
                    {"Ly_sh_Max", 200.0},
                    {"Lx_sh_Max", 250.0},
                    {"m_Max_horizontal", 10.0}};
    // QVariantMap::insert replaces the value of an existing key, so a test can override a default
    // column or add a new one. A null QVariant passed here replaces the default too, which is how
    // a test gets an empty cell.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Starts from the permissive input, so that only the fields a test names can make a judge reject.
// The names in inputs are field names such as "m_in", and their values are read as doubles.
TInputValue inputFor(int type, int guide, const QVariantMap &inputs = {})
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Guide_in = guide;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    return in;
}

// Builds the name of the chart series a type reads. Types 28 and 29 share the RUDV series for the
// kinds 'D' and 'O'; only for 'R' does 29 have its own. So (28, 'D') and (29, 'D') both give
// RUDV-D, while (29, 'R') gives RUDVF-R.
QString seriesOf(int type, char kind)
{
    const QString family = type == 26 ? QStringLiteral("RUDI")
                           : type == 27 ? QStringLiteral("RUDB")
                                        : QStringLiteral("RUDV");
    if (kind == 'R' && type == 29)
        return QStringLiteral("RUDVF-R");
    return family + QLatin1Char('-') + QLatin1Char(kind);
}

// Every chart of the type at a constant value.
void setCharts(ActuatorFixture &fx, int type, char kind, double value)
{
    // Filling the whole range of pictures with one value makes the result independent of which
    // picture a judge picks for its speed, stroke or mounting. The lambda captures the value by
    // copy, so it stays valid after this function returns.
    for (int picture = 1; picture <= 72; ++picture)
        fx.setCurve(seriesOf(type, kind), picture, 1, [value](double) { return value; });
}

// Turns trace lines into short judge names by the label each judge writes, which makes the order
// of the judges comparable as a plain list. A label outside the table maps to an empty string.
QStringList judgeSequence(const QStringList &lines)
{
    return judgeSequenceOf(lines, [](const QString &label, const QString &) -> QString {
        static const QHash<QString, QString> names{
            {"LblTemperature", "TEMP"}, {"LblV", "SPH"},   {"Lblm", "MASS"},
            {"Lbla1", "ACC"},           {"Lbla2", "DEC"},  {"Lz,Ly,Lx", "OVH"},
            {"Lz_Max,Ly_Max,Lx_Max", "LF"}};
        return names.value(label);
    });
}

// Returns a reference to the live data set and not a copy, so a caller that keeps it sees what
// later judges and searches do to it.
ResultSet &bufferOf(ActuatorFixture &fx)
{
    return fx.dm().CaclValDataSet;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name with _data appended. Column names and types there must match the QFETCH lines of the
// test. Q_OBJECT in a .cpp file is also why the .moc include must follow the class.
class TstJudgeChains26_29 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void massJudge_data();
    void massJudge();
    void massResultPass_data();
    void massResultPass();
    void accelJudges_data();
    void accelJudges();
    void overhangJudge_data();
    void overhangJudge();
    void loadFactor_data();
    void loadFactor();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
    void bufferFromSearchToResult_data();
    void bufferFromSearchToResult();
    // Has no _data slot, so it runs once.
    void calculationIgnoresTheBuffer();
};

// A positive column is the limit itself; -1 sends types 26, 28 and 29 to the chart. The comparison
// is inclusive, so a mass equal to the limit is kept. For type 26, Guide_in 0 means with guide and
// 1 without, and the cap on the chart value depends on it.
void TstJudgeChains26_29::massJudge_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QVariant>("column"); // m_Max_horizontal; null: empty cell
    QTest::addColumn<double>("chart");    // the mass chart's value; -1: no chart
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("allowable"); // stored and traced
    QTest::addColumn<bool>("buffered");    // a buffer row with m1_Max = allowable

    // The chart value 3 differs from the column on purpose: were the chart read, 12 kg would be
    // rejected and the allowable would be 3.
    QTest::newRow("column, equal mass kept")
        << 26 << 1 << QVariant(12.0) << 3.0 << 12.0 << true << 12.0 << true;
    QTest::newRow("column, mass above")
        << 26 << 1 << QVariant(12.0) << 3.0 << 12.01 << false << 12.0 << true;
    QTest::newRow("-1 reads the chart") << 28 << 0 << QVariant(-1.0) << 5.0 << 5.0 << true << 5.0
                                        << true;
    QTest::newRow("-1, mass above the chart")
        << 29 << 0 << QVariant(-1.0) << 5.0 << 5.1 << false << 5.0 << true;
    // min(8, 6) = 6, so 6.5 kg is rejected although the chart alone would carry it.
    QTest::newRow("chart capped at 6 without guide")
        << 26 << 1 << QVariant(-1.0) << 8.0 << 6.5 << false << 6.0 << true;
    QTest::newRow("the cap itself passes") << 26 << 1 << QVariant(-1.0) << 8.0 << 6.0 << true
                                           << 6.0 << true;
    // min(8, 10) = 8, so here the chart decides and not the cap.
    QTest::newRow("with guide the cap is 10") << 26 << 0 << QVariant(-1.0) << 8.0 << 8.0 << true
                                              << 8.0 << true;
    // A missing chart gives the allowable 0, not an error: 0.1 kg is above it, while a mass of 0
    // in the next row still passes.
    QTest::newRow("missing chart carries nothing")
        << 28 << 0 << QVariant(-1.0) << -1.0 << 0.1 << false << 0.0 << true;
    QTest::newRow("missing chart, no mass") << 28 << 0 << QVariant(-1.0) << -1.0 << 0.0 << true
                                            << 0.0 << true;
    // An empty cell is not the same as -1. The chart value 5 is not consulted, the allowable
    // becomes -1, and even a mass of 0 is above that.
    QTest::newRow("empty cell carries nothing")
        << 28 << 0 << QVariant() << 5.0 << 0.0 << false << -1.0 << true;
    // Type 27 has no chart fallback for the mass: -1 is taken as the limit itself, so 0 kg fails
    // although a chart with 5 exists. Its mass judge writes no buffer row either.
    QTest::newRow("27 rates the column alone")
        << 27 << 0 << QVariant(-1.0) << 5.0 << 0.0 << false << -1.0 << false;
    QTest::newRow("27 column kept, no buffer") << 27 << 0 << QVariant(4.0) << 5.0 << 4.0 << true
                                               << 4.0 << false;
}

// Runs the mass judge alone on one row and checks each place the allowable ends up: the search
// object, the trace and the buffer. These are checked for rejected rows too, because the judge
// stores its limit whatever the verdict.
void TstJudgeChains26_29::massJudge()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(QVariant, column);
    QFETCH(double, chart);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(double, allowable);
    QFETCH(bool, buffered);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, type, {{"m_Max_horizontal", column}});
    if (chart != -1.0)
        setCharts(fx, type, 'D', chart);
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(type, guide, {{"m_in", mass}});
    // Read before the judge runs, since the trace line and the buffer row are both checked against
    // this name.
    const QString model = search->QueryData.AsString("Model_No");

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMass26to29(*search), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE6"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("Lblm"));
    }
    QCOMPARE(search->AllowMassMax, allowable);
    QCOMPARE(search->AllowJigMassMax, allowable);
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=%1,Model_No=%2,m_Max_Horizontal=%3")
                                       .arg(id)
                                       .arg(model)
                                       .arg(allowable));
    ResultSet &buffer = bufferOf(fx);
    QCOMPARE(buffer.RecordCount(), buffered ? 1 : 0);
    if (buffered) {
        // The lower-case name shows that the lookup ignores case.
        QVERIFY(buffer.Locate("Model_No", model.toLower()));
        QCOMPARE(buffer.AsFloat("m1_Max"), allowable);
    }
}

// Covers where the result pass gets its mass limit from. The chart values differ between the
// search (5) and the result pass (4), so the number alone tells which source was used.
void TstJudgeChains26_29::massResultPass_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<bool>("searched"); // the model went through a search that buffered it
    QTest::addColumn<double>("chart");  // the chart at the result's speed; -1: no chart
    QTest::addColumn<double>("allowed");
    QTest::addColumn<QString>("item");

    // The search saw 5 kg at its speed; the engineer then raised the speed (chart 4 kg).
    QTest::newRow("selection takes the buffer") << 0 << true << 4.0 << 5.0 << "=5";
    // Tool type 0 prefers the buffer but does not depend on it: without a row for the model it
    // falls back to the chart.
    QTest::newRow("selection without buffer row recomputes") << 0 << false << 4.0 << 4.0 << "=4";
    QTest::newRow("calculation recomputes") << 3 << true << 4.0 << 4.0 << "=4";
    // In the result pass a missing chart gives -1 and the trace text "= -", unlike the search
    // pass, where the same gap counts as 0. The judge still returns true.
    QTest::newRow("calculation, missing chart") << 3 << false << -1.0 << -1.0 << "= -";
}

// Plays a search pass and then a result pass on the same fixture, so both share one buffer.
void TstJudgeChains26_29::massResultPass()
{
    QFETCH(int, toolType);
    QFETCH(bool, searched);
    QFETCH(double, chart);
    QFETCH(double, allowed);
    QFETCH(QString, item);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, 28, {{"m_Max_horizontal", -1.0}});
    auto search = fx.searchOver({id});
    if (searched) {
        // The chart stands at 5 only while the search judge runs and fills the buffer; it is set
        // to the row's own value further down, before the result pass.
        setCharts(fx, 28, 'D', 5.0);
        search->InputValue = inputFor(28, 0);
        QVERIFY(actuator::JudgeMass26to29(*search));
    }
    if (chart != -1.0)
        setCharts(fx, 28, 'D', chart);
    auto model = fx.computeOn(id, quint8(toolType));
    model->InputValue = inputFor(28, 0, {{"V_in", 900.0}});
    core::ScopedTraceRecorder trace;
    // Must be true for each row: the result pass reports allowables, and even an allowable of -1
    // does not reject the model.
    QVERIFY(actuator::JudgeMass26to29(*model));
    QCOMPARE(model->AllowMassMax, allowed);
    QCOMPARE(model->AllowJigMassMax, allowed);
    QCOMPARE(model->AllowMassMin, 0.0);
    QVERIFY2(trace.lines.value(1).endsWith(QStringLiteral(",m_Max_Horizontal") + item),
             qPrintable(trace.lines.value(1)));
}

void TstJudgeChains26_29::accelJudges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("chart"); // every acceleration chart; -1: none
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<QString>("stop"); // empty: both judges keep the row

    QTest::newRow("both at the chart") << 27 << 8000.0 << 8000.0 << 8000.0 << "";
    QTest::newRow("acceleration above") << 26 << 8000.0 << 8000.5 << 100.0 << "MSGJUDGE20";
    QTest::newRow("deceleration above") << 28 << 8000.0 << 100.0 << 8000.5 << "MSGJUDGE21";
    QTest::newRow("capped at 20000") << 29 << 30000.0 << 20000.0 << 20000.5 << "MSGJUDGE21";
    // Without a chart the limit is 0, so an acceleration of 1 is already too much, and the
    // deceleration judge is not reached.
    QTest::newRow("missing chart allows none") << 27 << -1.0 << 1.0 << 0.0 << "MSGJUDGE20";
}

// Runs mass, acceleration and deceleration in chain order, then repeats the last two as a result
// pass for the same model.
void TstJudgeChains26_29::accelJudges()
{
    QFETCH(int, type);
    QFETCH(double, chart);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, type);
    if (chart != -1.0)
        setCharts(fx, type, 'O', chart);
    setCharts(fx, type, 'D', 10.0);
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(type, 1, {{"a1_in", a1}, {"a2_in", a2}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // The && stops at the first judge that rejects, as a chain does, so LastMessage comes from
    // that judge.
    const bool passed = actuator::JudgeMass26to29(*search) && actuator::JudgeAccel26to29(*search)
                        && actuator::JudgeDecel26to29(*search);
    QCOMPARE(passed, stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    if (!stop.isEmpty())
        QCOMPARE(search->LastMessage.titleLabel,
                 stop == QLatin1String("MSGJUDGE20") ? QStringLiteral("Lbla1")
                                                     : QStringLiteral("Lbla2"));
    // The acceleration judge writes a1_Max: type 27 appends the row, the others edit it.
    const double limit = chart == -1.0 ? 0.0 : qMin(chart, 20000.0);
    ResultSet &buffer = bufferOf(fx);
    // One row is expected even when the acceleration judge rejected: it writes its limit whatever
    // the verdict. For types 26, 28 and 29 this also proves that it edits the row of the mass
    // judge and adds no second one.
    QCOMPARE(buffer.RecordCount(), 1);
    buffer.First();
    QCOMPARE(buffer.AsFloat("a1_Max"), limit);
    // Only type 27 leaves m1_Max null, because its mass judge writes no buffer row and the
    // acceleration judge has to append it.
    QCOMPARE(buffer.isNull("m1_Max"), type == 27);
    QVERIFY(trace.lines.contains(QStringLiteral("ID=%1,Model_No=%2,a_Max_CAL=%3")
                                     .arg(id)
                                     .arg(buffer.AsString("Model_No"))
                                     .arg(limit)));

    // The result pass of the selection: the deceleration allowable is the acceleration's.
    auto model = fx.computeOn(id);
    model->InputValue = inputFor(type, 1);
    QVERIFY(actuator::JudgeAccel26to29(*model) && actuator::JudgeDecel26to29(*model));
    QCOMPARE(model->AllowAccelMax, limit);
    QCOMPARE(model->AllowDecelMax, limit);
    QCOMPARE(model->AllowAccelMin, 0.0);
    QCOMPARE(model->AllowDecelMin, 0.0);
}

// Each overhang is compared by its size with its own column, 300/200/250 for Lz/Ly/Lx, and a value
// equal to the column passes. One overhang above its column is enough to reject the row.
void TstJudgeChains26_29::overhangJudge_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx
    QTest::addColumn<QVariant>("lyColumn");
    QTest::addColumn<QString>("stop");

    using D = QList<double>;
    QTest::newRow("at every column") << 0 << D{300, 200, 250} << QVariant(200.0) << "";
    QTest::newRow("-300 counts as 300") << 0 << D{-300, 0, 0} << QVariant(200.0) << "";
    QTest::newRow("-300.5 fails as 300.5") << 0 << D{-300.5, 0, 0} << QVariant(200.0)
                                           << "MSGJUDGE14";
    QTest::newRow("Ly above") << 0 << D{0, 201, 0} << QVariant(200.0) << "MSGJUDGE14";
    QTest::newRow("Lx above") << 0 << D{0, 0, -251} << QVariant(200.0) << "MSGJUDGE14";
    // A column of -1 does not switch the check off: 0 is greater than -1, so even a zero overhang
    // is rejected.
    QTest::newRow("-1 column fails a zero overhang") << 0 << D{0, 0, 0} << QVariant(-1.0)
                                                     << "MSGJUDGE14";
    QTest::newRow("calculation names the model") << 3 << D{0, 201, 0} << QVariant(200.0)
                                                 << "MSGCALJUDGE3";
}

// Checks the verdict, the message for each tool type and the trace. The traced columns are
// compared for rejected rows too, so the judge must write them whatever the outcome.
void TstJudgeChains26_29::overhangJudge()
{
    QFETCH(int, toolType);
    QFETCH(QList<double>, overhangs);
    QFETCH(QVariant, lyColumn);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, 27, {{"Ly_sh_Max", lyColumn}});
    auto search = fx.searchOver({id}, quint8(toolType));
    if (toolType == 3)
        search->ResultModelNo = search->QueryData.AsString("Model_No"); // first calculation pass
    // The columns of every mounting are the sh columns.
    search->InputValue = inputFor(27, 0, {{"Lz_in", overhangs[0]}, {"Ly_in", overhangs[1]},
                                          {"Lx_in", overhangs[2]}});
    // Set after inputFor, which would otherwise overwrite it. With a mounting other than 0 the
    // expected columns stay the same.
    search->InputValue.Ms_in = 2;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeOverhang26to29(*search), stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    if (!stop.isEmpty())
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    QCOMPARE(trace.lines.value(0), QStringLiteral("----------------------------------Lz,Ly,Lx"
                                                  "---------------------------------------"));
    QVERIFY2(trace.lines.value(1).endsWith(
                 QStringLiteral(",Lz_sh_Max=300,Ly_sh_Max=%1,Lx_sh_Max=250")
                     .arg(lyColumn.toDouble())),
             qPrintable(trace.lines.value(1)));
}

// The load factor is |Lz|/Lz_Max + |Ly|/Ly_Max + |Lx|/Lx_Max and may be at most 1. With the charts
// at 400, below the caps, the first row gives 100/400 + 200/400 + 100/400 = 1 and is kept.
void TstJudgeChains26_29::loadFactor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<double>("chart"); // every moment chart; -1: none
    QTest::addColumn<QList<double>>("overhangs");
    QTest::addColumn<bool>("kept");

    using D = QList<double>;
    // Type 28 horizontal size 25 at band 0: Lz cap 1000, Ly cap 500, Lx cap 1000.
    QTest::newRow("exactly 1") << 28 << 0 << 400.0 << D{100, 200, -100} << true;
    // 0.25 + 0.5 + 100.5/400 = 1.00125, just over the limit.
    QTest::newRow("above 1") << 28 << 0 << 400.0 << D{100, 200, 100.5} << false;
    QTest::newRow("a negative Lz counts by its size") << 28 << 0 << 400.0 << D{-300, 100, 0}
                                                      << true;
    // The chart says 800, but Ly is capped at 500, so 500/500 = 1 passes and 501/500 = 1.002 in
    // the next row does not.
    QTest::newRow("ly capped at 500") << 28 << 0 << 800.0 << D{0, 500, 0} << true;
    QTest::newRow("ly above its cap") << 28 << 0 << 800.0 << D{0, 501, 0} << false;
    // Types 27 to 29 filter whatever guide the hidden input holds.
    QTest::newRow("27 with the hidden guide 0 filters") << 27 << 0 << 400.0 << D{401, 0, 0}
                                                        << false;
    // The overhang sits on Lx here, and 401/400 is just above 1.
    QTest::newRow("29 filters too") << 29 << 1 << 400.0 << D{0, 0, 401} << false;
    QTest::newRow("26 without guide") << 26 << 1 << 250.0 << D{0, 250, 0} << true;
    // Zero overhangs do not help when there is no allowable to rate them against: the row is
    // rejected.
    QTest::newRow("missing chart fails even without overhang") << 26 << 1 << -1.0 << D{0, 0, 0}
                                                              << false;
}

// Runs the load factor judge on a buffer row that earlier judges made. The buffer, the search
// object and the trace must agree on the three allowables, whether the row is kept or not.
void TstJudgeChains26_29::loadFactor()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(double, chart);
    QFETCH(QList<double>, overhangs);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, type);
    setCharts(fx, type, 'D', 10.0);
    setCharts(fx, type, 'O', 8000.0);
    if (chart != -1.0)
        setCharts(fx, type, 'R', chart);
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(type, guide, {{"Lz_in", overhangs[0]}, {"Ly_in", overhangs[1]},
                                                {"Lx_in", overhangs[2]}});
    // The buffer row exists from the first judge of the chain.
    QVERIFY(actuator::JudgeMass26to29(*search) && actuator::JudgeAccel26to29(*search));

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeLoadFactor26to29(*search), kept);
    if (!kept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE15"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    ResultSet &buffer = bufferOf(fx);
    buffer.First();
    QCOMPARE(buffer.AsFloat("Lz_Max"), search->AllowLzMax);
    QCOMPARE(buffer.AsFloat("Ly_Max"), search->AllowLyMax);
    QCOMPARE(buffer.AsFloat("Lx_Max"), search->AllowLxMax);
    QCOMPARE(trace.lines.value(1),
             QStringLiteral("ID=%1,Model_No=%2,Lz_Max=%3,Ly_Max=%4,Lx_Max=%5")
                 .arg(id)
                 .arg(buffer.AsString("Model_No"))
                 .arg(search->AllowLzMax)
                 .arg(search->AllowLyMax)
                 .arg(search->AllowLxMax));
}

// Lists which judges leave a trace, in order. Type 26 with guide ends after the deceleration and
// sets a notice instead of rating overhangs; the other cases run seven judges and leave the notice
// empty.
void TstJudgeChains26_29::judgeOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<QString>("notice");

    using L = QStringList;
    using M = QVariantMap;
    const L all{"TEMP", "SPH", "MASS", "ACC", "DEC", "OVH", "LF"};
    QTest::newRow("26 with guide") << 26 << 0 << M{} << L{"TEMP", "SPH", "MASS", "ACC", "DEC"}
                                   << "LblNotice_4.Caption";
    QTest::newRow("26 with guide ignores overhangs")
        << 26 << 0 << M{{"Lz_in", 5000.0}} << L{"TEMP", "SPH", "MASS", "ACC", "DEC"}
        << "LblNotice_4.Caption";
    QTest::newRow("26 without guide") << 26 << 1 << M{} << all << "";
    QTest::newRow("27") << 27 << 0 << M{} << all << "";
    QTest::newRow("28") << 28 << 1 << M{} << all << "";
    QTest::newRow("29") << 29 << 0 << M{} << all << "";
    // 9000 is above the chart value of 8000. The judge that rejects still writes its trace, so ACC
    // is the last entry.
    QTest::newRow("stop at the acceleration skips the rest")
        << 27 << 0 << M{{"a1_in", 9000.0}} << L{"TEMP", "SPH", "MASS", "ACC"} << "";
}

void TstJudgeChains26_29::judgeOrder()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, judges);
    QFETCH(QString, notice);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = addSlideRow(fx, type);
    setCharts(fx, type, 'D', 10.0);
    setCharts(fx, type, 'O', 8000.0);
    setCharts(fx, type, 'R', 300.0);
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(type, guide, inputs);
    // A notice left over from before must be replaced or cleared by the chain. Starting from an
    // empty one would not show the clearing.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption"); // from an earlier check

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const actuator::JudgeChainFunction chain = actuator::judgeChainFor(type);
    QVERIFY(chain);
    // The expected verdict is derived from the list: a row ending in ACC is the one that stops
    // early. A new row that stops at another judge needs this condition extended.
    QCOMPARE(chain(*search), judges.last() != QLatin1String("ACC"));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->NoticeItem, notice);
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out by
// hand from make_actuators.py. Stroke 50 picks per type the shortest stroke of each size:
// size 25 (5..40 degC, 1..400 mm/s) and size 32 (0..40 degC, 2..800 mm/s). Transfer masses:
// type 26 size 25 reads RUDI-D (8 - 8/2250 V: 7.64 at 100 mm/s, capped 6 without guide; with
// guide 9 - 9/2250 V = 8.6), size 32 the column 8; type 27 columns 4 and 8; type 28 size 25
// RUDV-D 8.6, size 32 column 8; type 29 size 25 column 4, size 32 RUDV-D 17.2. Accelerations
// at 1 kg: size 25 9500, size 32 11400 mm/s2. Overhang columns: 25 300/200/250, 32
// 500/350/400. Moment charts at 1 kg: 570 mm (size 25) and 1140 mm (size 32; type 26 reads
// the 570 charts of its speed band for both sizes), then capped: type 26 at 100 mm/s and
// 1000 mm/s2 Lz 500, Ly 300, Lx 300; types 27 and 28 horizontal Lz 1000, Ly 500, Lx 887/1000.
void TstJudgeChains26_29::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop");

    using L = QStringList;
    using M = QVariantMap;
    const QString i25 = QStringLiteral("RUDI25-800");
    const QString i32 = QStringLiteral("RUDI32-800");
    const QString b25 = QStringLiteral("RUDB25-800");
    const QString b32 = QStringLiteral("RUDB32-800");
    const QString v25 = QStringLiteral("RUDV25-300");
    const QString v32 = QStringLiteral("RUDV32-500");
    const QString f25 = QStringLiteral("RUDVF25-300");
    const QString f32 = QStringLiteral("RUDVF32-500");

    // Baselines show that both sizes pass with the default inputs, so a model absent from a later
    // row was dropped by the changed input.
    QTest::newRow("26 baseline") << 26 << 1 << 0 << M{} << L{i25, i32} << "";
    QTest::newRow("26 cold") << 26 << 1 << 0 << M{{"Temperature_in", 2.0}} << L{i32} << "";
    QTest::newRow("26 speed") << 26 << 1 << 0 << M{{"V_in", 500.0}} << L{i32} << "";
    QTest::newRow("26 chart mass at its cap") << 26 << 1 << 0 << M{{"m_in", 6.0}} << L{i25, i32}
                                              << "";
    QTest::newRow("26 above the cap") << 26 << 1 << 0 << M{{"m_in", 6.5}} << L{i32} << "";
    // 8.3 kg lies between the two limits: below 8.6 for size 25 and above 8 for size 32. Here the
    // smaller size is the one that stays.
    QTest::newRow("26 with guide the chart allows more") << 26 << 0 << 0 << M{{"m_in", 8.3}}
                                                         << L{i25} << "";
    QTest::newRow("26 mass above every model") << 26 << 0 << 0 << M{{"m_in", 9.0}} << L{}
                                               << "MSGJUDGE6";
    QTest::newRow("26 acceleration at 9500") << 26 << 1 << 0 << M{{"a1_in", 9500.0}}
                                             << L{i25, i32} << "";
    QTest::newRow("26 acceleration above 9500") << 26 << 1 << 0 << M{{"a1_in", 9600.0}} << L{i32}
                                                << "";
    // 11500 is above both 9500 and 11400, so neither size is left.
    QTest::newRow("26 deceleration beyond every chart") << 26 << 1 << 0 << M{{"a2_in", 11500.0}}
                                                        << L{} << "MSGJUDGE21";
    // 301 is above the 300 column of size 25. Size 32 has 500 there, and its load factor is
    // 301/500 = 0.602.
    QTest::newRow("26 overhang column") << 26 << 1 << 0 << M{{"Lz_in", -301.0}} << L{i32} << "";
    // 250/500 + 150/300 = 1 for both sizes, as they read the same charts. With Ly 151 in the next
    // row the sum is about 1.003, and both drop out.
    QTest::newRow("26 load factor exactly 1")
        << 26 << 1 << 0 << M{{"Lz_in", 250.0}, {"Ly_in", 150.0}} << L{i25, i32} << "";
    QTest::newRow("26 load factor above 1") << 26 << 1 << 0
                                            << M{{"Lz_in", 250.0}, {"Ly_in", 151.0}} << L{}
                                            << "MSGJUDGE15";
    // Stroke band S2 (1100 mm): 8000 and 12000 x 0.8 at the top, 7600 and 9120 at 1 kg.
    QTest::newRow("26 stroke band S2")
        << 26 << 1 << 0 << M{{"Stroke_in", 1100.0}, {"a1_in", 8000.0}}
                                       << L{QStringLiteral("RUDI32-1200")} << "";
    // Speed band 600 mm/s (size 32 alone): caps Lz 500, Ly 115.5, Lx 107.1 at acceleration band
    // 0; at band 3 (above 10000 mm/s2) Ly 70.7.
    QTest::newRow("26 speed band, Ly at its cap")
        << 26 << 1 << 0 << M{{"V_in", 600.0}, {"Ly_in", 115.5}} << L{i32} << "";
    QTest::newRow("26 speed band, Ly above its cap")
        << 26 << 1 << 0 << M{{"V_in", 600.0}, {"Ly_in", 116.0}} << L{} << "MSGJUDGE15";
    QTest::newRow("26 acceleration band 3, Ly at its cap")
        << 26 << 1 << 0 << M{{"V_in", 600.0}, {"a1_in", 10001.0}, {"Ly_in", 70.7}} << L{i32} << "";
    QTest::newRow("26 acceleration band 3, Ly above its cap")
        << 26 << 1 << 0 << M{{"V_in", 600.0}, {"a1_in", 10001.0}, {"Ly_in", 71.0}} << L{}
        << "MSGJUDGE15";
    // Wall at 100 mm/s: Ly on the first group's cap 500, Lz on the second's 300.
    QTest::newRow("26 wall, Lz at its cap")
        << 26 << 1 << 2 << M{{"Lz_in", 300.0}} << L{i25, i32} << "";
    // Size 25 already fails its overhang column of 300. Size 32 passes its column of 500 and then
    // fails with 301/300, which gives the load factor message.
    QTest::newRow("26 wall, Lz above its cap")
        << 26 << 1 << 2 << M{{"Lz_in", 301.0}} << L{} << "MSGJUDGE15";
    QTest::newRow("26 with guide rates no overhang")
        << 26 << 0 << 0 << M{{"Lz_in", 5000.0}} << L{i25, i32} << "";
    QTest::newRow("27 baseline") << 27 << 0 << 0 << M{} << L{b25, b32} << "";
    QTest::newRow("27 column mass") << 27 << 0 << 0 << M{{"m_in", 4.5}} << L{b32} << "";
    // 300/570 + 100/500 + 250/570 > 1 for size 25; 300/1000 + 100/500 + 250/1000 for 32.
    QTest::newRow("27 load factor")
        << 27 << 0 << 0 << M{{"Lz_in", 300.0}, {"Ly_in", 100.0}, {"Lx_in", 250.0}} << L{b32}
        << "";
    // Wall: (300 + 100 + 250) / 570 > 1; size 32 reads 1000 everywhere.
    QTest::newRow("27 wall load factor")
        << 27 << 0 << 2 << M{{"Lz_in", 300.0}, {"Ly_in", 100.0}, {"Lx_in", 250.0}} << L{b32}
        << "";
    // 351 is above both Ly columns, 200 and 350, so the search ends at the overhang judge before
    // any load factor is rated.
    QTest::newRow("27 overhang above every column") << 27 << 0 << 0 << M{{"Ly_in", 351.0}} << L{}
                                                    << "MSGJUDGE14";
    QTest::newRow("28 baseline") << 28 << 0 << 0 << M{} << L{v25, v32} << "";
    QTest::newRow("28 chart mass") << 28 << 0 << 0 << M{{"m_in", 8.3}} << L{v25} << "";
    // A stroke of 1001 is beyond what size 25 offers, and the shortest stroke of size 32 that
    // covers it is 1500.
    QTest::newRow("28 long stroke leaves size 32") << 28 << 0 << 0 << M{{"Stroke_in", 1001.0}}
                                                   << L{QStringLiteral("RUDV32-1500")} << "";
    // Wall, acceleration band 2: size 25 reads Lz 570 (cap 813), Ly 570, Lx 500 (its cap):
    // 300/570 + 200/570 + 100/500 > 1; size 32 1000 everywhere.
    QTest::newRow("28 wall load factor")
        << 28 << 0 << 2
        << M{{"a1_in", 6000.0}, {"Lz_in", 300.0}, {"Ly_in", 200.0}, {"Lx_in", 100.0}} << L{v32}
        << "";
    QTest::newRow("29 column mass") << 29 << 0 << 0 << M{{"m_in", 4.5}} << L{f32} << "";
    QTest::newRow("29 chart mass at 17.2") << 29 << 0 << 0 << M{{"m_in", 17.2}} << L{f32} << "";
    QTest::newRow("29 above the chart") << 29 << 0 << 0 << M{{"m_in", 17.3}} << L{}
                                        << "MSGJUDGE6";
    // 600/570 > 1 for size 25; 600/1140 for size 32.
    QTest::newRow("29 load factor") << 29 << 0 << 0 << M{{"Lz_in", 450.0}, {"Lx_in", 150.0}}
                                    << L{f32} << "";
}

// Runs one whole search per row from the entered values to the list of models. The order of the
// models counts, because the lists are compared element by element.
void TstJudgeChains26_29::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(type, guide, inputs);
    search.InputValue.Ms_in = quint8(mounting);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    // The list is compared only after a successful search; for a failing row the message key is
    // the check, and its empty list is not looked at.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
}

void TstJudgeChains26_29::bufferFromSearchToResult_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<double>>("allowables"); // mass, accel, Lz, Ly, Lx

    using D = QList<double>;
    QTest::newRow("26 without guide") << 26 << 1 << "RUDI25-800" << D{6, 9500, 500, 300, 300};
    // With guide, type 26 runs no overhang or load factor judge, so the three overhang allowables
    // stay at -1.
    QTest::newRow("26 with guide") << 26 << 0 << "RUDI25-800" << D{8.6, 9500, -1, -1, -1};
    // The chart value 1140 is capped to 1000 for Lz and Lx and to 500 for Ly.
    QTest::newRow("27") << 27 << 0 << "RUDB32-800" << D{8, 11400, 1000, 500, 1000};
    QTest::newRow("28") << 28 << 0 << "RUDV25-300" << D{8.6, 9500, 570, 500, 570};
    QTest::newRow("29") << 29 << 0 << "RUDVF32-500" << D{17.2, 11400, 1140, 1000, 1140};
}

// The search buffers each candidate's allowables; the result pass of the picked model takes
// them, found without regard to case, even after the engineer changed the speed, the
// accelerations and the stroke; the next search starts with an empty buffer.
void TstJudgeChains26_29::bufferFromSearchToResult()
{
    QFETCH(int, type);
    QFETCH(int, guide);
    QFETCH(QString, model);
    QFETCH(QList<double>, allowables);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(type, guide);
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search.Search());
    ResultSet &buffer = bufferOf(cs.fx);
    QCOMPARE(buffer.RecordCount(), 2);
    QVERIFY(buffer.Locate("Model_No", model));
    // Changing the case in the buffer makes the result pass depend on a lookup that ignores case.
    // It also marks this row, so the test can tell later whether the next search replaced it.
    buffer.setField("Model_No", model.toLower());

    // Moves the cursor to the picked model, so that the ID read below belongs to it.
    QVERIFY(search.QueryData.Locate("Model_No", model));
    search.ResultModelNo = model;
    search.ResultModelID = search.QueryData.AsInteger("ID");
    // The new inputs would give other limits if the judges worked them out again. For type 28, 9 -
    // 9/2250 * 390 = 7.44 kg would replace the buffered 8.6.
    search.InputValue.V_in = 390.0;
    search.InputValue.a1_in = 3000.0;
    search.InputValue.a2_in = 3000.0;
    search.InputValue.Stroke_in = 1500.0;
    // The order matters: the model name and ID must be set before its row is opened, and the chain
    // then rates that row.
    QVERIFY(search.OpenModelRow());
    QVERIFY(search.RunJudgeChain());
    QCOMPARE(search.AllowMassMax, allowables[0]);
    QCOMPARE(search.AllowAccelMax, allowables[1]);
    // The same entry as for the acceleration, because the deceleration has no value of its own in
    // the buffer.
    QCOMPARE(search.AllowDecelMax, allowables[1]);
    QCOMPARE(search.AllowLzMax, allowables[2]);
    QCOMPARE(search.AllowLyMax, allowables[3]);
    QCOMPARE(search.AllowLxMax, allowables[4]);

    // The next search fills a fresh buffer: the row written in lower case is gone.
    search.ResultModelNo.clear();
    // Back to the inputs of the first search, so that the same two candidates are expected again.
    search.InputValue = inputFor(type, guide);
    QVERIFY(search.Search());
    QCOMPARE(buffer.RecordCount(), 2);
    QVERIFY(buffer.Locate("Model_No", model));
    // Locate ignores case and would also find the old lower-case row, so only comparing the text
    // proves that the row is new.
    QCOMPARE(buffer.AsString("Model_No"), model);

    // A search that finds no candidate leaves no allowables of the one before.
    search.InputValue.Stroke_in = 5000.0;
    QVERIFY(!search.Search());
    QCOMPARE(search.LastMessage.key, QStringLiteral("MSGJUDGE25"));
    // The buffer is emptied even though no judge had a candidate to rate, so a failed search
    // cannot pass on old allowables.
    QCOMPARE(buffer.RecordCount(), 0);
}

// A calculation neither fills nor reads the buffer: its result follows the entered speed.
void TstJudgeChains26_29::calculationIgnoresTheBuffer()
{
    // Starts as a selection, tool type 0, to fill the buffer; the same search object is switched
    // to calculation further down.
    CatalogueSearch cs(0);
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(28, 0);
    ScopedMessageRecorder earlier;
    core::ScopedTraceRecorder earlierTrace;
    QVERIFY(search.Search()); // a selection buffers 8.6 kg for RUDV25-300
    QCOMPARE(bufferOf(cs.fx).RecordCount(), 2);

    search.setToolType(3);
    search.InputValue.V_in = 1125.0; // RUDV-D 1: 9 - 9/2250 * 1125 = 4.5 kg
    ResultSet ids;
    QVERIFY(cs.fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUDV25-300'"), ids));
    // Takes the first row of the result, so the sample catalogue must contain RUDV25-300. The
    // check on GetData covers the query, not the number of rows.
    search.ResultModelID = ids.rows().first().value(0).toInt();
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search.Search(QStringLiteral("RUDV25-300")));
    // 4.5 follows from the speed of 1125 mm/s; a value taken from the buffer would be 8.6.
    QCOMPARE(search.AllowMassMax, 4.5);
    ResultSet &buffer = bufferOf(cs.fx);
    // Still the two rows of the selection: the calculation neither cleared the buffer nor added to
    // it.
    QCOMPARE(buffer.RecordCount(), 2);
    QVERIFY(buffer.Locate("Model_No", QStringLiteral("RUDV25-300")));
    // Compared with a tolerance because 9 - 9/2250 * 100 is computed in floating point and need
    // not equal the literal 8.6 exactly.
    QVERIFY(std::fabs(buffer.AsFloat("m1_Max") - 8.6) < 1e-9);
}

KOVA_REGISTER_TEST(TstJudgeChains26_29);
#include "tst_JudgeChains26_29.moc"
