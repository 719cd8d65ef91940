/*
 * Checks how type 15 actuators are judged, at three levels: the mass chart key on its own, the
 * stroke, overhang and moment judges on rows built in a fixture, and whole searches and
 * calculations on the sample catalogue. Each table slot names its columns and the test slot beside
 * it fetches them by the same names, so the two change together. The judges share state on the
 * search object: the stroke judge leaves its row count in StMaxCount, and at a count of 0 the
 * later judges drop the Ly term. Tests that call a later judge directly therefore set that count
 * by hand.
 */
#include "ActuatorFixture.h"
#include "JudgeChain15.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTable.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

using actuator::ActuatorSearch;

namespace {

// setOverhangCharts stores its curves under this series name and the key tests expect it back, so
// both sides must use the one constant.
const QString Rur = QStringLiteral("RUR");

// Adds one row that holds the defaults below, overridden by the given values, and returns the id
// that searchOver and computeOn take.
int addRodlessRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // The counter lives for the whole run, so model numbers stay distinct across tests but their
    // suffix depends on which tests ran before. No test should expect a particular suffix.
    static int serial = 0;
    QVariantMap row{{"TypeID", 15},
                    {"Model_No", QStringLiteral("RUR25G3-%1").arg(++serial)},
                    {"Size_DB", "25"},
                    {"Guide_ID", 3},
                    {"st_Max", 600.0},
                    {"m_Max_horizontal", 4.0}};
    // Inserting into the map replaces an existing key, so {"st_Max", 500.0} takes the place of the
    // default 600. Columns without a default, such as Lz_sh_Max, are simply added.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Builds the input for one mounting: 0 is horizontal, 2 the wall and 3 vertical. It starts from
// the permissive input, so a test names only the fields it wants to bite.
TInputValue inputFor(int mounting, const QVariantMap &inputs = {})
{
    TInputValue in = permissiveInput();
    in.TypeID = 15;
    in.Ms_in = quint8(mounting);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    return in;
}

// Every overhang chart reads value.
void setOverhangCharts(ActuatorFixture &fx, double value)
{
    // Fills curves 1 to 6 of pictures 5 to 16, more than any single case reads. Since the curves
    // are flat, a wrong picture or curve still yields the same limit; only the recorded curve
    // requests can tell them apart.
    for (int picture = 5; picture <= 16; ++picture) {
        for (int curve = 1; curve <= 6; ++curve)
            fx.setCurve(Rur, picture, curve, [value](double) { return value; });
    }
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// of the slot it is named after. Renaming one of a pair without the other leaves the test without
// its rows.
class TstJudgeChain15 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void massCurveKey_data();
    void massCurveKey();
    void strokeMax_data();
    void strokeMax();
    void overhangCharts_data();
    void overhangCharts();
    void overhangsWithoutLy_data();
    void overhangsWithoutLy();
    void verticalRatesNoOverhang();
    void productCatalogue_data();
    void productCatalogue();
    void strokeBandEdges_data();
    void strokeBandEdges();
};

// Mounting and guide choose the picture, the stroke chooses the curve. The upper edge of a band
// belongs to it: on guide 4, a stroke of 900 is still curve 1, 900.5 is curve 2, and 1000.5 has no
// curve left.
void TstJudgeChain15::massCurveKey_data()
{
    // Qt Test demands that each streamed value has exactly the type of its column, which is why
    // whole strokes are written as 1000.0.
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("guide");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<int>("picture"); // 0: no chart
    QTest::addColumn<int>("curve");

    QTest::newRow("horizontal guide 3") << 0 << 3 << 1000.0 << 1 << 1;
    QTest::newRow("horizontal guide 4 at 900") << 0 << 4 << 900.0 << 3 << 1;
    QTest::newRow("horizontal guide 4 above 900") << 0 << 4 << 900.5 << 3 << 2;
    QTest::newRow("horizontal guide 4 above 1000") << 0 << 4 << 1000.5 << 0 << 0;
    QTest::newRow("wall guide 3") << 2 << 3 << 300.0 << 2 << 1;
    QTest::newRow("wall guide 4") << 2 << 4 << 300.0 << 4 << 1;
    QTest::newRow("vertical has no chart") << 3 << 3 << 300.0 << 0 << 0;
}

// Calls the key function directly on a one-column result set, so no fixture is needed. The speed
// of 120 has to come back as the X of the key.
void TstJudgeChain15::massCurveKey()
{
    QFETCH(int, mounting);
    QFETCH(int, guide);
    QFETCH(double, stroke);
    QFETCH(int, picture);
    QFETCH(int, curve);

    const ResultSet row({"Guide_ID"}, {{guide}});
    ResultSet current = row;
    // The key depends on the guide of the current row, so the copy is placed on its only row
    // before the call.
    current.First();
    const auto key = actuator::GetMassCurve15(current, inputFor(mounting, {{"Stroke_in", stroke},
                                                                           {"V_in", 120.0}}));
    // Picture 0 in the table means that no key may be returned; the curve of such a row is then
    // not compared.
    QCOMPARE(key.has_value(), picture != 0);
    if (key) {
        QCOMPARE(key->SeriesName, Rur);
        QCOMPARE(key->PictureNumber, picture);
        QCOMPARE(key->CurveNumber, double(curve));
        QCOMPARE(key->X, 120.0);
    }
}

// The number of rows that take the stroke and the number left over differ in one case: horizontal,
// stroke 650, no Ly. Neither 500 nor 600 reaches 650, so the count is 0, yet both rows stay and no
// condition is added. With Ly 3 the same stroke stops the search.
void TstJudgeChain15::strokeMax_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<double>("ly");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kept"); // rows left; -1 the search stops
    // True if the candidate SQL has gained an st_Max condition. On the wall it is there even when
    // the judge stops the search.
    QTest::addColumn<bool>("condition");
    QTest::addColumn<QString>("stop");

    // Two rows, st_Max 500 and 600.
    QTest::newRow("horizontal, both take it") << 0 << 500.0 << 5.0 << 2 << 2 << true << "";
    QTest::newRow("horizontal, one takes it") << 0 << 550.0 << 5.0 << 1 << 1 << true << "";
    QTest::newRow("horizontal, none, no Ly") << 0 << 650.0 << 0.0 << 0 << 2 << false << "";
    QTest::newRow("horizontal, none, with Ly") << 0 << 650.0 << 3.0 << 0 << -1 << false
                                               << "MSGJUDGE18";
    // A stroke equal to st_Max is accepted: 600 keeps the row with 600, while 600.5 below keeps
    // none.
    QTest::newRow("wall, one takes it") << 2 << 600.0 << 0.0 << 1 << 1 << true << "";
    QTest::newRow("wall, none") << 2 << 600.5 << 0.0 << 0 << -1 << true << "MSGJUDGE19";
}

// Runs the stroke judge first as a filter over two candidates and then as a result pass on one
// model, because it touches StMaxCount only in the first role.
void TstJudgeChain15::strokeMax()
{
    QFETCH(int, mounting);
    QFETCH(double, stroke);
    QFETCH(double, ly);
    QFETCH(int, count);
    QFETCH(int, kept);
    QFETCH(bool, condition);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int a = addRodlessRow(fx, {{"st_Max", 500.0}});
    const int b = addRodlessRow(fx, {{"st_Max", 600.0}});
    auto search = fx.searchOver({a, b});
    search->InputValue = inputFor(mounting, {{"Stroke_in", stroke}, {"Ly_in", ly}});
    // Neither row of this test can produce 99, so the cases that expect a count of 0 also prove
    // that the judge overwrites a stale value.
    search->StMaxCount = 99; // from an earlier search

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeStrokeMax15(*search, quint8(mounting)), kept >= 0);
    QCOMPARE(search->StMaxCount, count);
    QCOMPARE(search->CandidateSQL.contains(QStringLiteral("st_Max>=")), condition);
    QCOMPARE(search->LastMessage.key, stop);
    if (!stop.isEmpty())
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblStroke"));
    if (kept >= 0) {
        // The horizontal condition waits for the next judge's re-run.
        QVERIFY(search->rerunCandidates("test") != actuator::Rerun::Failed);
        QCOMPARE(search->QueryData.RecordCount(), kept);
    }
    // Neither the stroke judge nor the re-run may write to the trace.
    QVERIFY(trace.lines.isEmpty());

    // The result pass counts nothing: the count of the search stays.
    auto model = fx.computeOn(a);
    // Two rows cannot give a count of 7, so a recount would show. Row a has st_Max 500, and the
    // judge must still return true here for strokes of 550 or 650.
    model->StMaxCount = 7;
    model->InputValue = search->InputValue;
    QVERIFY(actuator::JudgeStrokeMax15(*model, quint8(mounting)));
    QCOMPARE(model->StMaxCount, 7);
}

// A key such as 151 is picture 15, curve 1, and 66 is picture 6, curve 6; the packing holds while
// curve numbers stay below 10. The charts read 600, so the expected limits are the caps: 500, 300,
// 300 horizontally and 300, 500, 300 on the wall. A limit of -1 means that no chart applied.
void TstJudgeChain15::overhangCharts_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("guide");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<QList<int>>("keys"); // picture * 10 + curve, in the order read
    QTest::addColumn<QList<double>>("limits"); // Lz, Ly, Lx of charts reading 600

    using K = QList<int>;
    using D = QList<double>;
    QTest::newRow("H guide 3 at 600") << 0 << 3 << 600.0 << K{151, 161, 141} << D{500, 300, 300};
    // Beyond its own bands (600 mm for guide 3, 600 for guide 4) Ly is read on the curve
    // that Lz set: 800 mm is Lz's curve 1 on guide 3, 950 its curve 2; 900 mm is band 5 of
    // guide 4's list, 900.5 band 6.
    QTest::newRow("H guide 3 at 601: Ly on Lz's curve")
        << 0 << 3 << 601.0 << K{151, 161, 141} << D{500, 300, 300};
    QTest::newRow("H guide 3 at 800: Ly on Lz's curve")
        << 0 << 3 << 800.0 << K{151, 161, 141} << D{500, 300, 300};
    // Lx has bands of its own: at 950 it is already on curve 3 while Lz is on curve 2.
    QTest::newRow("H guide 3 at 950") << 0 << 3 << 950.0 << K{152, 162, 143} << D{500, 300, 300};
    QTest::newRow("H guide 4 at 900") << 0 << 4 << 900.0 << K{65, 75, 55} << D{500, 300, 300};
    QTest::newRow("H guide 4 at 900.5") << 0 << 4 << 900.5 << K{66, 76, 56} << D{500, 300, 300};
    // No band of Lz: the key has no curve for any of the three.
    QTest::newRow("H guide 3 above 1000") << 0 << 3 << 1000.5 << K{} << D{-1, -1, -1};
    QTest::newRow("H guide 4 at 550") << 0 << 4 << 550.0 << K{62, 72, 52} << D{500, 300, 300};
    QTest::newRow("W guide 3 at 600") << 2 << 3 << 600.0 << K{101, 91, 81} << D{300, 500, 300};
    QTest::newRow("W guide 4 at 501") << 2 << 4 << 501.0 << K{132, 122, 112} << D{300, 500, 300};
    QTest::newRow("W guide 4 at 601") << 2 << 4 << 601.0 << K{} << D{-1, -1, -1};
    QTest::newRow("another guide") << 0 << 5 << 100.0 << K{} << D{-1, -1, -1};
}

// Compares the recorded curve requests as a whole list, which catches a wrong chart, a wrong order
// and a superfluous read alike.
void TstJudgeChain15::overhangCharts()
{
    QFETCH(int, mounting);
    QFETCH(int, guide);
    QFETCH(double, stroke);
    QFETCH(QList<int>, keys);
    QFETCH(QList<double>, limits);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    setOverhangCharts(fx, 600.0);
    auto model = fx.computeOn(addRodlessRow(fx, {{"Guide_ID", guide}}));
    model->InputValue = inputFor(mounting, {{"Stroke_in", stroke}, {"m_in", 2.5}});
    // The stroke judge does not run here. A count above 0 keeps Ly among the terms, otherwise its
    // chart would not be expected in the list.
    model->StMaxCount = 1;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMoment15(*model));
    QList<int> read;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Rur);
        QCOMPARE(key.X, 2.5);
        read << key.PictureNumber * 10 + int(key.CurveNumber);
    }
    QCOMPARE(read, keys);
    QCOMPARE(model->AllowLzMax, limits[0]);
    QCOMPARE(model->AllowLyMax, limits[1]);
    QCOMPARE(model->AllowLxMax, limits[2]);
}

// The load sums, over limits of 300: 150 + 100 + 51 gives 301/300 and fails; 150 + 100 + 50, with
// the -50 taken by its size, gives exactly 1 and passes. With a count of 0, Ly 500 is ignored
// although its column allows 200, and 150 + 150 again gives 1.
void TstJudgeChain15::overhangsWithoutLy_data()
{
    QTest::addColumn<int>("count"); // StMaxCount of the stroke judge
    QTest::addColumn<QList<double>>("overhangs");
    QTest::addColumn<bool>("overhangKept");
    QTest::addColumn<bool>("momentKept");
    QTest::addColumn<QString>("momentItems");

    using D = QList<double>;
    // Columns sh 300/200/250; charts 300 (Lz), 300 (Ly), 300 (Lx) after the caps.
    QTest::newRow("three terms above 1") << 1 << D{150, 100, 51} << true << false
                                 << ",Lz_Max=300,Ly_Max=300,Lx_Max=300";
    QTest::newRow("exactly 1") << 1 << D{150, 100, -50} << true << true
                               << ",Lz_Max=300,Ly_Max=300,Lx_Max=300";
    QTest::newRow("no stroke row: Ly out") << 0 << D{150, 500, 150} << true << true
                                           << ",Lz_Max=300,Lx_Max=300";
    QTest::newRow("no stroke row: Lz column") << 0 << D{301, 0, 0} << false << false
                                              << ",Lz_Max=300,Lx_Max=300";
}

// Runs the overhang judge and then the moment judge on the same search, and reads from the trace
// which terms each of them rated.
void TstJudgeChain15::overhangsWithoutLy()
{
    QFETCH(int, count);
    QFETCH(QList<double>, overhangs);
    QFETCH(bool, overhangKept);
    QFETCH(bool, momentKept);
    QFETCH(QString, momentItems);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    setOverhangCharts(fx, 300.0);
    const int id = addRodlessRow(fx, {{"Lz_sh_Max", 300.0}, {"Ly_sh_Max", 200.0},
                                      {"Lx_sh_Max", 250.0}});
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(0, {{"Lz_in", overhangs[0]}, {"Ly_in", overhangs[1]},
                                      {"Lx_in", overhangs[2]}, {"Stroke_in", 300.0}});
    search->StMaxCount = count;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeOverhang15(*search), overhangKept);
    if (!overhangKept) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE14"));
        // Once the overhang judge has stopped the search there is nothing for the moment judge to
        // rate, so the remaining columns of that table row are not used.
        return;
    }
    QCOMPARE(trace.lines.value(1).section(',', 2).prepend(','),
             count > 0 ? QStringLiteral(",Lz_sh_Max=300,Ly_sh_Max=200,Lx_sh_Max=250")
                       : QStringLiteral(",Lz_sh_Max=300,Lx_sh_Max=250"));
    // Without clearing, index 1 would still be the overhang judge's row rather than the moment
    // judge's.
    trace.lines.clear();
    QCOMPARE(actuator::JudgeMoment15(*search), momentKept);
    if (!momentKept)
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE17"));
    QCOMPARE(trace.lines.value(1).section(',', 2).prepend(','), momentItems);
}

// Both limits are set to fail if they were consulted: the column is -1 and the charts read 100
// against an Lz of 900. The candidate has to survive both judges all the same.
void TstJudgeChain15::verticalRatesNoOverhang()
{
    ActuatorFixture fx;
    QVERIFY(fx.ok());
    setOverhangCharts(fx, 100.0);
    const int id = addRodlessRow(fx, {{"Lz_sh_Max", -1.0}});
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(3, {{"Lz_in", 900.0}});
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeOverhang15(*search));
    QVERIFY(actuator::JudgeMoment15(*search));
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    // Header lines only: no row is rated.
    QCOMPARE(trace.lines.size(), 2);

    // Unlike the filter pass, the result pass does write a line for its row, with a dash for each
    // limit, and leaves the limit at -1.
    auto model = fx.computeOn(id);
    model->InputValue = search->InputValue;
    trace.lines.clear();
    QVERIFY(actuator::JudgeMoment15(*model));
    QVERIFY(trace.lines.value(1).endsWith(QStringLiteral(",Lz_Max= -,Ly_Max= -,Lx_Max= -")));
    QCOMPARE(model->AllowLzMax, -1.0);
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out by
// hand from make_actuators.py. Stroke 50 picks RUR25G3-200 (guide 3, st_Max 500, 5..40 degC,
// 1..400 mm/s, 4 kg, sh 300/200/250, kb 250/180/200), RUR40G4-200 (guide 4, st_Max 550,
// 0..40 degC, 2..800 mm/s; the chart gives 8.6 kg horizontal and 6.6 kg on the wall at
// 100 mm/s; sh 600/400/500, kb 500/360/400) and RUR40G3X-700 (guide 3, st_Max 950, 8 kg, not
// on the wall). Overhang charts at 1 kg, first band: guide 3 horizontal Lz 380, Ly 237.5,
// Lx 285, wall 237.5, 285, 237.5; guide 4 horizontal 500, 300, 300 and wall 300, 427.5, 300
// after the caps; a stroke of 960 reads guide 3's Lz on curve 2 (342) and Lx on curve 3 (228).
void TstJudgeChain15::productCatalogue_data()
{
    // Each case changes a few inputs against the baseline. A case either lists the models left or
    // names the message that stops the search, not both.
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop");

    using L = QStringList;
    using M = QVariantMap;
    const QString g3 = QStringLiteral("RUR25G3-200");
    const QString g4 = QStringLiteral("RUR40G4-200");
    const QString gx = QStringLiteral("RUR40G3X-700");
    QTest::newRow("H baseline") << 0 << M{} << L{g3, g4, gx} << "";
    QTest::newRow("H cold") << 0 << M{{"Temperature_in", 2.0}} << L{g4, gx} << "";
    QTest::newRow("H mass") << 0 << M{{"m_in", 5.0}} << L{g4, gx} << "";
    // The chart limit is inclusive: 8.6 kg is still taken by RUR40G4-200, but is above the 8 kg of
    // RUR40G3X-700. At 8.7 kg no model is left.
    QTest::newRow("H chart mass at 8.6") << 0 << M{{"m_in", 8.6}} << L{g4} << "";
    QTest::newRow("H mass above every model") << 0 << M{{"m_in", 8.7}} << L{} << "MSGJUDGE5";
    QTest::newRow("H st_Max splits") << 0 << M{{"Stroke_in", 520.0}}
                                     << L{QStringLiteral("RUR40G4-600"), gx} << "";
    QTest::newRow("H no st_Max, no Ly") << 0 << M{{"Stroke_in", 960.0}}
                                        << L{QStringLiteral("RUR40G3X-1000")} << "";
    QTest::newRow("H no st_Max, with Ly") << 0 << M{{"Stroke_in", 960.0}, {"Ly_in", 3.0}} << L{}
                                          << "MSGJUDGE18";
    // 200/342 + 50/228 < 1 without the Ly term; 300/342 + 100/228 > 1.
    QTest::newRow("H no st_Max: two terms")
        << 0 << M{{"Stroke_in", 960.0}, {"Lz_in", 200.0}, {"Lx_in", 50.0}}
        << L{QStringLiteral("RUR40G3X-1000")} << "";
    QTest::newRow("H no st_Max: above 1")
        << 0 << M{{"Stroke_in", 960.0}, {"Lz_in", 300.0}, {"Lx_in", 100.0}} << L{}
        << "MSGJUDGE17";
    // 201 is just above the Ly column of 200 on RUR25G3-200, so that model alone drops out.
    QTest::newRow("H overhang column") << 0 << M{{"Ly_in", 201.0}} << L{g4, gx} << "";
    // 250/380 + 100/237.5 > 1 on guide 3; 250/500 + 100/300 on guide 4.
    QTest::newRow("H load factor") << 0 << M{{"Lz_in", 250.0}, {"Ly_in", 100.0}} << L{g4} << "";
    QTest::newRow("W baseline") << 2 << M{} << L{g3, g4} << "";
    QTest::newRow("W st_Max splits") << 2 << M{{"Stroke_in", 520.0}}
                                     << L{QStringLiteral("RUR40G4-600")} << "";
    QTest::newRow("W no st_Max") << 2 << M{{"Stroke_in", 560.0}} << L{} << "MSGJUDGE19";
    QTest::newRow("W chart mass at 6.6") << 2 << M{{"m_in", 6.6}} << L{g4} << "";
    QTest::newRow("W chart mass above 6.6") << 2 << M{{"m_in", 6.7}} << L{} << "MSGJUDGE5";
    // 150/237.5 + 150/285 > 1; 150/300 + 150/427.5 < 1.
    QTest::newRow("W load factor") << 2 << M{{"Lz_in", 150.0}, {"Ly_in", 150.0}} << L{g4} << "";
    // The wall is judged by the kb columns: an Lx of 401 exceeds the 200 and 400 there, although
    // the sh column of RUR40G4-200 would allow 500.
    QTest::newRow("W overhang above every column") << 2 << M{{"Lx_in", 401.0}} << L{}
                                                   << "MSGJUDGE14";
}

// Runs the complete search, so a case can also fail through the interplay of judges that pass on
// their own.
void TstJudgeChain15::productCatalogue()
{
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // Comparing the message before the result makes a failure show which judge stopped the search.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    // The list comparison covers the order of the models as well as their names.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
}

// Horizontal mounting at the edges of the stroke bands, on the sample catalogue: the search
// (filter pass), the check of the model it found (result pass) and the calculation of the same
// model must agree. Only RUR40G3X (st_Max 950) takes strokes above 550. At 1 kg its Ly chart
// (picture 16) reads 237.5 on curve 1 and 213.75 on curve 2; beyond the chart's 600 mm the
// curve is the one Lz set (curve 1 up to 900 mm, curve 2 up to 1000). Above 950 no model takes
// the stroke and the load leaves Ly out.
void TstJudgeChain15::strokeBandEdges_data()
{
    // Ly is the only overhang the cases set, so the expected load factor is the single term Ly /
    // allowLy, for example 100 / 237.5 = 0.42.
    QTest::addColumn<double>("stroke");
    QTest::addColumn<double>("ly");
    QTest::addColumn<QString>("model"); // the search's only candidate
    QTest::addColumn<QString>("stop");  // the search's stop message
    QTest::addColumn<double>("allowLy");
    QTest::addColumn<double>("loadFactor");

    const QString short_ = QStringLiteral("RUR40G3X-700");
    const QString long_ = QStringLiteral("RUR40G3X-1000");
    QTest::newRow("600") << 600.0 << 100.0 << short_ << "" << 237.5 << 100 / 237.5;
    QTest::newRow("601") << 601.0 << 100.0 << short_ << "" << 237.5 << 100 / 237.5;
    QTest::newRow("700") << 700.0 << 100.0 << short_ << "" << 237.5 << 100 / 237.5;
    QTest::newRow("900, 230: curve 1") << 900.0 << 230.0 << long_ << "" << 237.5 << 230 / 237.5;
    QTest::newRow("950") << 950.0 << 100.0 << long_ << "" << 213.75 << 100 / 213.75;
    // The same Ly of 230 passes at 900 mm with 230 / 237.5 = 0.97 and fails here with 230 / 213.75
    // = 1.08; only the curve has changed.
    QTest::newRow("950, 230: curve 2 is exceeded")
        << 950.0 << 230.0 << long_ << "MSGJUDGE17" << 213.75 << 230 / 213.75;
    // The chart limit for Ly is still reported, but the load factor is 0 because the term is left
    // out.
    QTest::newRow("951 without Ly") << 951.0 << 0.0 << long_ << "" << 213.75 << 0.0;
    // Both passes end before any limit is compared, so the two zeros are placeholders that no
    // check reads.
    QTest::newRow("951 with Ly") << 951.0 << 100.0 << long_ << "MSGJUDGE18" << 0.0 << 0.0;
}

// Takes one input through the search, the result pass and the calculation, and expects the same Ly
// limit and load factor wherever the pass gets that far.
void TstJudgeChain15::strokeBandEdges()
{
    QFETCH(double, stroke);
    QFETCH(double, ly);
    QFETCH(QString, model);
    QFETCH(QString, stop);
    QFETCH(double, allowLy);
    QFETCH(double, loadFactor);
    const TInputValue in = inputFor(0, {{"Stroke_in", stroke}, {"Ly_in", ly}});
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;

    // Filter pass, then the result pass on the model found.
    CatalogueSearch select;
    QVERIFY(select.fx.ok());
    ActuatorSearch &search = *select.search;
    search.InputValue = in;
    QCOMPARE(search.Search(), stop.isEmpty());
    QCOMPARE(search.LastMessage.key, stop);
    if (stop.isEmpty()) {
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), QStringList{model});
        // The result pass needs the model number and ID of the found row first; then the model row
        // is opened, and only after that can the judge chain run on it.
        search.QueryData.First();
        search.ResultModelNo = model;
        search.ResultModelID = search.QueryData.AsInteger(QStringLiteral("ID"));
        QVERIFY(search.OpenModelRow() && search.RunJudgeChain());
        QCOMPARE(search.AllowLyMax, allowLy);
        // qFuzzyCompare is relative and of no use when a value is 0, as in the case of 951 without
        // Ly. Adding 1.0 to both sides avoids that.
        QVERIFY(qFuzzyCompare(1.0 + actuator::LoadFactor(actuator::loadRateInputOf(search)),
                              1.0 + loadFactor));
    }

    // Calculation of the same model: its first pass stops only where the stroke judge does;
    // the table then rates the load factor the search judged.
    CatalogueSearch calculate(3);
    // A separate catalogue search keeps the calculation free of any state left by the passes
    // above.
    ActuatorSearch &check = *calculate.search;
    ResultSet row;
    QVERIFY(calculate.fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='%1'").arg(model), row));
    check.ResultModelID = row.AsInteger(QStringLiteral("ID"));
    check.InputValue = in;
    // An exceeded load factor does not stop the calculation: the MSGJUDGE17 case must return true
    // here and go on to the checks below.
    const bool strokeStop = stop == QLatin1String("MSGJUDGE18");
    QCOMPARE(check.Search(model), !strokeStop);
    if (strokeStop)
        return;
    QCOMPARE(check.AllowLyMax, allowLy);
    const double rated = actuator::LoadFactor(actuator::loadRateInputOf(check));
    QVERIFY(qFuzzyCompare(1.0 + rated, 1.0 + loadFactor));
    // Past the stroke stop, the one message left in the table is MSGJUDGE17, so a rated factor
    // above 1 has to coincide with the search having stopped.
    QCOMPARE(rated > 1.0, !stop.isEmpty());
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it; without that include its meta-object code would be missing at link time.
KOVA_REGISTER_TEST(TstJudgeChain15);
#include "tst_JudgeChain15.moc"
